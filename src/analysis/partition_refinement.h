#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/distinct_rows.h"

namespace apx {

// A distinct row as a member of a class: its decision and weight travel with
// it, so that a pass over a class reads them in order rather than from afar.
struct ClassMember {
    uint32_t row;
    int32_t decision;  // the row's decision class, or DistinctRows::kInconsistent
    uint32_t weight;
};

// The classes of IND(S) over the distinct rows, for a set S that grows one
// attribute at a time, kept only while they matter to the positive region. A
// class is settled, and dropped, once its rows all have one decision (it is
// then part of POS(S) and stays so however S grows) or none of its rows has a
// single decision (it can never be). The classes left are open.
struct RowPartition {
    std::vector<ClassMember> members;  // the open classes, one after another
    std::vector<uint32_t> ends;        // where each open class ends in `members`
    int64_t positive = 0;              // |POS(S)|

    // POS(S) = POS(B): nothing is left open.
    bool Settled() const { return ends.empty(); }
    size_t OpenClassCount() const { return ends.size(); }
    std::span<const ClassMember> OpenClass(size_t k) const {
        const uint32_t begin = k == 0 ? 0 : ends[k - 1];
        return {members.data() + begin, ends[k] - begin};
    }
};

// Refines partitions of one table's distinct rows: each class is split by the
// codes of one attribute, by counting, in time linear in its rows.
class PartitionRefiner {
public:
    explicit PartitionRefiner(const DistinctRows& rows);

    const DistinctRows& Rows() const { return rows_; }
    // IND(∅): all rows in one class.
    const RowPartition& Whole() const { return whole_; }
    void Refine(RowPartition& partition, size_t attribute);
    // The same, leaving the partition as it is and the result in `refined`.
    void RefineInto(const RowPartition& partition, size_t attribute, RowPartition& refined);
    // Whether refining by the attributes would settle the partition, that is
    // |POS(S ∪ attributes)| = |POS(B)|; it stops at the first class left open.
    // One attribute, or two that CanPair: their codes are then read as pairs,
    // and the partition refined by the first is never built.
    bool SettledBy(const RowPartition& partition, std::span<const size_t> attributes);
    bool CanPair(size_t first, size_t second) const;
    // Refines by each attribute in turn, stopping once settled.
    void RefineBy(RowPartition& partition, std::span<const size_t> attributes);
    // |POS(S ∪ {a})| for every attribute a of B, the partition's S unchanged:
    // one pass over the classes weighs them all.
    const std::vector<int64_t>& PositiveWithEach(const RowPartition& partition);

private:
    // The decisions of some rows of a class range from `least` to `most`:
    // the rows lie inside one decision class when the two are equal and not
    // kInconsistent, and may still come to when `most` is a decision.
    struct DecisionRange {
        int32_t least = INT32_MAX;
        int32_t most = INT32_MIN;

        void Add(int32_t decision) {
            least = std::min(least, decision);
            most = std::max(most, decision);
        }
        bool Pure() const { return least == most && least >= 0; }
        bool Open() const { return most >= 0 && !Pure(); }
    };
    // What some rows of a class add up to.
    struct Tally : DecisionRange {
        int64_t weight = 0;  // 0: no row yet

        void Add(const ClassMember& member) {
            DecisionRange::Add(member.decision);
            weight += member.weight;
        }
    };
    // The rows of a class that share one code.
    struct Bucket {
        Tally tally;
        uint32_t count = 0;
        uint32_t next = 0;  // where its next row goes
    };

    // Sums the members of one class into the buckets of their codes, and
    // lists the codes met in `touched_`.
    void Gather(std::span<const ClassMember> members, const uint32_t* codes, uint32_t values);
    // PositiveWithEach over row-by-row tally numbers of that type.
    template <typename TallyNumber>
    void WeighEach(const RowPartition& partition, const std::vector<TallyNumber>& tallyOf);
    // SettledBy for the codes given row by row by `codeOf`.
    template <typename CodeOf>
    bool SettledByCodes(const RowPartition& partition, CodeOf codeOf);

    const DistinctRows& rows_;
    RowPartition whole_;
    std::vector<Bucket> buckets_;  // per code; all empty between two calls
    // The decision of the first row of the class numbered `visit` met with a
    // code: the part of that code stays open when a row of another decision
    // comes (one of the two is then a single decision). Numbering the classes
    // spares emptying the entries after each.
    struct FirstDecision {
        uint32_t visit = 0;
        int32_t decision = 0;
    };
    // Per code or pair of codes, for SettledBy. As many as there are rows (or
    // codes of an attribute, when more), which takes in the pairs of most
    // attributes of few values.
    std::vector<FirstDecision> firstDecisions_;
    uint32_t visit_ = 0;  // the number of the class SettledBy looked at last
    std::vector<uint32_t> touched_;
    RowPartition refined_;  // the result of Refine, swapped in; kept for its memory
    std::vector<uint32_t> firstTally_;  // per attribute, where its tallies start in `tallies_`
    std::vector<Tally> tallies_;        // per attribute and code; all empty between two calls
    // Row by row, the tally of each attribute's code: what PositiveWithEach
    // reads of a row lies together, in 16 bits when there are few tallies.
    std::vector<uint16_t> narrowTallyOf_;
    std::vector<uint32_t> wideTallyOf_;
    std::vector<int64_t> positiveWithEach_;
};

}  // namespace apx
