#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/analysis_progress.h"
#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx {

// The columns of the decision table that the ticked items of the list stand
// for (item k: column k + 1), in list order.
std::vector<int32_t> TickedColumns(const AttributeList& attributes);

// Whether objects i and j cannot be told apart on the ticked attributes. False
// when nothing is ticked, even for an object and itself.
bool Indiscernible(const TextGrid& table, const AttributeList& attributes, int32_t i, int32_t j);

// The objects grouped by the indiscernibility relation: two objects share a
// class exactly when they are indiscernible on the ticked attributes.
struct IndiscernibilityClasses {
    // Marks an object that is indiscernible from nothing, not even itself:
    // every object, when nothing is ticked.
    static constexpr int32_t kNone = -1;

    std::vector<int32_t> classOf;  // per object (0-based): 0..count-1, or kNone
    int32_t count = 0;
};

// Columns are taken a few at a time: an object's cells in neighbouring columns
// lie side by side (the ends of 16 cells fill one cache line), so one visit to
// its row reads them all, and 16 columns of even three values apiece tell most
// of thousands of objects apart in the first step. The last step also
// takes the columns left over, rather than a visit to every row for a few.
inline constexpr size_t kColumnsPerStep = 16;
inline size_t GroupingSteps(size_t columns) { return std::max<size_t>(1, columns / kColumnsPerStep); }

// Splits the objects 0..objects-1 into classes by their texts in the columns,
// a step of a few columns at a time; an object alone in its class is settled
// and not read again. Time linear in the cells read (at most all of them),
// memory linear in the objects and the texts of one step. No column: every
// object is indiscernible from nothing.
IndiscernibilityClasses GroupIndiscernible(const TextGrid& table, const std::vector<int32_t>& columns, int32_t objects,
                                           PhaseProgress& progress);

}  // namespace apx
