#include "analysis/indiscernible.h"

namespace apx {

std::vector<int32_t> TickedColumns(const AttributeList& attributes) {
    std::vector<int32_t> columns;
    for (int32_t k = 0; k < attributes.Count(); ++k)
        if (attributes.IsTicked(k)) columns.push_back(k + 1);
    return columns;
}

// Reads the ticks afresh and stops at the first attribute that differs.
bool Indiscernible(const TextGrid& table, const AttributeList& attributes, int32_t i, int32_t j) {
    bool anyTicked = false;
    for (int32_t k = 0; k < attributes.Count(); ++k) {
        if (!attributes.IsTicked(k)) continue;
        anyTicked = true;
        if (table.Cell(k + 1, i + 1) != table.Cell(k + 1, j + 1)) return false;
    }
    return anyTicked;
}

}  // namespace apx
