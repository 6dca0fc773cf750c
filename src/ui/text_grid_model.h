#pragma once

#include <QAbstractTableModel>

#include "model/text_grid.h"

namespace apx::ui {

// Shows a text grid to a table view without copying it: every cell is read
// from the grid's store when drawn. The header row (when FixedRows is 1) and
// the header column (when FixedCols is 1) are shown as the view's header
// sections, so they can never become current or be edited; the other cells
// are the model's items, item (r, c) being cell (c + FixedCols, r + FixedRows).
class TextGridModel : public QAbstractTableModel, private GridObserver {
    Q_OBJECT
public:
    TextGridModel(TextGrid& grid, bool editable, QObject* parent = nullptr);
    ~TextGridModel() override;

    bool HasHeaderRow() const { return grid_.FixedRows() > 0; }
    bool HasHeaderColumn() const { return grid_.FixedCols() > 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A dimension of the grid changed (after the view's rows or columns follow).
    void DimensionChanged();

private:
    void ResizeStarting(Dimension which, int32_t from, int32_t to) override;
    void ResizeFinished(Dimension which, int32_t from, int32_t to) override;
    void CellChanged(int32_t col, int32_t row) override;
    void CellsChanged() override;

    enum class PendingChange { None, Reset, InsertRows, RemoveRows, InsertColumns, RemoveColumns };

    TextGrid& grid_;
    bool editable_;
    PendingChange pending_ = PendingChange::None;
};

}  // namespace apx::ui
