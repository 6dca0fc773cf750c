#pragma once

#include <cstdint>
#include <vector>

#include "analysis/phase_progress.h"
#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx {

// The objects grouped by the indiscernibility relation: two objects share a
// class exactly when they are indiscernible on the ticked attributes.
struct IndiscernibilityClasses {
    // Marks an object that is indiscernible from nothing, not even itself:
    // every object, when nothing is ticked.
    static constexpr int32_t kNone = -1;

    std::vector<int32_t> classOf;  // per object (0-based), numbered from 0 in order of first member
    int32_t count = 0;
};

// One pass over the ticked cells of objects 0..objects-1: time linear in the
// cells read, memory linear in the objects. Reports each object as done.
IndiscernibilityClasses GroupIndiscernible(const TextGrid& table, const AttributeList& attributes, int32_t objects,
                                           PhaseProgress& progress);

}  // namespace apx
