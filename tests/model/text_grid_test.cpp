/*
 * Tests TextGrid, a grid of text cells held in a sparse CellStore, and GridLine, its view of one
 * row or column. A new grid is 5 by 5 with one fixed row and one fixed column, and any cell reads
 * empty, even one far outside the grid. Cells keep texts of any length and bytes. Resizing keeps
 * cells that fall outside the grid and clamps the header counts. An observer hears only of real
 * changes. A line's Replace fills cells in order, writes a blank for an empty item and drops items
 * past the column count.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/text_grid.h"
#include "support/cell_store_inspector.h"
#include "support/grid_texts.h"

namespace apx {
namespace {

using testing::RowSpan;
using testing::RowTexts;

TEST(TextGrid, NewGridAndEmptyCells) {
    TextGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Cell(3, 3), "");
    EXPECT_EQ(grid.Cell(1000000, 1000000), "");  // far outside: reads empty, costs nothing

    grid.SetCell(2, 1, "x");
    EXPECT_EQ(RowSpan(grid.Store(), 1), 3);  // an entry up to column 2
    // Writing an empty text removes the entry, so the row's span falls back to 0 and no empty cell
    // is held.
    grid.SetCell(2, 1, "");
    EXPECT_EQ(grid.Cell(2, 1), "");
    EXPECT_TRUE(grid.Store().Read(2, 1).empty());
    EXPECT_EQ(RowSpan(grid.Store(), 1), 0);
}

TEST(TextGrid, CellsOfAnyLengthAndBytes) {
    TextGrid grid;
    const std::string longText(100000, '\xB9');
    grid.SetCell(1, 1, longText);
    // The NUL in the middle shows that texts are kept by length; column 7, row 9 lies outside the
    // 5 by 5 grid but is still stored.
    grid.SetCell(7, 9, std::string("a\0b", 3));
    EXPECT_EQ(grid.Cell(1, 1), longText);
    EXPECT_EQ(grid.Cell(7, 9), std::string("a\0b", 3));
}

TEST(TextGrid, ResizingKeepsCellsOutOfSightAndShrinksHeaders) {
    TextGrid grid;
    grid.SetCell(4, 4, "kept");
    grid.SetColCount(2);
    grid.SetRowCount(-7);  // below 1 is taken as 1
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);  // not above the header count: headers shrink to v - 1
    grid.SetColCount(1);
    EXPECT_EQ(grid.FixedCols(), 0);
    grid.SetColCount(5);
    grid.SetRowCount(5);
    // This cell was outside the grid while it was 2 by 1, yet it reads back once the grid is 5 by
    // 5 again.
    EXPECT_EQ(grid.Cell(4, 4), "kept");
    EXPECT_EQ(grid.FixedCols(), 0);  // headers do not come back by themselves
}

// Records each observer call as text so that a test can compare the whole sequence at once; the
// arguments of ResizeFinished are not recorded.
struct RecordingObserver : GridObserver {
    std::vector<std::string> events;
    void ResizeStarting(Dimension d, int32_t from, int32_t to) override {
        events.push_back(std::string(d == Dimension::Columns ? "cols " : "rows ") + std::to_string(from) + ">" +
                         std::to_string(to));
    }
    void ResizeFinished(Dimension, int32_t, int32_t) override { events.push_back("resized"); }
    void CellChanged(int32_t c, int32_t r) override {
        std::ostringstream event;
        event << "cell " << c << "," << r;
        events.push_back(event.str());
    }
    void CellsChanged() override { events.push_back("cells"); }
};

TEST(TextGrid, ObserverSeesEachChangeOnceAndViewsRedrawOnce) {
    TextGrid grid;
    RecordingObserver observer;
    grid.SetObserver(&observer);
    grid.SetColCount(5);  // unchanged: nothing
    grid.SetColCount(3);
    grid.SetCell(1, 1, "a");
    grid.SetCell(1, 1, "a");  // same text: nothing to redraw
    grid.RowView(2).Replace({"p", "q", "r"});
    // One resize pair for 5 to 3, a CellChanged for the first write only, and a single
    // CellsChanged for the whole row replace rather than one per cell.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"cols 5>3", "resized", "cell 1,1", "cells"}));
}

TEST(GridLine, ReplaceFillsInOrderBlanksEmptyItemsAndDropsOverflow) {
    TextGrid grid;  // 5 columns
    grid.RowView(1).Replace({"p", "1", "", "0"});
    // The empty third item becomes a single blank, and column 4 stays empty because only four
    // items were given.
    EXPECT_EQ(RowTexts(grid, 1, 0, 5), (std::vector<std::string>{"p", "1", " ", "0", ""}));
    grid.RowView(1).Replace({"1", "2", "3", "4", "5", "6"});
    // With 5 columns the sixth item is dropped, so column 5 stays empty.
    EXPECT_EQ(RowTexts(grid, 1, 0, 6), (std::vector<std::string>{"1", "2", "3", "4", "5", ""}));
}

TEST(GridLine, RowClearReachesBeyondColCountColumnClearStaysWithinRowCount) {
    TextGrid grid;
    grid.SetCell(9, 2, "beyond");
    grid.SetCell(1, 2, "in");
    grid.RowView(2).Clear();
    EXPECT_EQ(grid.Cell(9, 2), "");
    EXPECT_EQ(grid.Cell(1, 2), "");

    grid.SetCell(3, 1, "in");
    grid.SetCell(3, 8, "below");
    grid.ColumnView(3).Clear();
    EXPECT_EQ(grid.Cell(3, 1), "");
    EXPECT_EQ(grid.Cell(3, 8), "below");
}

TEST(GridLine, ReplaceWithFewerItemsEmptiesTheRestOfTheRow) {
    TextGrid grid;
    grid.RowView(3).Replace({"1", "2", "3", "4", "5"});
    grid.SetCell(12, 3, "far");
    grid.RowView(3).Replace({"x"});
    // Column 12 was set past the column count, yet the shorter replace empties it along with
    // columns 1 to 4.
    EXPECT_EQ(RowTexts(grid, 3, 0, 13), (std::vector<std::string>{"x", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

// Packed texts land exactly as the same texts given one string apiece: in
// order, an empty one as a blank, overflow dropped, old cells beyond gone; and
// the row stays writable cell by cell afterwards.
TEST(GridLine, ReplaceWithPackedTextsMatchesReplaceWithStrings) {
    // The empty item and the sixth item, which overflows the 5 columns, exercise the blank and
    // drop rules for both line kinds.
    const std::vector<std::string> texts{"u1", "", "long text", "u10", "5", "6"};
    for (const LineKind kind : {LineKind::Row, LineKind::Column}) {
        TextGrid byStrings, byPacked;
        for (TextGrid* grid : {&byStrings, &byPacked}) {
            grid->SetCell(9, 2, "beyond");
            grid->SetCell(2, 9, "below");
        }
        GridLine(byStrings, kind, 2).Replace(texts);
        PackedTexts packed;
        for (const std::string& text : texts) packed.Add(text);
        GridLine(byPacked, kind, 2).Replace(std::move(packed));
        for (TextGrid* grid : {&byStrings, &byPacked}) grid->SetCell(1, 2, "rewritten");
        // A 12 by 12 area takes in the cells set at column 9 and row 9, outside the grid.
        for (int32_t row = 0; row < 12; ++row)
            for (int32_t col = 0; col < 12; ++col)
                EXPECT_EQ(byPacked.Cell(col, row), byStrings.Cell(col, row)) << col << "," << row;
    }
}

}  // namespace
}  // namespace apx
