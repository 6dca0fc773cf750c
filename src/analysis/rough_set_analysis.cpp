/*
 * Runs the rough-set toolkit on a decision table. It groups the objects into classes of rows that
 * are equal on the compared attributes, codes each object's decision, and approximates each
 * decision class from those groups. Only when reducts are asked for does it build a partition
 * refiner over the distinct rows and find the core, followed by either one greedy reduct or the
 * list of all reducts. The grouping and the decision coding are each computed once and shared by
 * the approximations and the reduct search.
 */
#include "analysis/rough_set_analysis.h"

#include <algorithm>

#include "analysis/distinct_rows.h"
#include "analysis/indiscernibility.h"
#include "analysis/partition_refinement.h"
#include "analysis/reducts.h"

namespace apx {

namespace {

IndiscernibilityClasses GroupObjects(const TextGrid& table, const std::vector<int32_t>& columns, int32_t objects) {
    // With no attributes compared, every object is indiscernible from every other. Zero objects
    // give zero classes rather than one empty class.
    if (columns.empty()) {
        // Nothing compared: all objects are one class.
        IndiscernibilityClasses all;
        all.classOf.assign(static_cast<size_t>(objects), 0);
        all.count = objects > 0 ? 1 : 0;
        return all;
    }
    NoProgress noProgress;
    PhaseProgress progress(noProgress, 0, 1, static_cast<int64_t>(GroupingSteps(columns.size())));
    return GroupIndiscernible(table, columns, objects, progress);
}

ReductsFound FindReducts(const TextGrid& table, const std::vector<int32_t>& columns,
                         const IndiscernibilityClasses& classes, const CodedDecisions& decisions,
                         const RoughSetRequest& request) {
    const DistinctRows rows(table, columns, classes, decisions.classOf);
    PartitionRefiner refiner(rows);
    const AttributeSet core = FindCore(refiner);
    ReductsFound found;
    found.core = core.Members();
    // The core is always filled in first because the greedy search starts from it. A greedy result
    // is a one-element list, and complete keeps its default of false.
    if (request.reducts == ReductSearch::Greedy) {
        found.reducts.push_back(FindGreedyReduct(refiner, core).Members());
        return found;
    }
    const ReductList all = FindAllReducts(refiner, request.mostReducts);
    for (const AttributeSet& reduct : all.reducts) found.reducts.push_back(reduct.Members());
    found.complete = all.complete;
    return found;
}

}  // namespace

RoughSetAnalysis AnalyseRoughSets(const TextGrid& table, const std::vector<int32_t>& attributes, int32_t objects,
                                  int32_t attributeCount, const RoughSetRequest& request) {
    // A negative object count is treated as no objects, so the class vectors are never sized from
    // a negative number.
    objects = std::max(objects, 0);
    RoughSetAnalysis analysis;
    analysis.request = request;
    for (const int32_t attribute : attributes) analysis.labels.emplace_back(table.Cell(attribute, 0));
    const IndiscernibilityClasses classes = GroupObjects(table, attributes, objects);
    const CodedDecisions decisions = CodeDecisions(table, attributeCount, objects, request.decisions);
    analysis.approximations = ApproximateClasses(classes, decisions);
    if (request.reducts != ReductSearch::None)
        analysis.reducts = FindReducts(table, attributes, classes, decisions, request);
    return analysis;
}

}  // namespace apx
