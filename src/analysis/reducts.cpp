#include "analysis/reducts.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace apx {

namespace {

// Judges the attributes in table order: an attribute is needed when, without
// it, the attributes judged needed before it and all those after it fall
// short of POS(B). `outside` is IND of those of the other attributes that
// count (all, or only those judged needed, see `dropAtOnce`). Halving the
// attributes lets each half be judged on a partition refined by the other
// half once, rather than refining by all the others for each attribute.
void JudgeNeeded(PartitionRefiner& refiner, RowPartition outside, std::span<const size_t> attributes, bool dropAtOnce,
                 AttributeSet& needed) {
    if (attributes.empty() || outside.Settled()) return;  // what is outside does without them
    if (attributes.size() == 1) {
        needed.Add(attributes.front());
        return;
    }
    const std::span<const size_t> front = attributes.first(attributes.size() / 2);
    const std::span<const size_t> back = attributes.subspan(front.size());
    RowPartition withBack = outside;
    refiner.RefineBy(withBack, back);
    JudgeNeeded(refiner, std::move(withBack), front, dropAtOnce, needed);
    for (const size_t attribute : front)
        if (!dropAtOnce || needed.Contains(attribute)) refiner.Refine(outside, attribute);
    JudgeNeeded(refiner, std::move(outside), back, dropAtOnce, needed);
}

}  // namespace

AttributeSet FindCore(PartitionRefiner& refiner) {
    const size_t attributes = refiner.Rows().AttributeCount();
    std::vector<size_t> all(attributes);
    for (size_t a = 0; a < attributes; ++a) all[a] = a;
    AttributeSet core(attributes);
    // Each attribute judged against all the others.
    JudgeNeeded(refiner, refiner.Whole(), all, false, core);
    return core;
}

AttributeSet FindGreedyReduct(PartitionRefiner& refiner, const AttributeSet& core) {
    const size_t attributes = refiner.Rows().AttributeCount();
    AttributeSet reduct = core;
    RowPartition partition = refiner.Whole();
    refiner.RefineBy(partition, core.Members());
    while (!partition.Settled()) {
        const std::vector<int64_t>& positiveWith = refiner.PositiveWithEach(partition);
        size_t best = attributes;
        for (size_t a = 0; a < attributes; ++a)
            if (!reduct.Contains(a) && (best == attributes || positiveWith[a] > positiveWith[best])) best = a;
        reduct.Add(best);
        refiner.Refine(partition, best);
    }
    // Each attribute judged against what is left of the others.
    AttributeSet needed(attributes);
    JudgeNeeded(refiner, refiner.Whole(), reduct.Members(), true, needed);
    return needed;
}

namespace {

// At most this many clauses are taken from one failing candidate: enough to
// cut many candidates at once, few enough to keep the clause list short.
constexpr size_t kClausesPerFailure = 8;

// The search stops when there are more candidates than this: on tables whose
// reducts run into millions, the candidates of a size below theirs can too.
constexpr size_t kMostCandidates = 20'000;

// The attributes on which two rows differ.
AttributeSet Difference(const DistinctRows& rows, uint32_t a, uint32_t b) {
    AttributeSet differ(rows.AttributeCount());
    for (size_t attribute = 0; attribute < rows.AttributeCount(); ++attribute)
        if (rows.Column(attribute)[a] != rows.Column(attribute)[b]) differ.Add(attribute);
    return differ;
}

// Clauses of the discernibility function that a candidate leaves unmet, one
// per open class of its partition (up to a few): the attributes that tell a
// row with a single decision from the conflicting row of its class closest to
// it. Any set keeping the positive region must hold one attribute of each.
std::vector<AttributeSet> UnmetClauses(const DistinctRows& rows, const RowPartition& partition) {
    std::vector<AttributeSet> clauses;
    for (size_t k = 0; k < partition.OpenClassCount() && clauses.size() < kClausesPerFailure; ++k) {
        const std::span<const ClassMember> members = partition.OpenClass(k);
        // An open class holds a row with one decision, and a row in conflict with it.
        const ClassMember& certain = *std::find_if(members.begin(), members.end(), [](const ClassMember& member) {
            return member.decision != DistinctRows::kInconsistent;
        });
        uint32_t closest = certain.row;
        size_t fewest = std::numeric_limits<size_t>::max();
        for (const ClassMember& member : members) {
            if (member.decision == certain.decision) continue;
            size_t differing = 0;
            for (size_t a = 0; a < rows.AttributeCount() && differing < fewest; ++a)
                differing += rows.Column(a)[member.row] != rows.Column(a)[certain.row];
            if (differing < fewest) {
                fewest = differing;
                closest = member.row;
            }
        }
        clauses.push_back(Difference(rows, certain.row, closest));
    }
    return clauses;
}

// The minimal transversals of a growing list of clauses (sets meeting every
// clause, none of whose proper subsets does), kept up to date one new clause
// at a time.
class MinimalTransversals {
public:
    explicit MinimalTransversals(size_t attributes) : candidates_{AttributeSet(attributes)} {}

    bool Empty() const { return candidates_.empty(); }
    size_t Count() const { return candidates_.size(); }

    // The first candidate by size, then by attributes in table order.
    const AttributeSet& First() {
        if (!sorted_) {
            std::sort(candidates_.begin(), candidates_.end(), [](const AttributeSet& a, const AttributeSet& b) {
                return Precedes(b, a);
            });
            sorted_ = true;
        }
        return candidates_.back();
    }
    void RemoveFirst() { candidates_.pop_back(); }

    // A new clause, met by no candidate that Remove has taken out. Every
    // candidate that misses it gives way to its minimal extensions by one
    // attribute of the clause.
    void AddClause(const AttributeSet& clause) {
        for (const AttributeSet& known : clauses_)
            if (known.IsSubsetOf(clause)) return;  // it asks nothing new
        std::erase_if(clauses_, [&](const AttributeSet& known) { return clause.IsSubsetOf(known); });

        std::vector<AttributeSet> next;
        std::vector<AttributeSet> missing;
        for (AttributeSet& candidate : candidates_)
            (candidate.Intersects(clause) ? next : missing).push_back(std::move(candidate));
        std::unordered_set<AttributeSet, AttributeSetHash> extended;
        for (const AttributeSet& candidate : missing) {
            const std::optional<AttributeSet> spoiling = SpoilingChoices(candidate);
            if (!spoiling) continue;
            for (const size_t choice : clause.Members()) {
                if (spoiling->Contains(choice)) continue;
                AttributeSet extension = candidate;
                extension.Add(choice);
                if (extended.insert(extension).second) next.push_back(std::move(extension));
            }
        }
        clauses_.push_back(clause);
        candidates_ = std::move(next);
        sorted_ = false;
    }

private:
    // The attributes whose addition leaves the candidate no longer minimal.
    // A set is minimal when each member is the only one to meet some clause
    // (its own clauses); a new attribute takes that away from a member when
    // it lies in all of the member's own clauses. None is left to add when a
    // member has lost its own clauses to the new clause: they held it.
    std::optional<AttributeSet> SpoilingChoices(const AttributeSet& candidate) const {
        const std::vector<size_t> members = candidate.Members();
        std::vector<std::optional<AttributeSet>> sharedByOwn(members.size());
        for (const AttributeSet& known : clauses_) {
            const std::optional<size_t> member = known.OnlySharedMember(candidate);
            if (!member) continue;
            auto& shared = sharedByOwn[static_cast<size_t>(std::lower_bound(members.begin(), members.end(), *member) - members.begin())];
            if (shared)
                shared->IntersectWith(known);
            else
                shared = known;
        }
        AttributeSet spoiling = candidate;  // never chosen anyway: the candidate misses the clause
        for (const std::optional<AttributeSet>& shared : sharedByOwn) {
            if (!shared) return std::nullopt;
            spoiling.UniteWith(*shared);
        }
        return spoiling;
    }

    std::vector<AttributeSet> clauses_;
    std::vector<AttributeSet> candidates_;  // once sorted, the first last
    bool sorted_ = true;
};

// The partitions of the prefixes of the candidate checked last: candidates
// come in table order, so the next one mostly starts the same way.
class PrefixPartitions {
public:
    explicit PrefixPartitions(PartitionRefiner& refiner) : refiner_(refiner), partitions_{refiner.Whole()} {}

    // IND of the attributes (in table order), refined until settled.
    const RowPartition& Of(std::span<const size_t> attributes) {
        size_t depth = 0;  // of the prefix shared with the last call
        while (depth < prefix_.size() && depth < attributes.size() && prefix_[depth] == attributes[depth]) ++depth;
        prefix_.resize(depth);
        for (; depth < attributes.size() && !partitions_[depth].Settled(); ++depth) {
            if (partitions_.size() == depth + 1) partitions_.emplace_back();  // else its memory is reused
            refiner_.RefineInto(partitions_[depth], attributes[depth], partitions_[depth + 1]);
            prefix_.push_back(attributes[depth]);
        }
        return partitions_[depth];
    }

private:
    PartitionRefiner& refiner_;
    std::vector<size_t> prefix_;            // the attributes refined by, in order
    std::vector<RowPartition> partitions_;  // IND of the empty prefix, then of each longer one
};

}  // namespace

// The discernibility function is never built: the clauses are found as the
// candidates need them. The candidates are the minimal transversals of the
// clauses found so far; the first one is checked against the distinct rows,
// and either keeps the positive region (a reduct: it meets every clause there
// is, and no smaller set meets those found) or leaves clauses unmet, which join
// the list. When every candidate is a reduct, they are all the reducts there
// are. Candidates are checked in the list's order and only grow, so the
// reducts come out in that order, and a search cut short has listed the
// first ones.
ReductList FindAllReducts(PartitionRefiner& refiner, size_t most) {
    const DistinctRows& rows = refiner.Rows();
    MinimalTransversals transversals(rows.AttributeCount());
    PrefixPartitions prefixes(refiner);
    ReductList list;
    while (!transversals.Empty()) {
        const AttributeSet candidate = transversals.First();
        const std::vector<size_t> members = candidate.Members();
        // The last attribute, or the last two when their codes pair up, is
        // only tried on the partition of the others: most candidates checked
        // are reducts, and need no partition of their own.
        const std::span<const size_t> all(members);
        const bool pair = all.size() >= 2 && refiner.CanPair(all.end()[-2], all.back());
        const std::span<const size_t> last = all.last(std::min<size_t>(all.size(), pair ? 2 : 1));
        const RowPartition& before = prefixes.Of(all.first(all.size() - last.size()));
        if (!before.Settled() && (last.empty() || !refiner.SettledBy(before, last))) {
            RowPartition partition = before;
            refiner.RefineBy(partition, last);
            for (const AttributeSet& clause : UnmetClauses(rows, partition)) transversals.AddClause(clause);
            if (transversals.Count() > kMostCandidates) return list;
            continue;
        }
        if (list.reducts.size() == most) return list;
        list.reducts.push_back(candidate);
        transversals.RemoveFirst();
    }
    list.complete = true;
    return list;
}

}  // namespace apx
