#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/text_grid.h"

namespace apx {

// A rectangle of cell texts, row by row, as spreadsheets exchange it through
// the clipboard: one line per row, cells separated by tabs.
using CellBlock = std::vector<std::vector<std::string>>;

// Every row ends with "\n". A cell holding a tab, a line end or a leading
// quote is put in quotes, a quote inside doubled, so that it reads back whole.
std::string FormatTabSeparated(const CellBlock& block);
// Lines end at "\r\n", "\n" or "\r"; nothing after the last line end makes no
// row, and an empty line makes a row of one empty cell. A cell that starts
// with a quote runs to its closing quote ("" inside stands for one), line ends
// included; whatever follows the closing quote up to the next tab is kept,
// and a quote never closed is plain text.
CellBlock ParseTabSeparated(std::string_view text);

// Cells (firstCol, firstRow) to (lastCol, lastRow), corners included.
struct CellRange {
    int32_t firstCol;
    int32_t firstRow;
    int32_t lastCol;
    int32_t lastRow;
    bool Empty() const { return lastCol < firstCol || lastRow < firstRow; }
};

CellBlock ReadBlock(const TextGrid& grid, const CellRange& range);
// Every cell of the range gets the empty text, one by one as typing would.
void ClearRange(TextGrid& grid, const CellRange& range);
// Writes the block with its first cell at (col, row), cell by cell as typing
// would; what falls beyond the grid's last column or row is dropped. Gives the
// cells the block covered within the grid.
CellRange WriteBlock(TextGrid& grid, int32_t col, int32_t row, const CellBlock& block);

}  // namespace apx
