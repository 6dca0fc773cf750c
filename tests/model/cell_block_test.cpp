/*
 * Tests the tab-separated text form of a cell block and the copying of blocks in and out of a text
 * grid. ParseTabSeparated turns text into rows of cells and FormatTabSeparated turns rows back
 * into text; one test checks that the pair round-trips. WriteBlock, ReadBlock and ClearRange are
 * tried on a small grid to show how writes are cut at the grid's last column and row.
 */
#include <gtest/gtest.h>

#include "model/cell_block.h"

namespace apx {
namespace {

struct ParseCase {
    std::string text;
    CellBlock block;
};

// A failing case prints as its text in brackets.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << "[" << c.text << "]"; }

class ParseTabSeparatedTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTabSeparatedTest, GivesTheRowsAndCells) { EXPECT_EQ(ParseTabSeparated(GetParam().text), GetParam().block); }

INSTANTIATE_TEST_SUITE_P(
    Table, ParseTabSeparatedTest,
    ::testing::Values(ParseCase{"", {}}, ParseCase{"x", {{"x"}}}, ParseCase{"a\tb\n", {{"a", "b"}}},
                      ParseCase{"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
                      ParseCase{"a\rb\nc", {{"a"}, {"b"}, {"c"}}},
                      // an empty line is an empty cell, a trailing tab an empty last cell
                      ParseCase{"a\n\nb\n", {{"a"}, {""}, {"b"}}}, ParseCase{"\n", {{""}}},
                      ParseCase{"a\t\tb\t\n", {{"a", "", "b", ""}}},
                      // blanks and Windows-1250 letters are the cells' own
                      ParseCase{" a \t\xB3\xF3\n", {{" a ", "\xB3\xF3"}}}));

// "\"a\"b\tc" parses to "ab": after a closing quote, the bytes up to the next tab still join the
// same cell.
INSTANTIATE_TEST_SUITE_P(
    Quotes, ParseTabSeparatedTest,
    ::testing::Values(ParseCase{"\"a\tb\"\tc\n", {{"a\tb", "c"}}}, ParseCase{"\"two\r\nlines\"\n", {{"two\r\nlines"}}},
                      ParseCase{"\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}}, ParseCase{"\"a\"b\tc", {{"ab", "c"}}},
                      // a quote inside a cell, or one never closed, is plain text
                      ParseCase{"a\"b\tc", {{"a\"b", "c"}}}, ParseCase{"\"open\tx\ny", {{"\"open", "x"}, {"y"}}}));

TEST(FormatTabSeparated, RowsEndInLineEndsAndOnlyCellsThatNeedItAreQuoted) {
    EXPECT_EQ(FormatTabSeparated({{"a", "", "b"}, {"", "c", ""}}), "a\t\tb\n\tc\t\n");
    // "a\"b" is written as it stands, but "\"q" is quoted with its quote doubled, because a
    // leading quote would otherwise open a quoted cell.
    EXPECT_EQ(FormatTabSeparated({{"a\"b", "\"q", "t\tu", "two\nlines"}}),
              "a\"b\t\"\"\"q\"\t\"t\tu\"\t\"two\nlines\"\n");
    // An empty block gives empty text, with no line end.
    EXPECT_EQ(FormatTabSeparated({}), "");
}

TEST(FormatTabSeparated, ReadsBackAsTheSameBlock) {
    // The block holds blanks, lone and doubled quotes, a tab, a CR LF pair and a whole row of
    // empty cells, so each quoting rule is taken through format and parse.
    const CellBlock block{{"p", " ", "", "\xB3"}, {"\"", "a\tb", "x\r\ny", "\"\""}, {"", "", "", ""}};
    EXPECT_EQ(ParseTabSeparated(FormatTabSeparated(block)), block);
}

class BlockOnGridTest : public ::testing::Test {
protected:
    TextGrid grid{4, 3, 1, 1};  // data cells (1..3, 1..2)
};

TEST_F(BlockOnGridTest, WritingIsCutAtTheLastColumnAndRow) {
    // Starting at column 2, only columns 2 and 3 exist, so "c" is dropped. The third block row
    // would fall on row 3, past the last data row, so it is dropped too. The returned range covers
    // only the cells written: columns 2..3 and rows 1..2.
    const CellRange covered = WriteBlock(grid, 2, 1, {{"a", "b", "c"}, {"d"}, {"e", "f"}});
    EXPECT_EQ(grid.Cell(2, 1), "a");
    EXPECT_EQ(grid.Cell(3, 1), "b");
    EXPECT_EQ(grid.Cell(4, 1), "");  // beyond ColCount: dropped, not stored out of sight
    EXPECT_EQ(grid.Cell(2, 2), "d");
    EXPECT_EQ(grid.Cell(2, 3), "");
    EXPECT_EQ((std::tuple{covered.firstCol, covered.firstRow, covered.lastCol, covered.lastRow}),
              (std::tuple{2, 1, 3, 2}));
}

TEST_F(BlockOnGridTest, ReadingAndClearingTakeTheWholeRange) {
    WriteBlock(grid, 1, 1, {{"a", "b", "c"}, {"d", "e", "f"}});
    // The range is first column, first row, last column, last row, all inclusive.
    const CellRange inner{2, 1, 3, 2};
    EXPECT_EQ(ReadBlock(grid, inner), (CellBlock{{"b", "c"}, {"e", "f"}}));
    // Only columns 2..3 are emptied, so column 1 keeps "a" and "d".
    ClearRange(grid, inner);
    EXPECT_EQ(ReadBlock(grid, {1, 1, 3, 2}), (CellBlock{{"a", "", ""}, {"d", "", ""}}));
}

}  // namespace
}  // namespace apx
