/*
 * Adapts a TextGrid to Qt's flat table model. Items are the non-fixed cells, read and written
 * through the grid with Windows-1250 conversion, and header sections come from row 0 and column 0.
 * For its lifetime the model is the grid's observer and turns the grid's resize and cell
 * notifications into Qt's begin and end calls and change signals. Each ResizeStarting must be
 * followed by its ResizeFinished, because the pending change kept between them chooses the
 * matching end call.
 */
#include "ui/text_grid_model.h"

#include <algorithm>
#include <utility>

#include "ui/application_shell.h"

namespace apx::ui {

TextGridModel::TextGridModel(TextGrid& grid, bool editable, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), editable_(editable) {
    grid_.SetObserver(this);
}

// Detaches from the grid so it holds no pointer to a destroyed model.
TextGridModel::~TextGridModel() { grid_.SetObserver(nullptr); }

int TextGridModel::rowCount(const QModelIndex& parent) const {
    // Fixed rows are not items: 5 rows with FixedRows 1 give 4 item rows, and a valid parent has
    // no children.
    return parent.isValid() ? 0 : grid_.RowCount() - grid_.FixedRows();
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.ColCount() - grid_.FixedCols();
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return FromCp1250(grid_.Cell(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
        default:
            return {};
    }
}

bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Other roles and a read-only model are refused, so a result table cannot be changed through
    // the view.
    if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
    grid_.SetCell(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows(), ToCp1250(value.toString()));
    return true;
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    if (role != Qt::DisplayRole) return {};
    // Section s is the header cell (s + FixedCols, 0), or (0, s + FixedRows) vertically; with no
    // such header there is no text.
    if (orientation == Qt::Horizontal)
        return HasHeaderRow() ? FromCp1250(grid_.Cell(section + grid_.FixedCols(), 0)) : QVariant();
    return HasHeaderColumn() ? FromCp1250(grid_.Cell(0, section + grid_.FixedRows())) : QVariant();
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid()) flags |= Qt::ItemIsEditable;
    return flags;
}

// Rows and columns are added and removed at the end only, so the view keeps
// the sizes of those that remain (widths the user dragged included) and gives
// new ones the default size. A change of the header count redraws it all.
void TextGridModel::ResizeStarting(Dimension which, int32_t from, int32_t to) {
    const int32_t headers = which == Dimension::Columns ? grid_.FixedCols() : grid_.FixedRows();
    // When the new count leaves no items, a full reset is begun instead; for example, columns
    // going from 4 to 1 with one fixed column.
    if (to <= headers) {
        pending_ = PendingChange::Reset;
        beginResetModel();
        return;
    }
    // With one fixed column, going from 3 to 6 gives items 2 to 4; going from 6 to 3 removes the
    // same range.
    const int first = std::min(from, to) - headers;
    const int last = std::max(from, to) - headers - 1;
    if (which == Dimension::Rows) {
        pending_ = to > from ? PendingChange::InsertRows : PendingChange::RemoveRows;
        to > from ? beginInsertRows({}, first, last) : beginRemoveRows({}, first, last);
    } else {
        pending_ = to > from ? PendingChange::InsertColumns : PendingChange::RemoveColumns;
        to > from ? beginInsertColumns({}, first, last) : beginRemoveColumns({}, first, last);
    }
}

void TextGridModel::ResizeFinished(Dimension, int32_t, int32_t) {
    // pending_ is reset before the end call, so a finish with no start makes no end call, while
    // DimensionChanged is sent either way.
    switch (std::exchange(pending_, PendingChange::None)) {
        case PendingChange::Reset: endResetModel(); break;
        case PendingChange::InsertRows: endInsertRows(); break;
        case PendingChange::RemoveRows: endRemoveRows(); break;
        case PendingChange::InsertColumns: endInsertColumns(); break;
        case PendingChange::RemoveColumns: endRemoveColumns(); break;
        case PendingChange::None: break;
    }
    emit DimensionChanged();
}

void TextGridModel::CellChanged(int32_t col, int32_t row) {
    const int32_t itemRow = row - grid_.FixedRows();
    const int32_t itemCol = col - grid_.FixedCols();
    // Cells beyond the counts, such as leftovers outside the column count, have no item or section
    // to signal.
    if (row >= grid_.RowCount() || col >= grid_.ColCount()) return;
    // A negative item row means the header row; the corner cell, negative both ways, has no
    // section.
    if (itemRow < 0) {
        if (itemCol >= 0) emit headerDataChanged(Qt::Horizontal, itemCol, itemCol);
    } else if (itemCol < 0) {
        emit headerDataChanged(Qt::Vertical, itemRow, itemRow);
    } else {
        const QModelIndex cell = index(itemRow, itemCol);
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}

// Nothing is emitted for a dimension that has no items, since an empty range would give invalid
// indexes.
void TextGridModel::CellsChanged() {
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

}  // namespace apx::ui
