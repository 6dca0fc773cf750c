#pragma once

#include <QPointer>
#include <QTableView>

#include "model/cell_block.h"
#include "model/text_grid.h"

namespace apx::ui {

class TextGridModel;
class CellEditorDelegate;

// What sets the decision table apart from the result tables.
struct StringGridOptions {
    bool editable = false;       // data cells take an in-place editor
    bool columnSizing = false;   // column borders can be dragged in the header row
};

// A text grid on screen, a view over a grid that outlives it: every cell is
// read from the grid's store when drawn. Default column width 64, row height
// 24; Tab leaves the grid.
//
// It moves and edits as a spreadsheet does: typing replaces the current cell's
// text, F2 and a double click edit it keeping the text, Enter ends an edit and
// moves down (Shift+Enter up), Up and Down always move, and Left at the start
// or Right at the end of the edited text moves to the neighbouring cell.
// Ctrl+C copies the selected cells as tab-separated lines; an editable grid
// also takes Ctrl+V, pasting such lines from the selection's first cell, and
// Delete, which empties the selected cells.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(TextGrid& grid, StringGridOptions options, QWidget* parent = nullptr);
    ~StringGrid() override;

    // Makes the cell (grid coordinates: column, row) the current one.
    void SetCurrentCell(int32_t col, int32_t row);

    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    friend class CellEditorDelegate;
    friend struct WidgetInspector;  // the widget tests look at the grid and its current cell

    void FollowDimensions();
    // Moves the current cell by whole cells, ending an edit; false, and
    // nothing happens, when there is no cell that way.
    bool MoveCurrentBy(int cols, int rows);
    // The selected cells in the grid's own coordinates; the current cell when
    // nothing is selected.
    CellRange SelectedRange() const;
    void CopySelection() const;
    void PasteAtSelection();
    void EmptySelectedCells();

    TextGrid& grid_;
    TextGridModel* model_;
    CellEditorDelegate* delegate_;
    bool editable_;
};

}  // namespace apx::ui
