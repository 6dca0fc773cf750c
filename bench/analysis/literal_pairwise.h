#pragma once

#include <cstdint>

#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx::bench {

// The pairwise method the fast analysis replaces, less its event pumps: an
// n x n matrix filled by comparing every ordered pair, then one scan of a
// matrix row per object for the lower approximations and two for the upper.
// The baseline the benchmark measures the fast analysis against.
void RunPairwiseApproximations(TextGrid& table, const AttributeList& attributes, TextGrid& lower, TextGrid& upper,
                               int32_t n, int32_t m);

}  // namespace apx::bench
