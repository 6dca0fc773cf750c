#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
    std::string_view Item(int32_t k) const;
    // A row loses every stored cell, also beyond ColCount; a column only its
    // cells within RowCount.
    void Clear();
    // Writes the text (" " for an empty one) into the first empty position
    // within the count and returns it; -1, writing nothing, when none is empty.
    int32_t Add(std::string_view text);
    // Clear, then add each text in order; texts beyond the count are dropped.
    // The grid is redrawn once, at the end.
    void Replace(const std::vector<std::string>& texts);
    // The same; a row takes over the packed texts' storage.
    void Replace(PackedTexts&& texts);

private:
    void ClearQuietly();
    void WriteItemQuietly(int32_t k, std::string_view text);

    TextGrid& grid_;
    LineKind kind_;
    int32_t index_;
};

}  // namespace apx
