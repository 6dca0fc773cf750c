#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/class_approximations.h"
#include "analysis/decision_classes.h"
#include "model/text_grid.h"

namespace apx {

enum class ReductSearch { None, Greedy, All };

struct RoughSetRequest {
    DecisionMode decisions = DecisionMode::Normalised;
    ReductSearch reducts = ReductSearch::None;
    size_t mostReducts = 1000;  // for ReductSearch::All
};

// Attribute sets as places in the compared set, ascending.
using AttributePlaces = std::vector<size_t>;

struct ReductsFound {
    AttributePlaces core;
    std::vector<AttributePlaces> reducts;  // by size, then in table order
    bool complete = false;                 // every reduct is listed
};

struct RoughSetAnalysis {
    RoughSetRequest request;
    std::vector<std::string> labels;  // the compared attributes' labels, in table order
    ClassApproximations approximations;
    std::optional<ReductsFound> reducts;  // when asked for
};

// Analyses objects 1..objects of the decision table (m attributes, the
// decision in column m + 1) on the compared attributes, given as attribute
// numbers from 1 in table order, each once; the table is not changed.
RoughSetAnalysis AnalyseRoughSets(const TextGrid& table, const std::vector<int32_t>& attributes, int32_t objects,
                                  int32_t attributeCount, const RoughSetRequest& request);

}  // namespace apx
