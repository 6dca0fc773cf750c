#pragma once

#include <cstdint>
#include <string>

#include "model/text_grid.h"

namespace apx {

inline constexpr char kLineEnd[] = "\r\n";

// Appends the cells of columns 1 to ColCount - 1 of a row, each followed by
// one blank, and the line end: a line of the table file and of the report.
void AppendRowLine(std::string& out, const TextGrid& grid, int32_t row);
// The bytes AppendRowLine adds, so that a whole file can be sized at once.
size_t RowLineSize(const TextGrid& grid, int32_t row);

}  // namespace apx
