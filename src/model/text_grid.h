#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/cell_store.h"

namespace apx {

class TextGrid;

enum class LineKind { Row, Column };

// A row or a column of a grid seen as a list of texts. Item k is cell (k, row)
// of a row, cell (col, k) of a column. Any row or column number of 0 or more
// may be viewed, also one outside the grid's dimensions.
class GridLine {
public:
    GridLine(TextGrid& grid, LineKind kind, int32_t index) : grid_(grid), kind_(kind), index_(index) {}

    // ColCount for a row, RowCount for a column, as they are now.
    int32_t Count() const;
    // A row loses every stored cell, also beyond ColCount; a column only its
    // cells within RowCount.
    void Clear();
    // Clear, then add each text in order; texts beyond the count are dropped.
    // The grid is redrawn once, at the end.
    void Replace(const std::vector<std::string>& texts);
    // The same from packed texts, which keep their room for the next line;
    // or whose storage a long row takes over.
    void Replace(const PackedTexts& texts);
    void Replace(PackedTexts&& texts);

private:
    template <typename Texts>
    void ReplaceBy(Texts&& texts);
    void ClearQuietly();
    void WriteItemQuietly(int32_t k, std::string_view text);

    TextGrid& grid_;
    LineKind kind_;
    int32_t index_;
};

enum class Dimension { Columns, Rows };

// Told of every change of a grid, so that whatever draws it can follow.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Around a change of ColCount or RowCount (and of the header count that may
    // shrink with it). Neither is called when the value does not change.
    virtual void ResizeStarting(Dimension which, int32_t from, int32_t to) = 0;
    virtual void ResizeFinished(Dimension which, int32_t from, int32_t to) = 0;
    virtual void CellChanged(int32_t col, int32_t row) = 0;
    // Many cells changed at once (a row or column view was rewritten).
    virtual void CellsChanged() = 0;
};

// A grid of text cells over a cell store that does not depend on the grid's
// dimensions. The first FixedCols columns and FixedRows rows are headers.
class TextGrid {
public:
    TextGrid() = default;
    TextGrid(int32_t cols, int32_t rows, int32_t fixedCols, int32_t fixedRows);

    int32_t ColCount() const { return colCount_; }
    int32_t RowCount() const { return rowCount_; }
    int32_t FixedCols() const { return fixedCols_; }
    int32_t FixedRows() const { return fixedRows_; }
    void SetColCount(int32_t value);
    void SetRowCount(int32_t value);

    std::string_view Cell(int32_t col, int32_t row) const { return cells_.Read(col, row); }
    void SetCell(int32_t col, int32_t row, std::string_view text);
    const CellStore& Store() const { return cells_; }
    // Takes these cells in place of all its own, as one change.
    void ReplaceCells(CellStore&& cells) {
        cells_ = std::move(cells);
        ReportCellsChanged();
    }
    // Room in the store for that many rows, when a cell of each is about to be written.
    void ReserveRows(int32_t rows) { cells_.ReserveRows(static_cast<size_t>(std::max(rows, 0))); }

    GridLine RowView(int32_t row) { return GridLine(*this, LineKind::Row, row); }
    GridLine ColumnView(int32_t col) { return GridLine(*this, LineKind::Column, col); }

    // One observer at a time (the widget showing the grid); null for none.
    void SetObserver(GridObserver* observer) { observer_ = observer; }

private:
    friend class GridLine;
    void Resize(Dimension which, int32_t value);
    // Writes without telling the observer; the caller reports the batch.
    void WriteQuietly(int32_t col, int32_t row, std::string_view text) { cells_.Write(col, row, text); }
    void ClearRowQuietly(int32_t row) { cells_.ClearRow(row); }
    void AssignRowQuietly(int32_t row, const PackedTexts& texts, size_t limit) { cells_.AssignRow(row, texts, limit); }
    void AssignRowQuietly(int32_t row, PackedTexts&& texts, size_t limit) { cells_.AssignRow(row, std::move(texts), limit); }
    void ReportCellsChanged();

    int32_t colCount_ = 5;
    int32_t rowCount_ = 5;
    int32_t fixedCols_ = 1;
    int32_t fixedRows_ = 1;
    CellStore cells_;
    GridObserver* observer_ = nullptr;
};

}  // namespace apx
