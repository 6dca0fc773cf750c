#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "files/table_file.h"
#include "support/cell_store_inspector.h"
#include "support/table_file_loads.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

using namespace std::string_literals;
using apx::testing::LoadAsTableFile;
using apx::testing::ReferenceTableLoad;
using apx::testing::RowSpan;
using apx::testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

// The data cells of rows 1 .. RowCount - 1, columns 1 .. ColCount - 1.
Rows DataRows(const TextGrid& table) {
    Rows rows;
    for (int32_t r = 1; r < table.RowCount(); ++r) {
        rows.emplace_back();
        for (int32_t c = 1; c < table.ColCount(); ++c) rows.back().emplace_back(table.Cell(c, r));
    }
    return rows;
}

// A freshly started window's table: 2 attributes, 3 objects.
class TableFile : public ::testing::Test {
protected:
    void SetUp() override { UpdateGrid(table, attributes, 2, 3); }

    void ExpectLabels(int32_t m, int32_t n) {
        ASSERT_EQ(table.ColCount(), m + 2);
        ASSERT_EQ(table.RowCount(), n + 1);
        ASSERT_EQ(attributes.Count(), m);
        EXPECT_FALSE(attributes.AnyTicked());
        EXPECT_EQ(table.Cell(m, 0), AttributeLabel(m));
        EXPECT_EQ(table.Cell(m + 1, 0), "d");
        for (int32_t r = 1; r <= n; ++r) EXPECT_EQ(table.Cell(0, r), ObjectLabel(r));
        EXPECT_EQ(table.Cell(0, 0), "");
    }

    TextGrid table;
    AttributeList attributes;
};

TEST_F(TableFile, ExampleSavesTo24BytesAndLoadsBack) {
    const Rows example = {{"1", "0", "1"}, {"1", "1", "0"}, {"0", "1", "1"}};
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t c = 1; c <= 3; ++c) table.SetCell(c, r, example[r - 1][c - 1]);
    const std::string file = FormatDecisionTable(table);
    EXPECT_EQ(file, "1 0 1 \r\n1 1 0 \r\n0 1 1 \r\n");

    TextGrid loaded;
    AttributeList loadedAttributes;
    UpdateGrid(loaded, loadedAttributes, 5, 9);
    loadedAttributes.TickAll();
    loaded.SetCell(40, 2, "stale");  // beyond the columns: the load clears its row
    table = loaded;
    attributes = loadedAttributes;
    ASSERT_TRUE(LoadAsTableFile(file, table, attributes, kWindowLimits));
    ExpectLabels(2, 3);
    EXPECT_EQ(DataRows(table), example);
    EXPECT_EQ(table.Cell(40, 2), "");
}

TEST_F(TableFile, EmptyCellsAndTheLastColumnAreWrittenAsBlanks) {
    table.SetCell(1, 1, "x\xF3y");
    table.SetCell(3, 3, "1");
    EXPECT_EQ(FormatDecisionTable(table), "x\xF3y   \r\n   \r\n  1 \r\n");
}

struct LoadCase {
    const char* name;
    std::string content;
    int32_t m;
    int32_t n;
    Rows rows;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class TableFileLoad : public TableFile, public ::testing::WithParamInterface<LoadCase> {};

// The file read piece by piece, its rows filled before the layout.
TEST_P(TableFileLoad, LaysOutAndFillsTheTable) {
    const LoadCase& c = GetParam();
    attributes.TickAll();
    ASSERT_TRUE(LoadAsTableFile(c.content, table, attributes, kWindowLimits));
    ExpectLabels(c.m, c.n);
    EXPECT_EQ(DataRows(table), c.rows);
}

// The literal load that larger files are checked by ends the same.
TEST_P(TableFileLoad, TheReferenceLoadsTheSame) {
    const LoadCase& c = GetParam();
    attributes.TickAll();
    ASSERT_TRUE(ReferenceTableLoad(c.content, table, attributes, kWindowLimits));
    ExpectLabels(c.m, c.n);
    EXPECT_EQ(DataRows(table), c.rows);
}

const Rows kExample = {{"1", "0", "1"}, {"1", "1", "0"}, {"0", "1", "1"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFileLoad,
    ::testing::Values(
        LoadCase{"LfOnly", "1 0 1\n1 1 0\n0 1 1\n", 2, 3, kExample},
        LoadCase{"CrOnlyNoLastEnd", "1 0 1\r1 1 0\r0 1 1", 2, 3, kExample},
        LoadCase{"TabAndControlBytesSeparate", "1\t0\x01" "1\r\n1 1 0\r\n0 1 1\r\n", 2, 3, kExample},
        LoadCase{"ShortAndLongLines", "1 2 3\r\n4\r\n5 6 7 8 9\r\n", 2, 3, {{"1", "2", "3"}, {"4", "", ""}, {"5", "6", "7"}}},
        LoadCase{"EmptyMiddleLine", "1 2 3\r\n\r\n4 5 6\r\n", 2, 3, {{"1", "2", "3"}, {"", "", ""}, {"4", "5", "6"}}},
        LoadCase{"TwoLineEndsAtTheEnd", "1 2 3\r\n\r\n", 2, 2, {{"1", "2", "3"}, {"", "", ""}}},
        LoadCase{"LfCrIsTwoLineEnds", "1 2 3\n\r4 5 6", 2, 3, {{"1", "2", "3"}, {"", "", ""}, {"4", "5", "6"}}},
        LoadCase{"NulEndsTheContent", "1 2 3\r\n4 5 6\0 7 8 9\r\n1 1 1"s, 2, 2, {{"1", "2", "3"}, {"4", "5", "6"}}},
        LoadCase{"FirstLineOfBlanksGivesOneAttribute", "   \r\n1 2 3\r\n", 1, 2, {{"", ""}, {"1", "2"}}},
        LoadCase{"FirstLineOfOneItem", "x\r\n1 2 3\r\n", 1, 2, {{"x", ""}, {"1", "2"}}},
        // A blank inside a cell makes two cells, and one more attribute in the first line.
        LoadCase{"BlankInsideACell", "a b 1 0 \r\nc 1 0 \r\n", 3, 2, {{"a", "b", "1", "0"}, {"c", "1", "0", ""}}},
        // A comma stays in its cell but counts as a separator in the first line.
        LoadCase{"CommaInsideACell", "a,b 1 0 \r\nc 1 0 \r\n", 3, 2, {{"a,b", "1", "0", ""}, {"c", "1", "0", ""}}},
        LoadCase{"QuotedItems", "\"a b\" \"\" 1\r\n\"x\"\"y\" 2\r\n", 2, 2, {{"a b", " ", "1"}, {"x\"y", "2", ""}}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(TableFile, OneLineGivesTwoObjectsAndTheSecondRowKeepsItsCells) {
    table.SetCell(1, 2, "kept");
    table.SetCell(0, 2, "old label");
    ASSERT_TRUE(LoadAsTableFile("1 0 1\r\n", table, attributes, kWindowLimits));
    ExpectLabels(2, 2);
    EXPECT_EQ(DataRows(table), (Rows{{"1", "0", "1"}, {"kept", "", ""}}));
}

TEST_F(TableFile, LargeFilesAreCutToTheWindowsLimits) {
    std::string firstLine;
    for (int item = 0; item < 150; ++item) firstLine += std::to_string(item) + " ";
    std::string content = firstLine + "\r\n";
    for (int line = 2; line <= 8005; ++line) {
        content += 'v';
        content += std::to_string(line) + "\n";
    }
    ASSERT_TRUE(LoadAsTableFile(content, table, attributes, kWindowLimits));
    ExpectLabels(kMaxAttributes, kMaxObjects);
    EXPECT_EQ(table.Cell(1, 1), "0");
    EXPECT_EQ(table.Cell(101, 1), "100");  // the first 101 items, the rest dropped
    EXPECT_EQ(RowSpan(table.Store(), 1), 102);
    EXPECT_EQ(table.Cell(1, 8000), "v8000");
}

// Lines of every length and line end, across the pieces a large file is read
// in, and more lines than the limit: the file loads as the literal load has it.
TEST_F(TableFile, LargeFileLoadsAsTheReference) {
    std::string content;
    const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};
    for (int line = 0; content.size() < 3'000'000; ++line) {
        // Appended piece by piece: a sum of strings draws a false -Wrestrict from GCC 12.
        content += 'v';
        content += std::to_string(line);
        content += ' ';
        content.append(static_cast<size_t>(line % 300), 'x');
        content += " \"q ";
        content += std::to_string(line % 7);
        content += '"';
        content += ends[line % 4];
    }
    const TempFolder folder;
    const auto path = folder.Write("large.tab", content);
    for (const CountLimits& limits : {kWindowLimits, kNoLimits}) {
        TextGrid expected, fromFile;
        AttributeList expectedAttributes, fileAttributes;
        const auto expectedCounts = ReferenceTableLoad(content, expected, expectedAttributes, limits);
        const auto counts = LoadDecisionTableFile(path, fromFile, fileAttributes, limits);
        ASSERT_TRUE(expectedCounts && counts);
        EXPECT_EQ(counts->objects, expectedCounts->objects);
        EXPECT_EQ(counts->attributes, expectedCounts->attributes);
        ASSERT_EQ(fromFile.RowCount(), expected.RowCount());
        ASSERT_EQ(fromFile.ColCount(), expected.ColCount());
        for (int32_t r = 0; r <= fromFile.RowCount(); ++r)
            for (int32_t c = 0; c <= fromFile.ColCount(); ++c)
                ASSERT_EQ(fromFile.Cell(c, r), expected.Cell(c, r)) << "cell " << c << ", " << r;
    }
}

TEST_F(TableFile, NoLimitsKeepsEveryLineAndItem) {
    std::string content = "a b c d e f\r\n";
    for (int line = 2; line <= 9000; ++line) content += "x\r\n";
    ASSERT_TRUE(LoadAsTableFile(content, table, attributes, kNoLimits));
    ExpectLabels(5, 9000);
    EXPECT_EQ(table.Cell(9000, 6), "");
    EXPECT_EQ(table.Cell(1, 9000), "x");

    ASSERT_TRUE(LoadAsTableFile("one\r\n", table, attributes, kNoLimits));
    ExpectLabels(1, 1);  // at least one attribute; as many objects as lines
    EXPECT_EQ(DataRows(table), (Rows{{"one", ""}}));
}

class TableFileRefused : public TableFile, public ::testing::WithParamInterface<std::string> {};

TEST_P(TableFileRefused, ChangesNothing) {
    table.SetCell(1, 1, "typed");
    attributes.SetTicked(1, true);
    const TextGrid before = table;
    EXPECT_FALSE(ReferenceTableLoad(GetParam(), table, attributes, kWindowLimits));
    const TempFolder folder;
    EXPECT_FALSE(LoadDecisionTableFile(folder.Write("t.tab", GetParam()), table, attributes, kWindowLimits));
    EXPECT_EQ(DataRows(table), DataRows(before));
    EXPECT_EQ(table.ColCount(), before.ColCount());
    EXPECT_TRUE(attributes.IsTicked(1));
}

INSTANTIATE_TEST_SUITE_P(Cases, TableFileRefused, ::testing::Values(""s, "\r\n1 2 3\r\n"s, "\n1 2"s, "\0" "1 2 3\r\n"s));

// The counts the load gives back are those it laid the table out for: the
// lines, and the first line's items split with ',' less one, within the limits.
TEST_F(TableFile, GivesTheCountsLaidOutFor) {
    auto counts = LoadAsTableFile("a,b 1,,0\r\nx\r\ny", table, attributes, kNoLimits);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->objects, 3);
    EXPECT_EQ(counts->attributes, 4);
    ExpectLabels(4, 3);

    std::string content;
    for (int line = 0; line < 100000; ++line) content += "x\r\n";
    counts = LoadAsTableFile(content, table, attributes, kWindowLimits);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->objects, kMaxObjects);
    EXPECT_EQ(counts->attributes, kMinAttributes);
    ExpectLabels(kMinAttributes, kMaxObjects);
}

}  // namespace
}  // namespace apx
