/*
 * Empties the result tables down to their labels, then runs three phases on one progress bar:
 * grouping, normalising the decisions, and filling the two approximations. Each phase starts at
 * the previous one's End, so grouping covers 0 to n * n, the lower fill the next n ticks and the
 * upper fill the last n. The positive region is filled last.
 */
#include "analysis/analysis_run.h"

#include <algorithm>

#include "analysis/approximations.h"
#include "analysis/decision_normalisation.h"
#include "analysis/indiscernibility.h"
#include "analysis/positive_region.h"
#include "model/delimited_text.h"
#include "texts/program_texts.h"

namespace apx {

namespace {

// Every stored cell right of the label column goes, also beyond ColCount.
void ResetApproximationTable(TextGrid& grid) {
    for (int32_t row = 0; row < grid.RowCount(); ++row) grid.RowView(row).Clear();
    // After the clear, column 0 gets the labels "0" and "1" back, one in each row.
    AssignDelimited(grid.ColumnView(0), "0,1");
}

void ResetResultTables(const ResultGrids& results) {
    ResetApproximationTable(results.lower);
    ResetApproximationTable(results.upper);
    AssignDelimited(results.positive.ColumnView(0), kPositiveRegionLabel);
}

}  // namespace

void RunAnalysis(TextGrid& table, const AttributeList& attributes, const ResultGrids& results, int32_t objects,
                 int32_t attributeCount, AnalysisProgress& progress) {
    // A negative count is treated as no objects, so the maximum n * n + 2n is never negative.
    objects = std::max(objects, 0);
    ResetResultTables(results);
    const int64_t n = objects;
    progress.SetMaximum(n * n + 2 * n);
    progress.SetPosition(0);

    // Stands for comparing every object with every object: n * n ticks.
    const std::vector<int32_t> columns = TickedColumns(attributes);
    PhaseProgress grouping(progress, 0, n * n, static_cast<int64_t>(GroupingSteps(columns.size())));
    const IndiscernibilityClasses classes = GroupIndiscernible(table, columns, objects, grouping);
    const std::vector<uint8_t> decisions = NormaliseDecisionColumn(table, attributeCount, objects);
    const ClassifiedObjects classified{classes, decisions};

    PhaseProgress lowerPhase(progress, grouping.End(), n, n);
    FillLowerApproximation(results.lower, classified, lowerPhase);
    PhaseProgress upperPhase(progress, lowerPhase.End(), n, n);
    FillUpperApproximation(results.upper, classified, upperPhase);

    // This reads the lower table, so it must come after FillLowerApproximation.
    FillPositiveRegion(results.lower, results.positive);
}

}  // namespace apx
