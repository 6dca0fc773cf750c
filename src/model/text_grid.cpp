#include "model/text_grid.h"

#include <algorithm>

namespace apx {

TextGrid::TextGrid(int32_t cols, int32_t rows, int32_t fixedCols, int32_t fixedRows)
    : colCount_(std::max(cols, 1)),
      rowCount_(std::max(rows, 1)),
      fixedCols_(std::clamp(fixedCols, 0, colCount_ - 1)),
      fixedRows_(std::clamp(fixedRows, 0, rowCount_ - 1)) {}

void TextGrid::SetColCount(int32_t value) { Resize(Dimension::Columns, value); }
void TextGrid::SetRowCount(int32_t value) { Resize(Dimension::Rows, value); }

// The cell store is never touched: cells that fall outside stay stored and show
// again when the grid grows back over them.
void TextGrid::Resize(Dimension which, int32_t value) {
    int32_t& count = which == Dimension::Columns ? colCount_ : rowCount_;
    int32_t& headers = which == Dimension::Columns ? fixedCols_ : fixedRows_;
    if (value == count) return;
    value = std::max(value, 1);
    const int32_t from = count;
    if (value == from) return;
    if (observer_) observer_->ResizeStarting(which, from, value);
    if (value <= headers) headers = value - 1;
    count = value;
    if (observer_) observer_->ResizeFinished(which, from, value);
}

void TextGrid::SetCell(int32_t col, int32_t row, std::string_view text) {
    if (Cell(col, row) == text) return;
    cells_.Write(col, row, text);
    if (observer_) observer_->CellChanged(col, row);
}

void TextGrid::ReportCellsChanged() {
    if (observer_) observer_->CellsChanged();
}

}  // namespace apx
