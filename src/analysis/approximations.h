#pragma once

#include <cstdint>
#include <vector>

#include "analysis/analysis_progress.h"
#include "analysis/indiscernibility.h"
#include "model/text_grid.h"

namespace apx {

// What the approximation phases know of the objects: their indiscernibility
// classes and their decision classes (0 or 1), object 1 first.
struct ClassifiedObjects {
    const IndiscernibilityClasses& classes;
    const std::vector<uint8_t>& decisions;
};

// Both fill a table whose rows 0 and 1 (classes 0 and 1) hold nothing right of
// their label column, object by object: entries "u" and the object's number in
// increasing order; the column count grows by 10 whenever a row's entries reach
// its last column, and ends one more than the longer row.

// An object is in the lower approximation of its decision class when every
// object indiscernible from it has the same decision.
void FillLowerApproximation(TextGrid& lower, const ClassifiedObjects& objects, PhaseProgress& progress);

// An object is in the upper approximation of its own class, and of the other
// class too when something indiscernible from it has the other decision.
void FillUpperApproximation(TextGrid& upper, const ClassifiedObjects& objects, PhaseProgress& progress);

}  // namespace apx
