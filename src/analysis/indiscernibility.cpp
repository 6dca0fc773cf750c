#include "analysis/indiscernibility.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace apx {

namespace {

constexpr uint64_t kHashMultiplier = 0x9e3779b97f4a7c15ULL;  // 2^64 divided by the golden ratio
// Brings the well-mixed high bits of a product down to where the next word lands.
constexpr int kHashRotation = 29;

// Spreads the bits of a hash over the whole word, so that the low bits used
// for the slot vary too (MurmurHash3's 64-bit finaliser, first half).
uint64_t Mix(uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

// Folds one text, its length included, into the hash, eight bytes at a time:
// one multiplication a word keeps the chain short, and Mix spreads the bits
// once the whole key is in.
uint64_t HashText(uint64_t hash, std::string_view text) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        hash = std::rotl((hash ^ word) * kHashMultiplier, kHashRotation);
    }
    uint64_t last = uint64_t{text.size()} << 56;
    for (int shift = 0; at < text.size(); ++at, shift += 8) last ^= uint64_t{static_cast<unsigned char>(text[at])} << shift;
    return std::rotl((hash ^ last) * kHashMultiplier, kHashRotation);
}

constexpr size_t kLookupBatch = 16;

// An object's texts in the columns of one step, as its key: the length of
// each text (7 bits a byte, the high bit set on all but a length's last
// byte), then the texts one after another. Equal keys, equal texts.
struct StepKey {
    // Up to this many columns (as many as a step takes) whose texts are
    // shorter than 128 bytes in all: each length is one byte, and the texts
    // lie one after another in the row.
    static constexpr size_t kMostNarrowColumns = 2 * kColumnsPerStep - 1;

    std::string_view Lengths() const {
        return Narrow() ? std::string_view(narrowLengths.data(), narrowColumns) : asideLengths;
    }
    bool Narrow() const { return narrowColumns != 0; }

    std::array<char, kMostNarrowColumns> narrowLengths;
    size_t narrowColumns = 0;  // 0 for a key gathered aside
    std::string_view asideLengths;
    std::string_view texts;  // in the row, or aside
};

// The columns of one step, read from the objects' rows in place.
class StepColumns {
public:
    StepColumns(const TextGrid& table, const int32_t* columns, size_t count)
        : store_(table.Store()), columns_(columns), count_(count), contiguous_(count <= StepKey::kMostNarrowColumns) {
        for (size_t k = 1; k < count; ++k) contiguous_ = contiguous_ && columns[k] == columns[0] + static_cast<int32_t>(k);
    }

    CellStore::PackedRow Row(int32_t object) const { return store_.ReadRow(object + 1); }

    // The row's key. Most rows hold the step's texts side by side, with
    // one-byte ends: the key then points into the row. Any other row's key
    // is gathered into `aside`, which must outlive the key's use.
    void Key(const CellStore::PackedRow& row, StepKey& key, std::string& aside) const {
        const unsigned char* ends;
        const char* bytes;
        if (contiguous_ && row.NarrowRun(static_cast<size_t>(columns_[0]), static_cast<size_t>(columns_[count_ - 1]), ends, bytes) &&
            ends[count_] - ends[0] < 0x80) {
            for (size_t k = 0; k < count_; ++k) key.narrowLengths[k] = static_cast<char>(ends[k + 1] - ends[k]);
            key.narrowColumns = count_;
            key.texts = std::string_view(bytes + ends[0], ends[count_] - ends[0]);
            return;
        }
        aside.clear();
        for (size_t k = 0; k < count_; ++k) AppendLength(aside, row.Cell(static_cast<size_t>(columns_[k])).size());
        const size_t lengthBytes = aside.size();
        for (size_t k = 0; k < count_; ++k) aside.append(row.Cell(static_cast<size_t>(columns_[k])));
        key.narrowColumns = 0;
        key.asideLengths = std::string_view(aside).substr(0, lengthBytes);
        key.texts = std::string_view(aside).substr(lengthBytes);
    }

    static uint64_t Hash(const StepKey& key) { return HashText(HashText(0, key.Lengths()), key.texts); }

    bool Same(const CellStore::PackedRow& a, const CellStore::PackedRow& b) const {
        for (size_t k = 0; k < count_; ++k) {
            const auto column = static_cast<size_t>(columns_[k]);
            if (a.Cell(column) != b.Cell(column)) return false;
        }
        return true;
    }

    static void AppendKey(const StepKey& key, std::string& keys) {
        keys.append(key.Lengths());
        keys.append(key.texts);
    }

    // Whether the key stored there is this one. Its lengths are read first:
    // no byte is compared past its end.
    bool Matches(const StepKey& key, const char* stored) const {
        if (key.Narrow()) {
            // One-byte lengths equal only one-byte lengths, so the texts take as many bytes.
            return std::memcmp(stored, key.narrowLengths.data(), count_) == 0 &&
                   std::memcmp(stored + count_, key.texts.data(), key.texts.size()) == 0;
        }
        const char* at = stored;
        size_t textBytes = 0;
        for (size_t k = 0; k < count_; ++k) {
            size_t length = 0;
            for (int shift = 0;; shift += 7) {
                const auto byte = static_cast<unsigned char>(*at++);
                length |= size_t{byte & 0x7Fu} << shift;
                if (byte <= 0x7F) break;
            }
            textBytes += length;
        }
        return std::string_view(stored, static_cast<size_t>(at - stored)) == key.asideLengths &&
               std::string_view(at, textBytes) == key.texts;
    }

private:
    static void AppendLength(std::string& key, size_t length) {
        for (;; length >>= 7) {
            key += static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0));
            if (length <= 0x7F) break;
        }
    }

    const CellStore& store_;
    const int32_t* columns_;
    size_t count_;
    bool contiguous_;  // the columns follow one another, few enough for a narrow key
};

// The classes after some more columns: the objects of an old class that hold
// the same texts there stay together. Open addressing from the hash of
// (old class, texts) to the new class; a match is checked against the texts
// of the first object to join.
class ClassSplit {
public:
    // Sized for as many classes as objects, up to a limit: the table grows
    // with the classes, and there may be far fewer classes than objects.
    explicit ClassSplit(size_t objects)
        : slots_(std::bit_ceil(2 * std::min(objects, kMostObjectsSizedFor) + 2)), mask_(slots_.size() - 1) {
        classes_.reserve(std::min(objects, kMostObjectsSizedFor));
    }

    // Ready for a step over that many objects. The room already taken is kept,
    // but no more of it is cleared than so few objects can fill.
    void Clear(size_t objects) {
        slots_.assign(std::min(slots_.size(), std::bit_ceil(2 * objects + 2)), Slot{});
        mask_ = slots_.size() - 1;
        classes_.clear();
        keys_.clear();
    }

    // One object on its way into a new class, with what its lookup needs.
    struct Lookup {
        CellStore::PackedRow row;
        StepKey key;
        uint32_t hash;  // the low bits pick the slot and serve as a quick check: the slot count never reaches 2^32
        int32_t oldClass;
    };

    // The lookup of an object of that old class, the `place`-th of its batch;
    // asks for its first slot.
    void Prepare(const StepColumns& columns, int32_t object, int32_t oldClass, size_t place, Lookup& lookup) {
        lookup.row = columns.Row(object);
        columns.Key(lookup.row, lookup.key, asides_[place]);
        lookup.hash = static_cast<uint32_t>(Mix(StepColumns::Hash(lookup.key) + kHashMultiplier * uint64_t(oldClass + 1)));
        lookup.oldClass = oldClass;
        __builtin_prefetch(&slots_[lookup.hash & mask_]);
    }
    // Asks for the class that the first slot names, if it may be the one.
    void PrefetchClass(const Lookup& lookup) const {
        const Slot& slot = slots_[lookup.hash & mask_];
        if (slot.newClass != kEmptySlot && slot.hash == lookup.hash) __builtin_prefetch(&classes_[Index(slot.newClass)]);
    }
    // Asks for the copy of that class's texts.
    void PrefetchTexts(const Lookup& lookup) const {
        const Slot& slot = slots_[lookup.hash & mask_];
        if (slot.newClass == kEmptySlot || slot.hash != lookup.hash) return;
        const size_t keyAt = classes_[Index(slot.newClass)].keyAt;
        if (keyAt != kNoKey) __builtin_prefetch(keys_.data() + keyAt);
    }

    // The new class of the object; counts the object as one of its members.
    int32_t Join(const StepColumns& columns, int32_t object, const Lookup& lookup) {
        for (size_t at = lookup.hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.newClass == kEmptySlot) {
                const auto newClass = static_cast<int32_t>(classes_.size());
                slot = {lookup.hash, newClass};
                classes_.push_back({kNoKey, object, lookup.oldClass, 1});
                if (2 * classes_.size() > slots_.size()) Grow();
                return newClass;
            }
            if (slot.hash != lookup.hash) continue;
            NewClass& candidate = classes_[Index(slot.newClass)];
            if (candidate.oldClass == lookup.oldClass && SameTexts(columns, candidate, lookup)) {
                ++candidate.members;
                return slot.newClass;
            }
        }
    }

    bool Alone(int32_t newClass) const { return classes_[Index(newClass)].members == 1; }
    int32_t Count() const { return static_cast<int32_t>(classes_.size()); }

private:
    static constexpr int32_t kEmptySlot = -1;
    static constexpr size_t kMostObjectsSizedFor = 1 << 16;

    struct Slot {
        uint32_t hash = 0;
        int32_t newClass = kEmptySlot;
    };

    static constexpr size_t kNoKey = SIZE_MAX;
    static size_t Index(int32_t newClass) { return static_cast<size_t>(newClass); }

    struct NewClass {
        size_t keyAt;  // where a copy of its texts starts in keys_, or kNoKey
        int32_t firstObject;
        int32_t oldClass;
        int32_t members;
    };

    // Most classes keep a single object, so the texts are copied only once a
    // second object joins; later ones are checked against the copy, which
    // lies close to the other copies rather than in some row far off.
    bool SameTexts(const StepColumns& columns, NewClass& candidate, const Lookup& lookup) {
        if (candidate.keyAt != kNoKey) return columns.Matches(lookup.key, keys_.data() + candidate.keyAt);
        if (!columns.Same(columns.Row(candidate.firstObject), lookup.row)) return false;
        candidate.keyAt = keys_.size();
        StepColumns::AppendKey(lookup.key, keys_);
        return true;
    }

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
    std::vector<NewClass> classes_;
    std::string keys_;
    // The keys of a batch's rows that hold the step's texts otherwise than
    // side by side. Kept for their room.
    std::array<std::string, kLookupBatch> asides_;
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
    ClassSplit split(n);
    for (size_t step = 0; step < steps && !unsettled.empty(); ++step) {
        const size_t first = step * kColumnsPerStep;
        const size_t count = step + 1 == steps ? columns.size() - first : kColumnsPerStep;
        const StepColumns stepColumns(table, columns.data() + first, count);
        split.Clear(unsettled.size());
        // A batch at a time, in stages: each stage asks for what the next one
        // reads (the slot, the class, the copy of its texts), so the objects of
        // a batch wait for memory together rather than one after another.
        std::array<ClassSplit::Lookup, kLookupBatch> batch;
        for (size_t k = 0; k < unsettled.size(); k += kLookupBatch) {
            const size_t size = std::min(kLookupBatch, unsettled.size() - k);
            for (size_t b = 0; b < size; ++b) {
                const int32_t object = unsettled[k + b];
                split.Prepare(stepColumns, object, classOf[static_cast<size_t>(object)], b, batch[b]);
            }
            for (size_t b = 0; b < size; ++b) split.PrefetchClass(batch[b]);
            for (size_t b = 0; b < size; ++b) split.PrefetchTexts(batch[b]);
            for (size_t b = 0; b < size; ++b) {
                const int32_t object = unsettled[k + b];
                classOf[static_cast<size_t>(object)] = split.Join(stepColumns, object, batch[b]);
            }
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
