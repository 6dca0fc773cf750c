#include <gtest/gtest.h>

#include "analysis/indiscernibility.h"
#include "analysis_fixture.h"

namespace apx {
namespace {

using testing::LoadRows;

class IndiscernibleTest : public ::testing::Test {
protected:
    // a1 differs only in case; a2 holds "" against " "; a3 always differs.
    void SetUp() override {
        LoadRows(session, {{"x", "", "1", "0"}, {"X", "", "2", "0"}, {"x", " ", "3", "0"}});
    }
    bool Pasuje(int32_t i, int32_t j) const { return session.Indiscernible(i, j); }

    Session session;
};

TEST_F(IndiscernibleTest, ComparesTextsByteForByteOnTickedAttributesOnly) {
    session.Attributes().SetTicked(0, true);
    EXPECT_TRUE(Pasuje(0, 2));
    EXPECT_TRUE(Pasuje(2, 0));
    EXPECT_FALSE(Pasuje(0, 1));
    EXPECT_TRUE(Pasuje(1, 1));

    session.Attributes().SetTicked(1, true);
    EXPECT_FALSE(Pasuje(0, 2));  // an empty cell and a blank differ
    EXPECT_TRUE(Pasuje(0, 0));

    session.Attributes().SetTicked(0, false);
    EXPECT_TRUE(Pasuje(0, 1));  // two empty cells agree; a1 no longer counts
}

TEST_F(IndiscernibleTest, NothingTickedMatchesNothingNotEvenItself) {
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j) EXPECT_FALSE(Pasuje(i, j));
}

}  // namespace
}  // namespace apx
