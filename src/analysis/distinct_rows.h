#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/indiscernibility.h"
#include "model/text_grid.h"

namespace apx {

// The table as the reducts see it: one row per indiscernibility class of the
// compared set B (its distinct rows), weighed by its objects, with each
// attribute's texts coded as dense numbers. Whatever a subset of B tells
// apart, it tells apart whole rows, so positive regions are sums of weights.
class DistinctRows {
public:
    // A row whose objects have more than one decision.
    static constexpr int32_t kInconsistent = -1;

    // `columns` are B's columns in the table, `classes` IND(B) over objects
    // 1..n (every object in a class), `decisionOf` each object's decision class.
    DistinctRows(const TextGrid& table, const std::vector<int32_t>& columns, const IndiscernibilityClasses& classes,
                 const std::vector<int32_t>& decisionOf);

    size_t RowCount() const { return weights_.size(); }
    size_t AttributeCount() const { return valueCounts_.size(); }
    // The codes of attribute `attribute` (its place in B), row by row.
    const uint32_t* Column(size_t attribute) const { return codes_.data() + attribute * RowCount(); }
    uint32_t ValueCount(size_t attribute) const { return valueCounts_[attribute]; }
    uint32_t MostValues() const { return mostValues_; }

    int64_t Weight(uint32_t row) const { return weights_[row]; }
    // The decision class of the row's objects, or kInconsistent.
    int32_t Decision(uint32_t row) const { return decisions_[row]; }

private:
    std::vector<uint32_t> codes_;  // attribute by attribute, row by row
    std::vector<uint32_t> valueCounts_;
    uint32_t mostValues_ = 0;
    std::vector<int64_t> weights_;
    std::vector<int32_t> decisions_;
};

}  // namespace apx
