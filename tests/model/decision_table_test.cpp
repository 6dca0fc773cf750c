/*
 * Checks how UpdateGrid lays out a decision table for m attributes and n objects. The result is a
 * grid of m + 2 columns and n + 1 rows, with attribute labels and a final "d" in the top row,
 * object labels down the first column, and an attribute list of m unticked captions. Relayout
 * keeps every cell's text: it moves only labels and the visible size, and text hidden by shrinking
 * shows again after growing.
 */
#include <gtest/gtest.h>

#include "model/decision_table.h"
#include "support/grid_texts.h"

namespace apx {
namespace {

struct DecisionTableTest : ::testing::Test {
    TextGrid table;
    AttributeList attributes;
};

TEST_F(DecisionTableTest, LayoutWritesLabelsAndAnUntickedAttributeList) {
    UpdateGrid(table, attributes, 3, 4);
    // Three attributes plus the label column and the decision column give 5 columns. Four objects
    // plus the header row give 5 rows.
    EXPECT_EQ(table.ColCount(), 5);
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(testing::RowTexts(table, 0), (std::vector<std::string>{"", "a1", "a2", "a3", "d"}));
    EXPECT_EQ(testing::ColumnTexts(table, 0), (std::vector<std::string>{"", "u1", "u2", "u3", "u4"}));
    for (int32_t r = 1; r < 5; ++r)
        for (int32_t c = 1; c < 5; ++c) EXPECT_EQ(table.Cell(c, r), "");
    ASSERT_EQ(attributes.Count(), 3);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(attributes.Caption(k), AttributeLabel(k + 1));
        EXPECT_FALSE(attributes.IsTicked(k));
    }
}

TEST_F(DecisionTableTest, RelayoutWithTheSameCountsOnlyClearsTicks) {
    UpdateGrid(table, attributes, 3, 4);
    table.SetCell(2, 2, "v");
    attributes.TickAll();
    // The counts are unchanged, so cell (2, 2) survives; only the ticks are cleared.
    UpdateGrid(table, attributes, 3, 4);
    EXPECT_EQ(table.Cell(2, 2), "v");
    EXPECT_FALSE(attributes.AnyTicked());
}

TEST_F(DecisionTableTest, TextOutOfSightSurvivesShrinkingAndGrowing) {
    UpdateGrid(table, attributes, 3, 4);
    table.SetCell(2, 3, "x");
    // One attribute and two objects give a 3 by 3 grid, which hides cell (2, 3) without erasing
    // it.
    UpdateGrid(table, attributes, 1, 2);
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_EQ(table.RowCount(), 3);
    UpdateGrid(table, attributes, 3, 4);
    EXPECT_EQ(table.Cell(2, 3), "x");
    EXPECT_EQ(table.Cell(0, 0), "");
}

TEST_F(DecisionTableTest, DecisionsBecomeAnAttributeWhenTheAttributeCountGrows) {
    UpdateGrid(table, attributes, 2, 3);
    table.SetCell(3, 1, "1");
    table.SetCell(4, 1, "old");
    // Going from 2 to 3 attributes moves the "d" label from column 3 to column 4, but data does
    // not move. The old decision values in column 3 now sit under a3, and the text left in column
    // 4 shows again as decisions.
    UpdateGrid(table, attributes, 3, 3);
    EXPECT_EQ(table.Cell(3, 0), "a3");
    EXPECT_EQ(table.Cell(3, 1), "1");
    EXPECT_EQ(table.Cell(4, 0), "d");
    EXPECT_EQ(table.Cell(4, 1), "old");
}

TEST_F(DecisionTableTest, LargestLayout) {
    UpdateGrid(table, attributes, kMaxAttributes, kMaxObjects);
    // 102 and 8001 are kMaxAttributes + 2 and kMaxObjects + 1.
    EXPECT_EQ(table.ColCount(), 102);
    EXPECT_EQ(table.RowCount(), 8001);
    EXPECT_EQ(table.Cell(100, 0), "a100");
    EXPECT_EQ(table.Cell(101, 0), "d");
    EXPECT_EQ(table.Cell(0, 8000), "u8000");
    EXPECT_EQ(attributes.Count(), 100);
    EXPECT_EQ(attributes.Caption(99), "a100");
}

}  // namespace
}  // namespace apx
