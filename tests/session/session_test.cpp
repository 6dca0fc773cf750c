/*
 * Tests Session, which holds the decision table grid, its attribute list, the result grids and the
 * table's encoding. The tests cover how setting counts lays out the grid and how loading a table
 * file chooses counts within limits. They check that reading a pipe with no end stops early and
 * that analysis runs only with a ticked attribute and rewrites decisions. They also check that
 * tables are saved in Windows-1250, with characters that have no form there replaced and counted.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "session/session.h"
#include "support/fed_pipe.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

using apx::testing::FedPipe;
using apx::testing::ReadBytes;
using apx::testing::TempFolder;

TEST(Session, LayingOutKeepsTheCountsAndSettingThemLaysOut) {
    Session session;
    // A new session starts at 2 attributes and 3 objects.
    EXPECT_EQ(session.Counts().attributes, 2);
    EXPECT_EQ(session.Counts().objects, 3);

    // Columns are attributes plus two and rows are objects plus one, so 3 and 4 give 5 by 5; only
    // the grid and the attribute list follow, and Counts keeps 2 and 3.
    session.UpdateGrid(3, 4);  // what the window does on creation
    EXPECT_EQ(session.Table().ColCount(), 5);
    EXPECT_EQ(session.Table().RowCount(), 5);
    EXPECT_EQ(session.Attributes().Count(), 3);
    EXPECT_EQ(session.Counts().attributes, 2);
    EXPECT_EQ(session.Counts().objects, 3);

    // SetCounts records the counts and also lays out: 1 and 6 give 3 columns and 7 rows.
    session.SetCounts({1, 6});
    EXPECT_EQ(session.Table().ColCount(), 3);
    EXPECT_EQ(session.Table().RowCount(), 7);
    EXPECT_EQ(session.Attributes().Count(), 1);
    EXPECT_EQ(session.Counts().objects, 6);
}

TEST(Session, LoadTakesTheFilesCountsWithinItsLimits) {
    const TempFolder folder;
    // Items are separated by blanks; the blank before CR LF adds no item, so "a b c 1 " has four,
    // and each of the two lines is one object.
    const auto table = folder.Write("t.tab", "a b c 1 \r\na b d 0 \r\n");
    Session windowLike;
    windowLike.SetCounts(Session::kStartCounts);
    ASSERT_TRUE(windowLike.LoadTableFile(table));
    EXPECT_EQ(windowLike.Counts().attributes, 3);  // the first line's items less one
    EXPECT_EQ(windowLike.Counts().objects, 2);
    // Row 0 is the header and column 0 the label, so cell 1,2 is the first attribute of the second
    // object.
    EXPECT_EQ(windowLike.Table().Cell(1, 2), "a");

    // Items split by commas count the same way: three items give 2 attributes.
    const auto oneLine = folder.Write("one.tab", "x,y,z\r\n");
    Session unlimited(kNoLimits);
    ASSERT_TRUE(unlimited.LoadTableFile(oneLine));
    EXPECT_EQ(unlimited.Counts().attributes, 2);
    EXPECT_EQ(unlimited.Counts().objects, 1);  // the window would lay out at least 2

    const auto empty = folder.Write("empty.tab", "");
    // An empty file fails and leaves the previous counts and grid as they were: the grid still has
    // the 2 rows of the one-line load.
    EXPECT_FALSE(unlimited.LoadTableFile(empty));
    EXPECT_EQ(unlimited.Counts().attributes, 2);
    EXPECT_EQ(unlimited.Table().RowCount(), 2);
}

// An input with no end (a pipe, a device) is read only as far as it can
// change the load: to its first NUL, or to the line after the last one used.
struct EndlessInputCase {
    // head is written once and filler over and over after it; loads and counts are what the load
    // must give under limits.
    const char* name;
    std::string head;
    std::string filler;
    CountLimits limits;
    bool loads;
    TableCounts counts;
};

// gtest shows the case by its name field alone.
void PrintTo(const EndlessInputCase& c, std::ostream* out) { *out << c.name; }

class SessionLoadFromEndlessInput : public ::testing::TestWithParam<EndlessInputCase> {
protected:
    // Far more than a reader that stops where it should takes from a pipe.
    static constexpr size_t kFed = size_t{64} << 20;
    // A reader that took less than 4 MiB of the 64 MiB fed has stopped early rather than read to
    // the end.
    static constexpr size_t kMostTaken = size_t{4} << 20;
};

TEST_P(SessionLoadFromEndlessInput, StopsReadingWhereNothingMoreCounts) {
    const EndlessInputCase& c = GetParam();
    Session session(c.limits);
    FedPipe pipe(c.head, c.filler, kFed);
    EXPECT_EQ(session.LoadTableFile(pipe.Path()), c.loads);
    // Finish closes the test's reading end so that the writer stops, then returns how much was
    // written, an upper bound on what the load read.
    EXPECT_LT(pipe.Finish(), kMostTaken);
    EXPECT_EQ(session.Counts().attributes, c.counts.attributes);
    EXPECT_EQ(session.Counts().objects, c.counts.objects);
}

using namespace std::string_literals;

// EndlessLines must stop after kMaxObjects lines, NulThenEndlessLines at the NUL after two lines,
// and EndlessNuls finds no content, fails and keeps the start counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionLoadFromEndlessInput,
    ::testing::Values(
        EndlessInputCase{"EndlessLines", "", "1 0 1 \r\n", kWindowLimits, true, {2, kMaxObjects}},
        EndlessInputCase{"NulThenEndlessLines", "1,0 \r\n0 1 \r\n\0"s, "1 1 \r\n", kNoLimits, true, {1, 2}},
        EndlessInputCase{"EndlessNuls", "", std::string(4096, '\0'), kNoLimits, false, Session::kStartCounts}),
    [](const ::testing::TestParamInfo<EndlessInputCase>& info) { return std::string(info.param.name); });

TEST(Session, AnalysisNeedsATickAndTheReportIsSavedAsFormatted) {
    Session session;
    session.SetCounts({1, 2});
    session.Table().SetCell(1, 1, "p");
    session.Table().SetCell(2, 1, "7");
    session.Table().SetCell(1, 2, "q");
    session.Results().lower.SetCell(1, 0, "u9");
    NoProgress progress;
    // No attribute is ticked yet, so Analyse fails and changes neither the results nor the table.
    EXPECT_FALSE(session.Analyse(progress));
    EXPECT_EQ(session.Results().lower.Cell(1, 0), "u9");  // nothing changed
    EXPECT_EQ(session.Table().Cell(2, 1), "7");

    session.Attributes().TickAll();
    ASSERT_TRUE(session.Analyse(progress));
    // The two objects differ on their ticked attribute, p against q, so the pair is not
    // indiscernible.
    EXPECT_TRUE(session.Indiscernible(0, 0));
    EXPECT_FALSE(session.Indiscernible(0, 1));
    // The decision "7" is rewritten in the table as "1".
    EXPECT_EQ(session.Table().Cell(2, 1), "1");
    // u2's empty decision became 0, as the saved table shows, so u2 goes in row 0 of the lower
    // grid and u1 in row 1.
    EXPECT_EQ(session.Results().lower.Cell(1, 0), "u2");
    EXPECT_EQ(session.Results().lower.Cell(1, 1), "u1");

    const TempFolder folder;
    session.SaveReport(folder / "r.txt");
    EXPECT_EQ(ReadBytes(folder / "r.txt"), session.FormatReport());
    session.SaveTable(folder / "t.tab");
    // The saved table has no header and no label column: each row's items are joined by blanks,
    // with a trailing blank and CR LF.
    EXPECT_EQ(ReadBytes(folder / "t.tab"), "p 1 \r\nq 0 \r\n");
}

TEST(Session, CsvTablesKeepTheirEncodingAndAreSavedInWindows1250) {
    Session session;  // the window's limits bind no CSV table
    session.SetCounts(Session::kStartCounts);
    CsvLayout layout;
    layout.encoding = TextEncoding::Utf8;
    const TempFolder csvFolder;
    // The first CSV line goes into header row 0, so the one data line gives 1 object and 1
    // attribute; its bytes are kept as read, in UTF-8.
    session.LoadCsvTable(CsvFile(csvFolder.Write("t.csv", "x,\xC5\xBC\xC3\xB3\xC5\x82w\n1,\xD0\x96\n")), layout);
    EXPECT_EQ(session.Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(session.Counts().attributes, 1);
    EXPECT_EQ(session.Counts().objects, 1);
    EXPECT_EQ(session.Table().Cell(2, 0), "\xC5\xBC\xC3\xB3\xC5\x82w");

    const TempFolder folder;
    // Saving converts to Windows-1250 and returns how many characters it replaced: the one with no
    // Windows-1250 form is written as '?'.
    EXPECT_EQ(session.SaveTable(folder / "t.tab"), 1u);
    EXPECT_EQ(ReadBytes(folder / "t.tab"), "1 ? \r\n");

    // A table file is Windows-1250 unless it is read as UTF-8.
    const auto utf8 = folder.Write("u.tab", "\xC5\xBC 1 \r\n\xD0\x96 0 \r\n");
    ASSERT_TRUE(session.LoadTableFile(utf8, TextEncoding::Utf8));
    EXPECT_EQ(session.Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(session.SaveTable(folder / "t.tab"), 1u);
    // Read as UTF-8, the first character is converted to its Windows-1250 byte, while the second
    // has none and is replaced.
    EXPECT_EQ(ReadBytes(folder / "t.tab"), "\xBF 1 \r\n? 0 \r\n");
    ASSERT_TRUE(session.LoadTableFile(utf8));
    // Read without an encoding, the same bytes are taken as Windows-1250, so saving writes them
    // back unchanged and replaces nothing.
    EXPECT_EQ(session.Encoding(), TextEncoding::Windows1250);
    EXPECT_EQ(session.SaveTable(folder / "t.tab"), 0u);
    EXPECT_EQ(ReadBytes(folder / "t.tab"), "\xC5\xBC 1 \r\n\xD0\x96 0 \r\n");
}

}  // namespace
}  // namespace apx
