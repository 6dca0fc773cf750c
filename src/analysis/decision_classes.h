#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/text_grid.h"

namespace apx {

// How decisions make classes: normalised to "0" and "1" as "Policz" does
// (always these two classes, also when one is empty), or every distinct
// decision text a class of its own, the texts unchanged.
enum class DecisionMode { Normalised, Texts };

// The decision classes of a table's objects.
struct CodedDecisions {
    std::vector<std::string> texts;  // per class: "0", "1", or the texts in order of first appearance
    std::vector<int32_t> classOf;    // per object (0-based): the place of its class in `texts`
};

// Reads the decisions of objects 1..objects (the last column, m + 1, for m
// attributes) without changing the table.
CodedDecisions CodeDecisions(const TextGrid& table, int32_t attributes, int32_t objects, DecisionMode mode);

}  // namespace apx
