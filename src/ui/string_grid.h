#pragma once

#include <QPointer>
#include <QTableView>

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
class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(TextGrid& grid, StringGridOptions options, QWidget* parent = nullptr);
    ~StringGrid() override;

    TextGrid& Grid() { return grid_; }
    const TextGrid& Grid() const { return grid_; }
    // The current cell in the grid's own coordinates (column, row).
    QPoint CurrentCell() const;
    void SetCurrentCell(int32_t col, int32_t row);

    static constexpr int kDefaultColWidth = 64;
    static constexpr int kDefaultRowHeight = 24;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    void FollowDimensions();

    TextGrid& grid_;
    TextGridModel* model_;
    CellEditorDelegate* delegate_;
};

}  // namespace apx::ui
