#include "analysis/indiscernibility_classes.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string>
#include <string_view>

namespace apx {

namespace {

// Spreads the bits of a hash over the whole word, so that the low bits used
// for the slot vary too.
uint64_t Mix(uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

// An object's texts in some columns as one text that two objects share exactly
// when all those texts agree: each text preceded by its length.
void BuildKey(const TextGrid& table, const int32_t* columns, size_t count, int32_t object, std::string& key) {
    key.clear();
    for (size_t k = 0; k < count; ++k) {
        const std::string_view text = table.Cell(columns[k], object + 1);
        for (size_t length = text.size();; length >>= 7) {
            key += static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0));
            if (length <= 0x7F) break;
        }
        key += text;
    }
}

// The classes after some more columns: the objects of an old class that have
// the same key there stay together. Open addressing from the hash of
// (old class, key) to the new class; each slot keeps what a match is checked
// against, with a copy of the key, so a check reads no other row of the table.
class ClassSplit {
public:
    // Sized for as many classes as objects, up to a limit: the table grows
    // with the classes, and there may be far fewer classes than objects.
    explicit ClassSplit(size_t objects)
        : slots_(std::bit_ceil(2 * std::min(objects, kMostObjectsSizedFor) + 2)), mask_(slots_.size() - 1) {}

    // Ready for a step over that many objects. The room already taken is kept,
    // but no more of it is cleared than so few objects can fill.
    void Clear(size_t objects) {
        slots_.assign(std::min(slots_.size(), std::bit_ceil(2 * objects + 2)), Slot{});
        mask_ = slots_.size() - 1;
        members_.clear();
        keys_.clear();
    }

    // The new class of an object of that old class with that key; counts the
    // object as one of its members.
    int32_t Join(int32_t oldClass, std::string_view key) {
        const uint64_t hash = Mix(std::hash<std::string_view>{}(key) + 0x9e3779b97f4a7c15ULL * uint64_t(oldClass + 1));
        for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.newClass == kEmptySlot) {
                const auto newClass = static_cast<int32_t>(members_.size());
                slot = {hash, newClass, oldClass, keys_.size(), key.size()};
                members_.push_back(1);
                keys_.append(key);
                if (2 * members_.size() > slots_.size()) Grow();
                return newClass;
            }
            if (slot.hash == hash && slot.oldClass == oldClass &&
                std::string_view(keys_).substr(slot.keyAt, slot.keySize) == key) {
                ++members_[static_cast<size_t>(slot.newClass)];
                return slot.newClass;
            }
        }
    }

    bool Alone(int32_t newClass) const { return members_[static_cast<size_t>(newClass)] == 1; }
    int32_t Count() const { return static_cast<int32_t>(members_.size()); }

private:
    static constexpr int32_t kEmptySlot = -1;
    static constexpr size_t kMostObjectsSizedFor = 1 << 16;

    struct Slot {
        uint64_t hash = 0;
        int32_t newClass = kEmptySlot;
        int32_t oldClass = 0;
        size_t keyAt = 0;
        size_t keySize = 0;
    };

    // Keeps the table at most half full.
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.newClass == kEmptySlot) continue;
            size_t at = slot.hash & mask_;
            while (slots_[at].newClass != kEmptySlot) at = (at + 1) & mask_;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t mask_;
    std::vector<int32_t> members_;  // per new class
    std::string keys_;
};

}  // namespace

IndiscernibilityClasses GroupIndiscernible(const TextGrid& table, const std::vector<int32_t>& columns, int32_t objects,
                                           PhaseProgress& progress) {
    IndiscernibilityClasses result;
    const auto n = static_cast<size_t>(objects);
    if (columns.empty()) {
        result.classOf.assign(n, IndiscernibilityClasses::kNone);
        progress.Finish();
        return result;
    }

    // The objects not yet settled, in object order. Until it is settled, an
    // object's entry holds its class after the steps so far.
    std::vector<int32_t> unsettled(n);
    for (size_t i = 0; i < n; ++i) unsettled[i] = static_cast<int32_t>(i);
    std::vector<int32_t>& classOf = result.classOf;
    classOf.assign(n, 0);
    int32_t classesOfUnsettled = 1;

    const size_t steps = GroupingSteps(columns.size());
    std::string key;
    ClassSplit split(n);
    for (size_t step = 0; step < steps && !unsettled.empty(); ++step) {
        const size_t first = step * kColumnsPerStep;
        const size_t count = step + 1 == steps ? columns.size() - first : kColumnsPerStep;
        split.Clear(unsettled.size());
        for (const int32_t object : unsettled) {
            BuildKey(table, columns.data() + first, count, object, key);
            int32_t& objectClass = classOf[static_cast<size_t>(object)];
            objectClass = split.Join(objectClass, key);
        }
        // Settled objects take the ids from 0 up, in the order they settle.
        size_t kept = 0;
        for (const int32_t object : unsettled) {
            int32_t& objectClass = classOf[static_cast<size_t>(object)];
            if (split.Alone(objectClass))
                objectClass = result.count++;
            else
                unsettled[kept++] = object;
        }
        unsettled.resize(kept);
        classesOfUnsettled = split.Count();
        progress.StepDone(static_cast<int64_t>(step));
    }
    progress.Finish();

    // What the columns could not split stays together; some class ids may go unused.
    for (const int32_t object : unsettled) classOf[static_cast<size_t>(object)] += result.count;
    if (!unsettled.empty()) result.count += classesOfUnsettled;
    return result;
}

}  // namespace apx
