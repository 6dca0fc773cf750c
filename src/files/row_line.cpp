/*
 * Writes a grid row as one line, column 0 left out, and tells its byte count beforehand.
 */
#include "files/row_line.h"

namespace apx {

void AppendRowLine(std::string& out, const TextGrid& grid, int32_t row) {
    for (int32_t c = 1; c < grid.ColCount(); ++c) {
        out += grid.Cell(c, row);
        out += ' ';
    }
    out += kLineEnd;
}

size_t RowLineSize(const TextGrid& grid, int32_t row) {
    // sizeof also counts the array's closing NUL.
    size_t size = sizeof kLineEnd - 1;
    for (int32_t c = 1; c < grid.ColCount(); ++c) size += grid.Cell(c, row).size() + 1;
    return size;
}

}  // namespace apx
