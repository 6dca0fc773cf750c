#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Rows hold the same texts in many ways: side by side with short cell ends,
// with long ones (a long text elsewhere in the row), or too long together to
// be read in place. Grouping tells them apart by their texts alone, and texts
// that only run together alike ("pq" "" against "p" "q") stay apart.
TEST(Grouping, RowsHoldingTheSameTextsAnyWayShareAClass) {
    const std::string x(60, 'x'), y(60, 'y'), z(300, 'z');
    Session session;
    LoadRows(session, {{"p", "q", "r", "s", "0"},
                       {"p", "q", "r", z, "0"},
                       {x, y, "r", "s", "0"},
                       {x, y, "r", z, "0"},
                       {"p", "q", "rr", "s", "0"},
                       {"pq", "", "r", "s", "0"},
                       {"p", "", "qr", z, "0"}});
    const auto classesOn = [&session](const std::vector<int32_t>& columns) {
        NoProgress none;
        PhaseProgress progress(none, 0, 1, static_cast<int64_t>(GroupingSteps(columns.size())));
        const std::vector<int32_t> classOf = GroupIndiscernible(session.Table(), columns, 7, progress).classOf;
        // Each object's class named by the first object in it, so that class numbers do not matter.
        std::vector<int32_t> first(classOf.size());
        for (size_t i = 0; i < classOf.size(); ++i)
            first[i] = static_cast<int32_t>(std::find(classOf.begin(), classOf.end(), classOf[i]) - classOf.begin());
        return first;
    };
    EXPECT_EQ(classesOn({1, 2, 3}), (std::vector<int32_t>{0, 0, 2, 2, 4, 5, 6}));
    EXPECT_EQ(classesOn({1, 3}), (std::vector<int32_t>{0, 0, 2, 2, 4, 5, 6}));
    EXPECT_EQ(classesOn({2, 3}), (std::vector<int32_t>{0, 0, 2, 2, 4, 5, 6}));
    EXPECT_EQ(classesOn({3}), (std::vector<int32_t>{0, 0, 0, 0, 4, 0, 6}));
}

}  // namespace
}  // namespace apx
