#pragma once

#include <string>

#include "model/text_grid.h"

namespace apx {

// The decision-table file of a table: one line per object (rows 1 to
// RowCount - 1), each cell of columns 1 to ColCount - 1 followed by one blank,
// CR LF after every line; the bytes of the cells as they stand.
std::string FormatDecisionTable(const TextGrid& table);

}  // namespace apx
