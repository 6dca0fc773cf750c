/*
 * Drives the window's StringGrid views with real key events and the clipboard, and reads the
 * apx::TextGrid behind them through the inspector helpers. Cells are addressed as (column, row) in
 * the store's own numbering, so the header column and row are included and data starts at (1, 1).
 * Each test gets a fresh window that is shown, active and has StringGrid1 focused. An open cell
 * editor writes every keystroke straight into the store, and writes to the store show up in the
 * open editor. UpdateGrid resizes the table and moves the current cell back inside it.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <cctype>
#include <map>

#include "model/decision_table.h"
#include "test_dialogs.h"
#include "typed_keys.h"
#include "widget_inspector.h"

namespace {

using apx::testing::CurrentCellOf;
using apx::testing::GridOf;

class StringGridTest : public ::testing::Test {
protected:
    // Key events only reach a focused widget in an active window, so the test stops here if the
    // window never becomes active.
    void SetUp() override {
        ASSERT_TRUE(test.ShowAndWait());
        form.StringGrid1->setFocus();
    }
    apx::TextGrid& table() { return GridOf(form.StringGrid1); }
    // This is null while the grid itself holds focus, which is how the tests tell whether a cell
    // editor is open.
    QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    TestForm test;
    TForm1& form = test.form;
};

TEST_F(StringGridTest, EveryKeystrokeReachesTheCellAndProgramWritesReachTheEditor) {
    form.StringGrid1->SetCurrentCell(2, 3);
    QTest::keyClick(form.StringGrid1, Qt::Key_X);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(table().Cell(2, 3), "x");
    QTest::keyClick(Editor(), Qt::Key_Y);
    EXPECT_EQ(table().Cell(2, 3), "xy");
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    EXPECT_EQ(table().Cell(2, 3), "x");
    // The second key has no Qt key code, so the character arrives only as event text. Typed text
    // is stored as single bytes.
    QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key_Oacute, QStringLiteral("ó"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key_unknown, QStringLiteral("ł"), Qt::NoModifier);
    EXPECT_EQ(table().Cell(2, 3), "x\xF3\xB3");  // Windows-1250 in the store

    table().SetCell(2, 3, "new");
    EXPECT_EQ(Editor()->text(), "new");
    // Replacing the row writes columns 0 to 3, so the edited cell (2, 3) becomes "q" and the open
    // editor follows it.
    table().RowView(3).Replace({"u3", "p", "q", "r"});
    EXPECT_EQ(Editor()->text(), "q");

    // Tab ends the edit and leaves the grid; the text stays.
    QTest::keyClick(Editor(), Qt::Key_Tab);
    // Tab passes focus to the next widget in the tab order.
    EXPECT_EQ(QApplication::focusWidget(), form.Edit1);
    EXPECT_EQ(table().Cell(2, 3), "q");
}

// Each keystroke has already written "older" to the store. Escape must restore the text saved when
// F2 opened the editor, not the last committed text.
TEST_F(StringGridTest, EscapePutsBackTheTextTheCellHadWhenEditingBegan) {
    table().SetCell(1, 1, "old");
    form.StringGrid1->SetCurrentCell(1, 1);
    QTest::keyClick(form.StringGrid1, Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_End);
    QTest::keyClicks(Editor(), "er");
    EXPECT_EQ(table().Cell(1, 1), "older");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(table().Cell(1, 1), "old");
}

// After UpdateGrid(3, 4) the data cells span columns 1 to 4 and rows 1 to 4, so (4, 2) is valid.
// UpdateGrid(1, 4) keeps only columns 1 and 2, so the current cell moves to (2, 2) and the
// selection shrinks to that one cell. With one row left, (2, 2) moves to (2, 1).
TEST_F(StringGridTest, ShrinkingMovesTheCurrentCellInAndKeepsTheWidthsThatRemain) {
    form.UpdateGrid(3, 4);
    form.StringGrid1->SetCurrentCell(4, 2);
    form.StringGrid1->selectAll();
    form.StringGrid1->horizontalHeader()->resizeSection(0, 100);  // column 1, dragged wider

    form.UpdateGrid(1, 4);
    EXPECT_EQ(CurrentCellOf(form.StringGrid1), QPoint(2, 2));
    EXPECT_EQ(form.StringGrid1->selectionModel()->selectedIndexes(),
              QModelIndexList{form.StringGrid1->currentIndex()});
    form.UpdateGrid(1, 2);
    EXPECT_EQ(CurrentCellOf(form.StringGrid1), QPoint(2, 2));
    form.StringGrid1->SetCurrentCell(2, 2);
    form.UpdateGrid(1, 1);
    EXPECT_EQ(CurrentCellOf(form.StringGrid1), QPoint(2, 1));

    form.UpdateGrid(4, 4);
    const QHeaderView* header = form.StringGrid1->horizontalHeader();
    // Header section 0 is grid column 1, because the fixed column is the vertical header. Its
    // dragged width survives the shrink. Every other section, including the ones added back, has
    // the default width.
    EXPECT_EQ(header->sectionSize(0), 100);
    for (int section = 1; section < header->count(); ++section)
        EXPECT_EQ(header->sectionSize(section), apx::ui::StringGrid::kDefaultColWidth);
}

TEST_F(StringGridTest, HeadersComeFromTheStoreAtTheLargestTable) {
    form.UpdateGrid(apx::kMaxAttributes, apx::kMaxObjects);
    QAbstractItemModel* model = form.StringGrid1->model();
    // The model leaves out the fixed column and row, so model (7999, 100) is store cell (101,
    // 8000).
    EXPECT_EQ(model->rowCount(), 8000);
    EXPECT_EQ(model->columnCount(), 101);
    EXPECT_EQ(model->headerData(100, Qt::Horizontal).toString(), "d");
    EXPECT_EQ(model->headerData(7999, Qt::Vertical).toString(), "u8000");
    form.StringGrid1->scrollToBottom();
    table().SetCell(101, 8000, "last");
    EXPECT_EQ(model->index(7999, 100).data().toString(), "last");
    // The result tables show their column 0 as the header column, and no header row.
    GridOf(form.DolnaGrid).ColumnView(0).Replace({"0", "1"});
    EXPECT_EQ(form.DolnaGrid->model()->headerData(1, Qt::Vertical).toString(), "1");
    EXPECT_FALSE(form.DolnaGrid->horizontalHeader()->isVisible());
}

// Data cells by (column, row); a cell not named is empty.
using Cells = std::map<std::pair<int32_t, int32_t>, std::string>;

// Only cells outside the fixed rows and columns are collected, and empty ones are skipped.
// Comparing the maps therefore also proves that no other data cell holds text.
Cells DataCells(const apx::TextGrid& grid) {
    Cells cells;
    for (int32_t row = grid.FixedRows(); row < grid.RowCount(); ++row)
        for (int32_t col = grid.FixedCols(); col < grid.ColCount(); ++col)
            if (!grid.Cell(col, row).empty()) cells[{col, row}] = std::string(grid.Cell(col, row));
    return cells;
}

void Fill(apx::TextGrid& grid, const Cells& cells) {
    for (const auto& [place, text] : cells) grid.SetCell(place.first, place.second, text);
}

struct KeysCase {
    const char* name;
    Cells before;
    QPoint start;
    const char* keys;  // see TypeKeys
    Cells after;
    QPoint end;
};

void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name << ": " << c.keys; }

// Combining the fixtures runs StringGridTest's SetUp (window shown, grid focused) for every
// parameter case.
class GridKeysTest : public StringGridTest, public ::testing::WithParamInterface<KeysCase> {};

// On the table of the first display: 2 attributes and the decision, 3 objects.
TEST_P(GridKeysTest, LeaveTheseCells) {
    const KeysCase& c = GetParam();
    Fill(table(), c.before);
    form.StringGrid1->SetCurrentCell(c.start.x(), c.start.y());
    TypeKeys(c.keys);
    EXPECT_EQ(DataCells(table()), c.after);
    EXPECT_EQ(CurrentCellOf(form.StringGrid1), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridKeysTest,
    ::testing::Values(
        KeysCase{"along a row", {}, {1, 1}, "p Right y Right 0", {{{1, 1}, "p"}, {{2, 1}, "y"}, {{3, 1}, "0"}}, {3, 1}},
        KeysCase{"typing replaces", {{{1, 1}, "old"}}, {1, 1}, "n e w", {{{1, 1}, "new"}}, {1, 1}},
        KeysCase{"Enter moves down, Shift+Enter up", {}, {1, 1}, "a Enter b Enter Shift+Enter Shift+Enter",
                 {{{1, 1}, "a"}, {{1, 2}, "b"}}, {1, 1}},
        KeysCase{"Enter in the last row ends the edit there", {}, {1, 3}, "z Enter q", {{{1, 3}, "q"}}, {1, 3}},
        KeysCase{"F2 keeps the text", {{{2, 2}, "ab"}}, {2, 2}, "F2 c", {{{2, 2}, "abc"}}, {2, 2}},
        KeysCase{"Left inside the text moves the caret", {{{2, 2}, "ab"}}, {2, 2}, "F2 Left x Right Right",
                 {{{2, 2}, "axb"}}, {3, 2}},
        KeysCase{"Left at its start moves to the cell before", {{{2, 2}, "ab"}}, {2, 2}, "F2 Home Left x",
                 {{{1, 2}, "x"}, {{2, 2}, "ab"}}, {1, 2}},
        KeysCase{"Right at the end of the last column stays", {}, {3, 1}, "k Right m", {{{3, 1}, "km"}}, {3, 1}},
        KeysCase{"Up and Down move while editing", {}, {2, 2}, "u Up v Down Down w",
                 {{{2, 2}, "u"}, {{2, 1}, "v"}, {{2, 3}, "w"}}, {2, 3}},
        KeysCase{"Escape restores the text", {{{1, 1}, "old"}}, {1, 1}, "x y Escape", {{{1, 1}, "old"}}, {1, 1}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "Enter moves down,
        // Shift+Enter up" becomes "Enter_moves_down__Shift_Enter_up". The cast avoids passing a
        // negative char to std::isalnum.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(StringGridTest, DeleteEmptiesTheSelectedRangeOrTheCurrentCell) {
    Fill(table(), {{{1, 1}, "a"}, {{2, 1}, "b"}, {{3, 1}, "c"}, {{1, 2}, "d"}, {{2, 2}, "e"}, {{3, 2}, "f"}});
    form.StringGrid1->SetCurrentCell(2, 1);
    // With Shift held, Down and Right extend the selection from (2, 1) to the block of columns 2
    // to 3 and rows 1 to 2. Delete then empties "b", "c", "e" and "f" at once.
    QTest::keyClick(form.StringGrid1, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.StringGrid1, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(form.StringGrid1, Qt::Key_Delete);
    EXPECT_EQ(DataCells(table()), (Cells{{{1, 1}, "a"}, {{1, 2}, "d"}}));
    // Setting the current cell leaves a one-cell selection, so Delete empties only "d".
    form.StringGrid1->SetCurrentCell(1, 2);
    QTest::keyClick(form.StringGrid1, Qt::Key_Delete);
    EXPECT_EQ(DataCells(table()), (Cells{{{1, 1}, "a"}}));
}

TEST_F(StringGridTest, CopiedCellsPasteBackThroughTheClipboardCutAtTheEdges) {
    Fill(table(), {{{1, 1}, "a"}, {{2, 1}, "\xB3\xF3" "d\x9F"}, {{2, 2}, "x y"}});
    form.StringGrid1->SetCurrentCell(1, 1);
    QTest::keyClick(form.StringGrid1, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.StringGrid1, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keySequence(form.StringGrid1, QKeySequence::Copy);
    // Each row ends in "\n" and each cell is separated by a tab. Empty cell (1, 2) gives an empty
    // field, and stored bytes become Unicode text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tłódź\n\tx y\n"));

    // From the current cell, every cell the block covers is written, the empty one too.
    table().SetCell(2, 3, "gone");
    // The 2 by 2 block lands on columns 2 to 3 and rows 2 to 3. Its empty cell clears "gone" at
    // (2, 3).
    form.StringGrid1->SetCurrentCell(2, 2);
    QTest::keySequence(form.StringGrid1, QKeySequence::Paste);
    EXPECT_EQ(DataCells(table()), (Cells{{{1, 1}, "a"}, {{2, 1}, "\xB3\xF3" "d\x9F"}, {{2, 2}, "a"},
                                         {{3, 2}, "\xB3\xF3" "d\x9F"}, {{3, 3}, "x y"}}));
    form.StringGrid1->SetCurrentCell(3, 3);
    // Only the block's first cell fits at (3, 3), which is the last column and row; the rest is
    // dropped.
    QTest::keySequence(form.StringGrid1, QKeySequence::Paste);
    EXPECT_EQ(table().Cell(3, 3), "a");
    EXPECT_EQ(table().Cell(4, 3), "");  // beyond the last column and row nothing is stored
    EXPECT_EQ(table().Cell(3, 4), "");

    // Text from elsewhere becomes Windows-1250 as typed text does.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u20AC\t\u4E2D\r\nz"));
    form.StringGrid1->SetCurrentCell(1, 2);
    QTest::keySequence(form.StringGrid1, QKeySequence::Paste);
    EXPECT_EQ(table().Cell(1, 2), "\x80");
    EXPECT_EQ(table().Cell(2, 2), "?");
    EXPECT_EQ(table().Cell(1, 3), "z");

    // The result tables give their cells too, but take nothing.
    GridOf(form.DolnaGrid).RowView(0).Replace({"0", "u1", "u3"});
    form.DolnaGrid->setFocus();
    form.DolnaGrid->SetCurrentCell(1, 0);
    QTest::keyClick(form.DolnaGrid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keySequence(form.DolnaGrid, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("u1\tu3\n"));
    // Paste and Delete change nothing here, though Copy works on the same cells.
    QTest::keySequence(form.DolnaGrid, QKeySequence::Paste);
    QTest::keyClick(form.DolnaGrid, Qt::Key_Delete);
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(1, 0), "u1");
    EXPECT_EQ(GridOf(form.DolnaGrid).Cell(2, 0), "u3");
}

}  // namespace
