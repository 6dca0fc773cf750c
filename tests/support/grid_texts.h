#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/text_grid.h"

namespace apx::testing {

// The texts of a row from column `from` up to, not including, column `to`
// (the grid's column count when left out).
inline std::vector<std::string> RowTexts(const TextGrid& grid, int32_t row, int32_t from = 0, int32_t to = -1) {
    if (to < 0) to = grid.ColCount();
    std::vector<std::string> texts;
    for (int32_t col = from; col < to; ++col) texts.emplace_back(grid.Cell(col, row));
    return texts;
}

// The texts of a column within the grid's row count.
inline std::vector<std::string> ColumnTexts(const TextGrid& grid, int32_t col) {
    std::vector<std::string> texts;
    for (int32_t row = 0; row < grid.RowCount(); ++row) texts.emplace_back(grid.Cell(col, row));
    return texts;
}

// Every text within the grid's dimensions, row by row.
inline std::vector<std::string> GridTexts(const TextGrid& grid) {
    std::vector<std::string> texts;
    for (int32_t row = 0; row < grid.RowCount(); ++row) {
        std::vector<std::string> rowTexts = RowTexts(grid, row);
        texts.insert(texts.end(), rowTexts.begin(), rowTexts.end());
    }
    return texts;
}

// Every text within the grid's dimensions, one list per row.
inline std::vector<std::vector<std::string>> GridRows(const TextGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int32_t row = 0; row < grid.RowCount(); ++row) rows.push_back(RowTexts(grid, row));
    return rows;
}

}  // namespace apx::testing
