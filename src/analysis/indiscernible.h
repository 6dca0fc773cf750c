#pragma once

#include <cstdint>
#include <vector>

#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx {

// The columns of the decision table that the ticked items of the list stand
// for (item k: column k + 1), in list order.
std::vector<int32_t> TickedColumns(const AttributeList& attributes);

// Whether objects i and j cannot be told apart on the ticked attributes. False
// when nothing is ticked, even for an object and itself.
bool Indiscernible(const TextGrid& table, const AttributeList& attributes, int32_t i, int32_t j);

}  // namespace apx
