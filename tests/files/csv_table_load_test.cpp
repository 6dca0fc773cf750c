/*
 * Tests the CSV loader three ways, all filling a TextGrid and an AttributeList: LoadCsvTable on a
 * whole string, CsvTableReader fed in pieces and then finished, and CsvFile reading a written
 * file. An accepted file is compared cell by cell with an expected grid, where row 0 holds the
 * captions, column 0 holds the object labels u1, u2 and so on, and the decision column comes last.
 * A refused file must throw CsvRefused with a given message and line, and must leave the table and
 * the attributes as they were. A random test checks field splitting against libcsv; others cover
 * delimiter detection, large sizes and encoding detection.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "files/csv_table_load.h"
#include "model/decision_table.h"
#include "support/grid_texts.h"
#include "support/libcsv_rows.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

using apx::testing::GridRows;
using apx::testing::LibcsvRows;
using apx::testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;  // row 0 (the labels) first

// Defaults to no decision column named, a header line expected and no delimiter given. The
// delimiter is then found from the first line, as the semicolon cases loaded with Layout() show.
CsvLayout Layout(std::optional<std::string> decision = std::nullopt, bool header = true,
                 std::optional<char> delimiter = std::nullopt) {
    CsvLayout layout;
    layout.decision = std::move(decision);
    layout.header = header;
    layout.delimiter = delimiter;
    return layout;
}

// Whole, or handed over in pieces of a few bytes, as a file is read: any
// cut (inside a quoted field, a line end or a character) must not matter.
constexpr size_t kWhole = 0;
constexpr size_t kPieceSizes[] = {kWhole, 1, 3};

// Piece size zero means a single LoadCsvTable call. Any other size slices the content into
// consecutive views of that many bytes, the last possibly shorter, and finishes the reader only
// after all of them are fed. Both paths must yield the same table.
void Load(const std::string& content, const CsvLayout& layout, TextGrid& table, AttributeList& attributes,
          size_t pieceSize) {
    if (pieceSize == kWhole) {
        LoadCsvTable(content, layout, table, attributes);
        return;
    }
    CsvTableReader reader(layout);
    for (size_t at = 0; at < content.size(); at += pieceSize) reader.Feed(std::string_view(content).substr(at, pieceSize));
    reader.Finish(table, attributes);
}

// Random rows of awkward fields (blanks around them, quotes, line ends inside
// quotes, empty ones), every line end kind and blank lines between them.
TEST(CsvLoadAsLibcsv, RandomContentSplitsAsLibcsvSplitsIt) {
    // Each field is pasted raw between delimiters, so the quoted ones carry their quotes, doubled
    // quotes and embedded line ends into the content as written.
    const std::vector<std::string> fields = {"a", " b ", "", "  ", "c d", "\"x,\r\ny\"", "\"\"", "\"q\"\"r\"", "e\"f",
                                             "\t1\t", "\"\n\""};
    const std::vector<std::string> lineEnds = {"\n", "\r\n", "\r", "\n\n", "\r\n  \r\n"};
    // The fixed seed makes the 400 rounds the same on every run, so a failing content can be
    // reproduced.
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        const char delimiter = ",;\t"[random() % 3];
        const size_t width = 2 + random() % 3;
        std::string content;
        for (size_t row = 0, rows = 1 + random() % 6; row < rows; ++row) {
            for (size_t k = 0; k < width; ++k) {
                if (k > 0) content += delimiter;
                content += fields[random() % fields.size()];
            }
            // The last row gets a line end only half the time, which covers files that end without
            // one.
            if (row + 1 < rows || random() % 2) content += lineEnds[random() % lineEnds.size()];
        }
        const Rows expected = LibcsvRows(content, delimiter);
        // A field may hold the delimiter itself: the widths are the rows' own.
        bool sameWidths = !expected.empty() && expected[0].size() >= 2;
        for (const auto& row : expected) sameWidths = sameWidths && row.size() == expected[0].size();
        for (const size_t pieceSize : {kWhole, size_t{1}, size_t{5}}) {
            TextGrid table;
            AttributeList attributes;
            try {
                Load(content, Layout(std::nullopt, false, delimiter), table, attributes, pieceSize);
            } catch (const CsvRefused& refusal) {
                EXPECT_FALSE(sameWidths) << refusal.what() << " for " << ::testing::PrintToString(content);
                continue;
            }
            ASSERT_TRUE(sameWidths) << ::testing::PrintToString(content);
            const Rows loaded = GridRows(table);
            // The layout says there is no header, so the loaded grid gains a caption row, one more
            // row than libcsv gives. It also gains a label column, which is why both indices shift
            // by one below.
            ASSERT_EQ(loaded.size(), expected.size() + 1) << ::testing::PrintToString(content);
            for (size_t r = 0; r < expected.size(); ++r) {
                for (size_t k = 0; k < expected[r].size(); ++k) {
                    const std::string& field = expected[r][k];
                    // An empty field is stored as a single blank, so the expectation maps "" to "
                    // ".
                    EXPECT_EQ(loaded[r + 1][k + 1], field.empty() ? " " : field)
                        << "row " << r << " field " << k << " of " << ::testing::PrintToString(content);
                }
            }
        }
    }
}

struct LoadCase {
    const char* name;
    std::string content;
    CsvLayout layout;
    Rows grid;
};

class CsvLoad : public ::testing::TestWithParam<LoadCase> {};

// The table starts with an earlier shape and every attribute ticked. The checks show that a load
// replaces the grid, takes each attribute caption from row 0 and clears every tick.
TEST_P(CsvLoad, GivesTheTableALoadedTableFileWould) {
    const LoadCase& c = GetParam();
    for (const size_t pieceSize : kPieceSizes) {
        SCOPED_TRACE(pieceSize);
        TextGrid table;
        AttributeList attributes;
        UpdateGrid(table, attributes, 1, 2);
        attributes.TickAll();
        Load(c.content, c.layout, table, attributes, pieceSize);

        EXPECT_EQ(GridRows(table), c.grid);
        // The attribute count leaves out the label column and the decision column; caption k sits
        // in row 0 at column k+1.
        ASSERT_EQ(attributes.Count(), table.ColCount() - 2);
        for (int32_t k = 0; k < attributes.Count(); ++k) {
            EXPECT_EQ(attributes.Caption(k), table.Cell(k + 1, 0));
            EXPECT_FALSE(attributes.IsTicked(k));
        }
    }
}

// The cases set the conventions. Without a header the captions are a1, a2 and d. A decision column
// named or numbered from 1 moves last while the others keep their order, so "2" picks b out of
// a,b,c. Blanks around unquoted fields drop, quoted ones keep theirs, and Windows-1250 bytes are
// stored as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvLoad,
    ::testing::Values(
        LoadCase{"CommasAndLineFeeds", "wiek,wzrost,d\n1,2,0\n3,4,1\n", Layout(),
                 {{"", "wiek", "wzrost", "d"}, {"u1", "1", "2", "0"}, {"u2", "3", "4", "1"}}},
        LoadCase{"SemicolonsCrLfAndAByteOrderMarkSkipped", "\xEF\xBB\xBFwiek;p\xC5\x82" "e\xC4\x87;d\r\n1,5;k;1\r\n",
                 Layout(), {{"", "wiek", "p\xC5\x82" "e\xC4\x87", "d"}, {"u1", "1,5", "k", "1"}}},
        LoadCase{"TabsKeepBlanksInsideAField", "a\tb\td\nx y\t2\t0\n", Layout(),
                 {{"", "a", "b", "d"}, {"u1", "x y", "2", "0"}}},
        LoadCase{"QuotedFieldsWithDelimitersQuotesAndLineEnds",
                 "a,b,d\n\"x,\"\"y\"\"\",\"two\r\nlines\",1\n", Layout(),
                 {{"", "a", "b", "d"}, {"u1", "x,\"y\"", "two\r\nlines", "1"}}},
        LoadCase{"BlanksAroundUnquotedFieldsDropped", "a , b ,d\n  1 ,\" 2 \", 0\n", Layout(),
                 {{"", "a", "b", "d"}, {"u1", "1", " 2 ", "0"}}},
        LoadCase{"EmptyFieldTakesItsPlaceAsABlank", "a,b,d\n,2,0\n", Layout(),
                 {{"", "a", "b", "d"}, {"u1", " ", "2", "0"}}},
        LoadCase{"EmptyLinesAndNoFinalLineEnd", "a,d\n\n1,0\n\r\n2,1", Layout(),
                 {{"", "a", "d"}, {"u1", "1", "0"}, {"u2", "2", "1"}}},
        LoadCase{"NoHeaderGivesTheWindowsLabels", "1,2,0\n3,4,1\n", Layout(std::nullopt, false),
                 {{"", "a1", "a2", "d"}, {"u1", "1", "2", "0"}, {"u2", "3", "4", "1"}}},
        LoadCase{"EmptyColumnNamesGetTheirLabels", ",b,\n1,2,0\n", Layout(),
                 {{"", "a1", "b", "d"}, {"u1", "1", "2", "0"}}},
        LoadCase{"DecisionByNameMovesLastOthersKeepTheirOrder", "klasa,a,b\n0,x,y\n1,z,w\n", Layout("klasa"),
                 {{"", "a", "b", "klasa"}, {"u1", "x", "y", "0"}, {"u2", "z", "w", "1"}}},
        LoadCase{"DecisionByNumber", "a,b,c\n1,2,3\n", Layout("2"),
                 {{"", "a", "c", "b"}, {"u1", "1", "3", "2"}}},
        LoadCase{"DecisionByNumberWithoutHeader", "1,2,3\n", Layout("1", false),
                 {{"", "a1", "a2", "d"}, {"u1", "2", "3", "1"}}},
        LoadCase{"BlankAsDelimiterDropsTabsAroundFields", "a b d\n1 \t2\t 0\n", Layout(std::nullopt, true, ' '),
                 {{"", "a", "b", "d"}, {"u1", "1", "2", "0"}}},
        LoadCase{"GivenDelimiterOverridesTheFirstLine", "a;b|d\n1;2|0\n", Layout(std::nullopt, true, '|'),
                 {{"", "a;b", "d"}, {"u1", "1;2", "0"}}},
        LoadCase{"Windows1250BytesStayAsTheyAre", "p\xB3" "e\xE6;d\n\xBF;1\n", Layout(),
                 {{"", "p\xB3" "e\xE6", "d"}, {"u1", "\xBF", "1"}}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string content;
    CsvLayout layout;
    std::string message;
    int64_t line;
};

class CsvRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Before loading, a cell is set and an attribute is ticked, and the grid is snapshotted. After any
// refusal, at any piece size, the grid, the count of two attributes and the tick must all be
// exactly as before.
TEST_P(CsvRefusal, NamesTheFaultAndLeavesTheTableAsItWas) {
    const RefusalCase& c = GetParam();
    for (const size_t pieceSize : kPieceSizes) {
        SCOPED_TRACE(pieceSize);
        TextGrid table;
        AttributeList attributes;
        UpdateGrid(table, attributes, 2, 3);
        table.SetCell(1, 1, "kept");
        attributes.SetTicked(1, true);
        const Rows before = GridRows(table);
        try {
            Load(c.content, c.layout, table, attributes, pieceSize);
            // Reaching this point means nothing was thrown; the checks after the catch still run.
            ADD_FAILURE() << "accepted";
        } catch (const CsvRefused& refusal) {
            EXPECT_EQ(refusal.what(), c.message);
            EXPECT_EQ(refusal.Line(), c.line);
        }
        EXPECT_EQ(GridRows(table), before);
        EXPECT_EQ(attributes.Count(), 2);
        EXPECT_TRUE(attributes.IsTicked(1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRefusal,
    ::testing::Values(
        RefusalCase{"EmptyFile", "", Layout(), "plik jest pusty", 0},
        RefusalCase{"OnlyAByteOrderMarkAndLineEnds", "\xEF\xBB\xBF\r\n\n", Layout(), "plik jest pusty", 0},
        RefusalCase{"HeaderWithoutRows", "a,d\r\n", Layout(), "plik ma nagłówek, ale nie ma wierszy z danymi", 0},
        RefusalCase{"OneColumn", "a\n1\n", Layout(),
                    "tylko jedna kolumna (pola rozdziela ','); tablica potrzebuje co najmniej dwóch: atrybutu i "
                    "decyzji",
                    1},
        RefusalCase{"DuplicateColumnName", "\n\xC5\xBC,\xC5\xBC,d\n1,2,3\n", Layout(),
                    "nazwa kolumny \"\xC5\xBC\" powtarza się", 2},
        RefusalCase{"DuplicateNameInWindows1250ShownInUtf8",
                    "\xBF;\xBF;d\n1;2;3\n", CsvLayout{TextEncoding::Windows1250, std::nullopt, true, std::nullopt},
                    "nazwa kolumny \"\xC5\xBC\" powtarza się", 1},
        RefusalCase{"DecisionNamesNoColumn", "a,b,d\n1,2,3\n", Layout("klasa"),
                    "nie ma kolumny decyzji \"klasa\" (kolumn: 3)", 0},
        RefusalCase{"DecisionNumberBeyondTheColumns", "a,b,d\n1,2,3\n", Layout("4"),
                    "nie ma kolumny decyzji \"4\" (kolumn: 3)", 0},
        RefusalCase{"DecisionNameWithoutHeader", "1,2,3\n", Layout("d", false),
                    "nie ma kolumny decyzji \"d\" (kolumn: 3)", 0},
        RefusalCase{"RowWithFewerFields", "a,b,d\r\n1,2,3\r\n1,2\r\n4,5,6\r\n", Layout(),
                    "liczba pól 2, a w nagłówku 3", 3},
        RefusalCase{"RowWithMoreFieldsAfterALineEndInQuotes", "a,b,d\n\"x\ny\",1,0\n1,2,3,4\n", Layout(),
                    "liczba pól 4, a w nagłówku 3", 4},
        RefusalCase{"RowSpanningLinesPlacedOnItsFirst", "a,b,d\n1,\"p\nq\"\n", Layout(),
                    "liczba pól 2, a w nagłówku 3", 2},
        RefusalCase{"LastRowWithoutLineEnd", "a,b,d\n1,2,3\n1", Layout(), "liczba pól 1, a w nagłówku 3", 3},
        RefusalCase{"RowUnlikeTheFirstWithoutHeader", "1,2,3\n1,2\n", Layout(std::nullopt, false),
                    "liczba pól 2, a w pierwszym wierszu 3", 2}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The first line decides, and quoted text is not counted. In a tie a comma loses, and here a tab
// also beats a semicolon. With no candidate, or an empty text, the result is a comma. A leading
// byte order mark is skipped before counting.
TEST(CsvDelimiter, TheFirstLinesMostFrequentOutsideQuotes) {
    const std::vector<std::pair<std::string, char>> cases = {
        {"a;b;c,d\n1,2,3,4,5,6", ';'},
        {"1,5;2,5;0", ';'},       // a tie: decimal commas lose
        {"a\tb;c", '\t'},
        {"\"a;b;c\",d", ','},
        {"\xEF\xBB\xBF" "a\tb", '\t'},
        {"abc", ','},
        {"", ','},
    };
    for (const auto& [content, delimiter] : cases) EXPECT_EQ(DetectCsvDelimiter(content), delimiter) << content;
}

// The header "h" plus the captions 1 to 150 gives 151 fields. The label column makes 152 columns,
// and 9000 rows plus the caption row make 9001 rows. The default decision column is the last one,
// so its caption "150" ends up at column 151.
TEST(CsvLoadLarge, IsNotBoundByTheWindowsCounts) {
    std::string content = "h";
    for (int k = 1; k <= 150; ++k) (content += ',') += std::to_string(k);
    content += '\n';
    for (int r = 0; r < 9000; ++r) (content += 'v').append(150, ',') += '\n';  // 151 fields
    TextGrid table;
    AttributeList attributes;
    LoadCsvTable(content, CsvLayout{}, table, attributes);
    EXPECT_EQ(table.ColCount(), 152);
    EXPECT_EQ(table.RowCount(), 9001);
    EXPECT_EQ(table.Cell(0, 9000), "u9000");
    EXPECT_EQ(table.Cell(151, 0), "150");
}

// Not given, the encoding is found as the file is read, whole or in pieces
// from a file: UTF-8 only when every byte of it is. A refusal found before
// the end names its column in the encoding of the whole file.
TEST(CsvEncoding, FoundFromTheWholeFileAlsoForARefusal) {
    const std::string utf8Header = "p\xC5\x82" "e\xC4\x87,d\n";
    const std::string windows1250Header = "p\xB3" "e\xE6,d\n";
    const TempFolder folder;
    struct Case {
        std::string content;
        TextEncoding encoding;
    };
    // The last case holds only ASCII bytes and counts as UTF-8.
    const std::vector<Case> cases = {
        {utf8Header + "k,1\n", TextEncoding::Utf8},
        {windows1250Header + "k,1\n", TextEncoding::Windows1250},
        {utf8Header + "\xB3\xF3" "d\xBC,1\n", TextEncoding::Windows1250},  // UTF-8 up to the last row
        {"a,d\n1,0\n", TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        TextGrid table;
        AttributeList attributes;
        // Both calls return the encoding they found, and a case must give the same encoding from a
        // string and from a written file.
        EXPECT_EQ(LoadCsvTable(c.content, CsvLayout{}, table, attributes), c.encoding) << c.content;
        EXPECT_EQ(CsvFile(folder.Write("e.csv", c.content)).Load(CsvLayout{}, table, attributes), c.encoding);
    }
    // The same column twice: named in UTF-8 once the file is known to be Windows-1250 to its end.
    const std::string twice = "p\xB3" "e\xE6,p\xB3" "e\xE6,d\n1,2,0\n";
    const std::string message = "nazwa kolumny \"p\xC5\x82" "e\xC4\x87\" powtarza si\xC4\x99";
    TextGrid table;
    AttributeList attributes;
    // The same table and attributes serve both attempts; since a refusal leaves them as they were,
    // the second attempt starts from the same state.
    for (const bool fromFile : {false, true}) {
        try {
            if (fromFile)
                CsvFile(folder.Write("twice.csv", twice)).Load(CsvLayout{}, table, attributes);
            else
                LoadCsvTable(twice, CsvLayout{}, table, attributes);
            ADD_FAILURE() << "accepted";
        } catch (const CsvRefused& refusal) {
            EXPECT_EQ(refusal.what(), message);
            // The name repeats in the header, the file's first line.
            EXPECT_EQ(refusal.Line(), 1);
        }
    }
}

}  // namespace
}  // namespace apx
