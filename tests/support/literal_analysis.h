#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/analysis_run.h"
#include "analysis/decision_normalisation.h"
#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx::testing {

// The text a decision cell is rewritten with: "0" or "1".
inline std::string_view NormalisedDecision(std::string_view decision) { return DecisionText(DecisionClass(decision)); }

// The analysis done the plain way, to check the fast one against and to time
// it by: an n x n matrix of pairwise comparisons, then a scan of matrix rows
// per object.
void RunLiteralAnalysis(TextGrid& table, const AttributeList& attributes, const ResultGrids& results, int32_t n,
                        int32_t m);

}  // namespace apx::testing
