/*
 * Splits classes of distinct rows by attribute codes and weighs how many objects land in pure
 * classes. A RowPartition keeps its open classes side by side in members, with ends marking where
 * each one stops. Its positive field sums the weight of parts whose tally was pure; a part that is
 * neither open nor pure is dropped. Refine splits every open class by one attribute and reuses
 * refined_ by a swap. SettledBy checks one or two attributes without splitting, and
 * PositiveWithEach weighs every single attribute in one pass over the open classes.
 */
#include "analysis/partition_refinement.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace apx {

// buckets_ has a slot for any code of any attribute, and firstDecisions_ is at least as large as
// both, so CanPair admits pairs whose combined codes fit.
PartitionRefiner::PartitionRefiner(const DistinctRows& rows)
    : rows_(rows),
      buckets_(std::max<size_t>(rows.MostValues(), 1)),
      firstDecisions_(std::max<size_t>(buckets_.size(), rows.RowCount())) {
    Tally all;
    for (uint32_t row = 0; row < rows.RowCount(); ++row) {
        // Each row weighs its object count, which is at least 1, so a tally holding members never
        // weighs 0.
        whole_.members.push_back({row, rows.Decision(row), static_cast<uint32_t>(rows.Weight(row))});
        all.Add(whole_.members.back());
    }
    if (all.Pure()) whole_.positive = all.weight;
    // A table that is pure but not open has no open class left, so its members are dropped.
    if (all.Open())
        whole_.ends.push_back(static_cast<uint32_t>(whole_.members.size()));
    else
        whole_.members.clear();

    uint32_t tallies = 0;
    for (size_t attribute = 0; attribute < rows.AttributeCount(); ++attribute) {
        // Each attribute's values get a run of tally indices. For value counts 3 and 5,
        // firstTally_ is 0 and 3, so codes (2, 4) map to tallies 2 and 7.
        firstTally_.push_back(tallies);
        tallies += rows.ValueCount(attribute);
    }
    tallies_.resize(tallies);
    const size_t cells = rows.RowCount() * rows.AttributeCount();
    const auto fill = [&](auto& tallyOf) {
        tallyOf.resize(cells);
        for (size_t attribute = 0; attribute < rows.AttributeCount(); ++attribute) {
            const uint32_t* codes = rows.Column(attribute);
            for (size_t row = 0; row < rows.RowCount(); ++row)
                tallyOf[row * rows.AttributeCount() + attribute] =
                    static_cast<std::remove_reference_t<decltype(tallyOf[0])>>(firstTally_[attribute] + codes[row]);
        }
    };
    // Up to 65536 tallies have indices 0..65535, which fit in 16 bits and halve the table that
    // WeighEach reads.
    if (tallies <= UINT16_MAX + 1u)
        fill(narrowTallyOf_);
    else
        fill(wideTallyOf_);
}

void PartitionRefiner::Gather(std::span<const ClassMember> members, const uint32_t* codes, uint32_t values) {
    touched_.clear();
    // When codes are fewer than members, scanning every code costs no more than the members
    // already did, and touched_ comes out in code order.
    if (values <= members.size()) {
        // Few codes for the rows: every code is looked at afterwards anyway,
        // so nothing needs to note which were met.
        for (const ClassMember& member : members) {
            Bucket& bucket = buckets_[codes[member.row]];
            bucket.tally.Add(member);
            ++bucket.count;
        }
        for (uint32_t code = 0; code < values; ++code)
            if (buckets_[code].count != 0) touched_.push_back(code);
        return;
    }
    for (const ClassMember& member : members) {
        const uint32_t code = codes[member.row];
        Bucket& bucket = buckets_[code];
        if (bucket.count == 0) touched_.push_back(code);
        bucket.tally.Add(member);
        ++bucket.count;
    }
}

void PartitionRefiner::Refine(RowPartition& partition, size_t attribute) {
    RefineInto(partition, attribute, refined_);
    std::swap(partition, refined_);
}

void PartitionRefiner::RefineInto(const RowPartition& partition, size_t attribute, RowPartition& refined) {
    const uint32_t* codes = rows_.Column(attribute);
    const uint32_t values = rows_.ValueCount(attribute);
    // No part can outgrow its class, so the old size bounds the members placed. The vector is cut
    // to what was placed at the end.
    refined.members.resize(partition.members.size());
    refined.ends.clear();
    // Parts closed by earlier attributes stay counted.
    refined.positive = partition.positive;
    uint32_t placed = 0;
    for (size_t k = 0; k < partition.OpenClassCount(); ++k) {
        const std::span<const ClassMember> members = partition.OpenClass(k);
        Gather(members, codes, values);
        if (touched_.size() == 1) {
            // Not split: the class stays open as it is.
            std::copy(members.begin(), members.end(), refined.members.begin() + placed);
            placed += static_cast<uint32_t>(members.size());
            refined.ends.push_back(placed);
            // Buckets must be empty again before the next class gathers into them.
            buckets_[touched_.front()] = Bucket{};
            continue;
        }
        // Each open part gets a run of places, in the order of its code.
        for (const uint32_t code : touched_) {
            Bucket& bucket = buckets_[code];
            if (bucket.tally.Open()) {
                bucket.next = placed;
                placed += bucket.count;
                refined.ends.push_back(placed);
            } else if (bucket.tally.Pure()) {
                refined.positive += bucket.tally.weight;
            }
        }
        // Second pass: each member goes to the next place in its part's run, keeping the class's
        // member order within the part.
        for (const ClassMember& member : members) {
            Bucket& bucket = buckets_[codes[member.row]];
            if (bucket.tally.Open()) refined.members[bucket.next++] = member;
        }
        for (const uint32_t code : touched_) buckets_[code] = Bucket{};
    }
    refined.members.resize(placed);
}

bool PartitionRefiner::CanPair(size_t first, size_t second) const {
    // The two codes combine as first * secondValues + second, which is below the product. For 4
    // and 6 values, (3, 5) gives 23, under 24.
    return uint64_t{rows_.ValueCount(first)} * rows_.ValueCount(second) <= firstDecisions_.size();
}

bool PartitionRefiner::SettledBy(const RowPartition& partition, std::span<const size_t> attributes) {
    const uint32_t* codes = rows_.Column(attributes.front());
    if (attributes.size() == 1)
        return SettledByCodes(partition, [&](uint32_t row) { return codes[row]; });
    const uint32_t* secondCodes = rows_.Column(attributes.back());
    const uint32_t secondValues = rows_.ValueCount(attributes.back());
    // Only the first and last attributes of the span are read.
    return SettledByCodes(partition, [&](uint32_t row) { return codes[row] * secondValues + secondCodes[row]; });
}

template <typename CodeOf>
bool PartitionRefiner::SettledByCodes(const RowPartition& partition, CodeOf codeOf) {
    for (size_t k = 0; k < partition.OpenClassCount(); ++k) {
        // Each class gets a fresh visit number, so entries left by earlier classes read as unmet
        // without clearing the array for every class.
        if (++visit_ == 0) {
            // The numbers went round: entries of old classes could pass for new ones.
            std::fill(firstDecisions_.begin(), firstDecisions_.end(), FirstDecision{});
            visit_ = 1;
        }
        for (const ClassMember& member : partition.OpenClass(k)) {
            // Two members of one class sharing a combined code but having different decisions mean
            // the attributes leave that class inconsistent.
            FirstDecision& first = firstDecisions_[codeOf(member.row)];
            if (first.visit != visit_)
                first = {visit_, member.decision};
            else if (first.decision != member.decision)
                return false;
        }
    }
    return true;
}

void PartitionRefiner::RefineBy(RowPartition& partition, std::span<const size_t> attributes) {
    for (const size_t attribute : attributes) {
        // Settled is checked before each attribute, so the attributes after it are not read.
        if (partition.Settled()) return;
        Refine(partition, attribute);
    }
}

const std::vector<int64_t>& PartitionRefiner::PositiveWithEach(const RowPartition& partition) {
    positiveWithEach_.assign(rows_.AttributeCount(), partition.positive);
    // Only one tally table was filled; an empty wide one means the narrow one serves.
    if (wideTallyOf_.empty())
        WeighEach(partition, narrowTallyOf_);
    else
        WeighEach(partition, wideTallyOf_);
    return positiveWithEach_;
}

template <typename TallyNumber>
void PartitionRefiner::WeighEach(const RowPartition& partition, const std::vector<TallyNumber>& tallyOf) {
    // How far ahead a row's tallies are asked for: members visit rows in no order.
    constexpr size_t kPrefetchDistance = 4;
    const size_t attributes = rows_.AttributeCount();
    const auto rowTallies = [&](uint32_t row) { return tallyOf.data() + size_t{row} * attributes; };
    uint32_t begin = 0;
    // Each end closes one open class. Its members add to one tally per attribute, namely the tally
    // of their code for that attribute.
    for (const uint32_t end : partition.ends) {
        for (uint32_t at = begin; at < end; ++at) {
            // The bound is the members' size, not the class end, so prefetches run on into the
            // next class.
            if (at + kPrefetchDistance < partition.members.size())
                __builtin_prefetch(rowTallies(partition.members[at + kPrefetchDistance].row));
            const ClassMember member = partition.members[at];
            const TallyNumber* tallies = rowTallies(member.row);
            for (size_t attribute = 0; attribute < attributes; ++attribute) tallies_[tallies[attribute]].Add(member);
        }
        // The tallies met are taken once and emptied: found again through the
        // class's rows, or, for a class of more rows than tallies, all looked at.
        if (size_t{end - begin} * attributes > tallies_.size()) {
            for (size_t attribute = 0; attribute < attributes; ++attribute) {
                const uint32_t first = firstTally_[attribute];
                for (uint32_t code = 0; code < rows_.ValueCount(attribute); ++code) {
                    Tally& tally = tallies_[first + code];
                    if (tally.Pure()) positiveWithEach_[attribute] += tally.weight;
                    tally = Tally{};
                }
            }
        } else {
            for (uint32_t at = begin; at < end; ++at) {
                const TallyNumber* tallies = rowTallies(partition.members[at].row);
                for (size_t attribute = 0; attribute < attributes; ++attribute) {
                    Tally& tally = tallies_[tallies[attribute]];
                    // A tally already taken through an earlier row of the same class has weight 0
                    // and is skipped, so no weight counts twice.
                    if (tally.weight == 0) continue;
                    if (tally.Pure()) positiveWithEach_[attribute] += tally.weight;
                    tally = Tally{};
                }
            }
        }
        begin = end;
    }
}

}  // namespace apx
