#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/line_splitting.h"
#include "support/case_names.h"
#include "support/splitting.h"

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
    EXPECT_EQ(CountLines(c.content), static_cast<int64_t>(c.lines.size()));
}

// However the content is cut into pieces, a CR LF across a cut included.
TEST_P(LineSplitting, CountsTheLinesOfAContentFedInPieces) {
    const LinesCase& c = GetParam();
    const std::string_view content = std::string_view(c.content).substr(0, c.content.find('\0'));
    for (size_t cut = 0; cut <= content.size(); ++cut) {
        LineCounter counter;
        counter.Feed(content.substr(0, cut));
        counter.Feed(content.substr(cut));
        EXPECT_EQ(counter.Count(), static_cast<int64_t>(c.lines.size())) << "cut at " << cut;
    }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    ::testing::Values(LinesCase{"", {}}, LinesCase{"a\r\nb\r\n", {"a", "b"}}, LinesCase{"a\r\nb", {"a", "b"}},
                    LinesCase{"a\nb\n", {"a", "b"}}, LinesCase{"a\rb\r", {"a", "b"}},
                    LinesCase{"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
                    LinesCase{"a\r\n\r\n", {"a", ""}}, LinesCase{"\r\n", {""}}, LinesCase{"\r\r\n\n", {"", "", ""}},
                    LinesCase{"a\0b\r\nc"s, {"a"}}, LinesCase{"\0a\r\n"s, {}},
                    LinesCase{"x\x80\xFF\t \r", {"x\x80\xFF\t "}}));

}  // namespace
}  // namespace apx
