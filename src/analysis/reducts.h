#pragma once

#include <cstddef>
#include <vector>

#include "analysis/attribute_set.h"
#include "analysis/partition_refinement.h"

namespace apx {

// Attribute sets are places in the compared set B; a reduct is a minimal
// R ⊆ B with |POS(R)| = |POS(B)|.

// The attributes a of B with |POS(B − {a})| < |POS(B)|.
AttributeSet FindCore(PartitionRefiner& refiner);

// From the core, adds the attribute that most enlarges the positive region
// (the first in table order on a tie) until it is that of B; then drops, in
// table order, each attribute that the positive region does without.
AttributeSet FindGreedyReduct(PartitionRefiner& refiner, const AttributeSet& core);

struct ReductList {
    std::vector<AttributeSet> reducts;  // by size, then by their attributes in table order
    bool complete = false;              // the list holds every reduct
};

// Every reduct, or the first `most` of them in the list's order when there
// are more. The search also stops, the list incomplete, when its candidate
// sets outnumber 20,000, as they come to on tables with millions of reducts.
ReductList FindAllReducts(PartitionRefiner& refiner, size_t most);

}  // namespace apx
