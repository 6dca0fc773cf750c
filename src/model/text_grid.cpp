/*
 * TextGrid keeps its column, row and header counts apart from the cell store, so resizing only
 * changes the counts and tells the observer before and after. A single cell write tells the
 * observer only when the text really changes. GridLine views write through the quiet helpers and
 * then report one CellsChanged for the whole batch.
 */
#include "model/text_grid.h"

#include <algorithm>
#include <utility>

namespace apx {

// At least one column and one row; the headers are held below the count. For example, cols 0 with
// fixedCols 3 gives one column and no header column.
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
    // This return is checked before the clamp, and the one below after it. With count 1, a value
    // of 0 becomes 1, matches, and tells the observer nothing.
    if (value == count) return;
    value = std::max(value, 1);
    const int32_t from = count;
    if (value == from) return;
    if (observer_) observer_->ResizeStarting(which, from, value);
    // At least one non-header line is kept: shrinking to 1 with 1 header leaves 0 headers.
    if (value <= headers) headers = value - 1;
    count = value;
    if (observer_) observer_->ResizeFinished(which, from, value);
}

void TextGrid::SetCell(int32_t col, int32_t row, std::string_view text) {
    // An equal text leaves both the store and the observer untouched.
    if (Cell(col, row) == text) return;
    cells_.Write(col, row, text);
    if (observer_) observer_->CellChanged(col, row);
}

void TextGrid::ReportCellsChanged() {
    if (observer_) observer_->CellsChanged();
}

int32_t GridLine::Count() const { return kind_ == LineKind::Row ? grid_.ColCount() : grid_.RowCount(); }

void GridLine::Clear() {
    ClearQuietly();
    grid_.ReportCellsChanged();
}

void GridLine::Replace(const std::vector<std::string>& texts) {
    const size_t count = std::min(texts.size(), static_cast<size_t>(Count()));
    PackedTexts packed;
    size_t bytes = 0;
    // Each text counts at least one byte, so "" and "ab" reserve 3 bytes for 2 texts.
    for (size_t k = 0; k < count; ++k) bytes += std::max<size_t>(texts[k].size(), 1);
    packed.Reserve(count, bytes);
    for (size_t k = 0; k < count; ++k) packed.Add(texts[k]);
    Replace(std::move(packed));
}

// After the clear every position within the count is empty, so the k-th text
// lands in position k: no need to search for the first empty one each time.
template <typename Texts>
void GridLine::ReplaceBy(Texts&& texts) {
    const auto count = static_cast<size_t>(Count());
    if (kind_ == LineKind::Row) {
        // The row path hands the texts straight to the store, moved when the caller gave an
        // rvalue.
        grid_.AssignRowQuietly(index_, std::forward<Texts>(texts), count);
    } else {
        ClearQuietly();
        for (size_t k = 0; k < texts.Count() && k < count; ++k) WriteItemQuietly(static_cast<int32_t>(k), texts.Item(k));
    }
    grid_.ReportCellsChanged();
}

void GridLine::Replace(const PackedTexts& texts) { ReplaceBy(texts); }
void GridLine::Replace(PackedTexts&& texts) { ReplaceBy(std::move(texts)); }

void GridLine::ClearQuietly() {
    if (kind_ == LineKind::Row) {
        grid_.ClearRowQuietly(index_);
        return;
    }
    // Only positions below RowCount are emptied; cells of this column stored further down stay.
    for (int32_t k = Count() - 1; k >= 0; --k) grid_.WriteQuietly(index_, k, {});
}

void GridLine::WriteItemQuietly(int32_t k, std::string_view text) {
    if (kind_ == LineKind::Row)
        grid_.WriteQuietly(k, index_, text);
    else
        grid_.WriteQuietly(index_, k, text);
}

}  // namespace apx
