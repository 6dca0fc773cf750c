#pragma once

#include <string>

#include "model/text_grid.h"

namespace apx {

// The approximation report: 15 lines, each ending in CR LF, with the headings
// in Windows-1250 and, under them, row 0 (class 0) and row 1 (class 1) of the
// lower and upper approximation tables and row 0 of the positive-region table,
// each as its cells from column 1 to ColCount - 1 followed by one blank.
std::string FormatApproximationReport(const TextGrid& lower, const TextGrid& upper, const TextGrid& positive);

}  // namespace apx
