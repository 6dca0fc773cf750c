/*
 * Checks, through testing::NormalisedDecision, which decision texts become "1" and which "0". An
 * accepted integer that is odd gives "1"; an even one, or any text not accepted, gives "0". Each
 * Case pairs a decision text with its expected result.
 */
#include <gtest/gtest.h>

#include "analysis/decision_normalisation.h"
#include "support/case_names.h"
#include "support/literal_analysis.h"

namespace apx {
namespace {

struct Case {
    const char* decision;
    const char* normalised;
};

// Failing parameters print as the bracketed decision and its expected result.
void PrintTo(const Case& c, std::ostream* out) {
    *out << "[" << testing::Printable(c.decision) << "] is " << c.normalised;
}

class DecisionNormalisation : public ::testing::TestWithParam<Case> {};

TEST_P(DecisionNormalisation, BecomesZeroOrOne) {
    EXPECT_EQ(testing::NormalisedDecision(GetParam().decision), GetParam().normalised) << "[" << GetParam().decision << "]";
}

// As the cases show, leading spaces, one sign, and decimal digits or a $, x or 0x hex prefix are
// accepted; trailing blanks, fractions or stray letters are refused. "2147483649" is odd but
// beyond 2147483647, so it reads as "0", while "$FFFFFFFF" still gives "1".
INSTANTIATE_TEST_SUITE_P(
    Table, DecisionNormalisation,
    ::testing::Values(Case{"1", "1"}, Case{"0", "0"}, Case{"7", "1"}, Case{"10", "0"}, Case{"01", "1"},
                      Case{"   3", "1"}, Case{"+5", "1"}, Case{"-4", "0"}, Case{"$B", "1"}, Case{"0x10", "0"},
                      Case{"X3", "1"}, Case{"2147483647", "1"}, Case{"2147483649", "0"}, Case{"1 ", "0"},
                      Case{"1.0", "0"}, Case{"tak", "0"}, Case{"$", "0"}, Case{"", "0"}));

// Negative odd values are odd; the edges of the accepted forms.
INSTANTIATE_TEST_SUITE_P(
    Edges, DecisionNormalisation,
    ::testing::Values(Case{"-3", "1"}, Case{"-2147483647", "1"}, Case{"-2147483648", "0"},
                      Case{"-2147483649", "0"}, Case{"2147483648", "0"}, Case{"00000000000000000000001", "1"},
                      Case{"$FFFFFFFF", "1"}, Case{"-$FFFFFFFF", "1"}, Case{"0X7fffffff", "1"},
                      Case{"x0000000000B", "1"}, Case{"$100000001", "0"}, Case{"+0x1F", "1"}, Case{"  -x3", "1"},
                      Case{"0x", "0"}, Case{"x", "0"}, Case{"-", "0"}, Case{"+", "0"}, Case{"0xG1", "0"},
                      Case{"$1 ", "0"}, Case{"\t1", "0"}, Case{"- 1", "0"}, Case{"+-1", "0"}, Case{"1a", "0"},
                      Case{"0b1", "0"}, Case{"$-1", "0"}));

}  // namespace
}  // namespace apx
