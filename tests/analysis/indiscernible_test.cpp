#include <gtest/gtest.h>

#include "analysis/indiscernible.h"
#include "analysis_fixture.h"

namespace apx {
namespace {

using testing::AnalysisTables;

class IndiscernibleTest : public ::testing::Test {
protected:
    // a1 differs only in case; a2 holds "" against " "; a3 always differs.
    void SetUp() override {
        tables.Load({{"x", "", "1", "0"}, {"X", "", "2", "0"}, {"x", " ", "3", "0"}});
    }
    bool Pasuje(int32_t i, int32_t j) const { return Indiscernible(tables.table, tables.attributes, i, j); }

    AnalysisTables tables;
};

TEST_F(IndiscernibleTest, ComparesTextsByteForByteOnTickedAttributesOnly) {
    tables.attributes.SetTicked(0, true);
    EXPECT_TRUE(Pasuje(0, 2));
    EXPECT_TRUE(Pasuje(2, 0));
    EXPECT_FALSE(Pasuje(0, 1));
    EXPECT_TRUE(Pasuje(1, 1));

    tables.attributes.SetTicked(1, true);
    EXPECT_FALSE(Pasuje(0, 2));  // an empty cell and a blank differ
    EXPECT_TRUE(Pasuje(0, 0));

    tables.attributes.SetTicked(0, false);
    EXPECT_TRUE(Pasuje(0, 1));  // two empty cells agree; a1 no longer counts
}

TEST_F(IndiscernibleTest, NothingTickedMatchesNothingNotEvenItself) {
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j) EXPECT_FALSE(Pasuje(i, j));
}

}  // namespace
}  // namespace apx
