#pragma once

#include <cstdint>

#include "analysis/analysis_progress.h"
#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx {

// The three result tables: lower and upper approximations (rows 0 and 1 for
// decision classes 0 and 1, label column 0) and the one-row positive region.
struct ResultGrids {
    TextGrid& lower;
    TextGrid& upper;
    TextGrid& positive;
};

// The three result tables as the window lays them out: two rows and a label
// column for each approximation, a single row for the positive region.
struct ResultTables {
    TextGrid lower{5, 2, 1, 0};
    TextGrid upper{5, 2, 1, 0};
    TextGrid positive{5, 1, 1, 0};

    ResultGrids Grids() { return {lower, upper, positive}; }
};

// Runs the analysis of objects 1..objects of the decision table, with the
// decision in column attributeCount + 1, on the attributes ticked in the list
// (the caller has checked that one is): empties the result tables down to their
// labels, groups the objects that the ticked attributes cannot tell apart,
// rewrites every decision as "0" or "1", fills the lower and upper
// approximations and then the positive region. Progress runs from 0 to
// objects^2 + 2 * objects.
void RunAnalysis(TextGrid& table, const AttributeList& attributes, const ResultGrids& results, int32_t objects,
                 int32_t attributeCount, AnalysisProgress& progress);

}  // namespace apx
