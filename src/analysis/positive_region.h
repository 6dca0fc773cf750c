#pragma once

#include "model/text_grid.h"

namespace apx {

// Fills the one-row positive-region table from the lower approximation table as
// it stands: the texts of its columns 1..ColCount-1 (row 0, then row 1, column
// by column), each once regardless of case, sorted without regard to case in
// plain character order (u1, u10, u11, u2, ...), the empty text left out. Row 0
// becomes kPositiveRegionLabel ("Poz") and those texts; the column count, one more than their number.
void FillPositiveRegion(const TextGrid& lower, TextGrid& positive);

}  // namespace apx
