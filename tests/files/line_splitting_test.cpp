/*
 * Checks line splitting three ways on the same cases: SplitLines on a whole string, PieceLines fed
 * in slices of one to four bytes, and a table-file load that counts its objects. A line ends at
 * CR, LF or CR LF, and a final line end adds no empty line. A NUL byte ends the content, so
 * nothing after it becomes a line.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "files/line_splitting.h"
#include "support/case_names.h"
#include "support/splitting.h"
#include "support/table_file_loads.h"

namespace apx {
namespace {

using testing::SplitLines;

struct LinesCase {
    std::string content;
    std::vector<std::string_view> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << "[" << testing::Printable(c.content) << "]"; }

class LineSplitting : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineSplitting, GivesTheLines) {
    const LinesCase& c = GetParam();
    EXPECT_EQ(SplitLines(c.content), c.lines);
}

// A file that is not refused (no line, or an empty first one) makes an object
// of each line.
TEST_P(LineSplitting, TheFileLoaderMakesAnObjectOfEachLine) {
    const LinesCase& c = GetParam();
    TextGrid table;
    AttributeList attributes;
    const auto counts = testing::LoadAsTableFile(c.content, table, attributes, kNoLimits);
    // Counts come back only when there is a line and the first one isn't empty; then every line,
    // empty ones included, counts as an object.
    ASSERT_EQ(counts.has_value(), !c.lines.empty() && !c.lines[0].empty());
    if (counts) {
        EXPECT_EQ(counts->objects, static_cast<int32_t>(c.lines.size()));
    }
}

// In pieces of any size, a line end or a line split between two of them.
TEST_P(LineSplitting, GivesTheSameLinesFromPieces) {
    const LinesCase& c = GetParam();
    const std::vector<std::string> expected(c.lines.begin(), c.lines.end());
    for (size_t pieceSize = 1; pieceSize <= 4; ++pieceSize) {
        std::vector<std::string> lines;
        const auto takeLine = [&lines](std::string_view line) {
            lines.emplace_back(line);
            return true;
        };
        PieceLines pieces;
        for (size_t at = 0; at < c.content.size(); at += pieceSize)
            if (!pieces.Feed(std::string_view(c.content).substr(at, pieceSize), takeLine)) break;
        pieces.Finish(takeLine);
        EXPECT_EQ(lines, expected) << "pieces of " << pieceSize;
    }
}

TEST(PieceLines, StopsWhenNoMoreLinesAreWanted) {
    std::vector<std::string> lines;
    const auto takeTwo = [&lines](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < 2;
    };
    PieceLines pieces;
    // The first piece completes only "a"; "b" waits for its line end, which comes in the next
    // piece. That second line fills the wish, so Feed reports false, and the later piece and
    // Finish add nothing.
    EXPECT_TRUE(pieces.Feed("a\nb", takeTwo));
    EXPECT_FALSE(pieces.Feed("\nc\nd", takeTwo));
    EXPECT_FALSE(pieces.Feed("e\n", takeTwo));
    pieces.Finish(takeTwo);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    ::testing::Values(LinesCase{"", {}}, LinesCase{"a\r\nb\r\n", {"a", "b"}}, LinesCase{"a\r\nb", {"a", "b"}},
                    LinesCase{"a\nb\n", {"a", "b"}}, LinesCase{"a\rb\r", {"a", "b"}},
                    LinesCase{"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
                    LinesCase{"a\r\n\r\n", {"a", ""}}, LinesCase{"\r\n", {""}}, LinesCase{"\r\r\n\n", {"", "", ""}},
                    LinesCase{"a\0b\r\nc"s, {"a"}}, LinesCase{"\0a\r\n"s, {}},
                    LinesCase{"x\x80\xFF\t \r", {"x\x80\xFF\t "}}, LinesCase{"ab\r\ncd\r\n\r", {"ab", "cd", ""}},
                    LinesCase{"abc\rdef\n\nghi", {"abc", "def", "", "ghi"}}));

}  // namespace
}  // namespace apx
