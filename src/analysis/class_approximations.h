#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/decision_classes.h"
#include "analysis/indiscernibility.h"

namespace apx {

// Object numbers from 1, ascending.
using ObjectSet = std::vector<int32_t>;

// The regions of one decision class X on the compared attributes.
struct ClassRegions {
    std::string decision;  // the class's text
    int64_t objects = 0;   // |X|
    ObjectSet lower;       // the indiscernibility classes inside X
    ObjectSet upper;       // the indiscernibility classes that meet X
    ObjectSet boundary;    // upper less lower

    // |lower| / |upper|; none when the upper approximation is empty.
    std::optional<double> Accuracy() const {
        if (upper.empty()) return std::nullopt;
        return static_cast<double>(lower.size()) / static_cast<double>(upper.size());
    }
};

// The approximations of every decision class, and what they add up to.
struct ClassApproximations {
    int64_t objects = 0;
    int64_t indiscernibilityClasses = 0;
    std::vector<ClassRegions> classes;  // in the order of the decisions' texts
    ObjectSet positive;                 // the union of the lower approximations
    ObjectSet boundary;                 // the union of the boundaries

    // The quality of classification: |positive| / objects (0 without objects).
    double Gamma() const {
        return objects == 0 ? 0.0 : static_cast<double>(positive.size()) / static_cast<double>(objects);
    }
};

// Every object must be in an indiscernibility class (none marked kNone).
ClassApproximations ApproximateClasses(const IndiscernibilityClasses& classes, const CodedDecisions& decisions);

}  // namespace apx
