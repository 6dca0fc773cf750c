#include "analysis/indiscernibility_classes.h"

#include <bit>
#include <functional>
#include <string_view>

#include "analysis/indiscernible.h"

namespace apx {

namespace {

uint64_t HashTexts(const TextGrid& table, const std::vector<int32_t>& columns, int32_t object) {
    uint64_t hash = 0;
    for (const int32_t column : columns) {
        const uint64_t text = std::hash<std::string_view>{}(table.Cell(column, object + 1));
        hash ^= text + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

// Open addressing from the hash of an object's texts to its class. Equal
// hashes are checked against the texts of the class's first member.
class ClassIndex {
public:
    ClassIndex(const TextGrid& table, const std::vector<int32_t>& columns, int32_t objects)
        : table_(table),
          columns_(columns),
          slots_(std::bit_ceil(2 * static_cast<size_t>(objects) + 1), kEmptySlot),
          mask_(slots_.size() - 1) {}

    int32_t ClassOf(int32_t object) {
        const uint64_t hash = HashTexts(table_, columns_, object);
        for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const int32_t id = slots_[slot];
            if (id == kEmptySlot) {
                slots_[slot] = static_cast<int32_t>(firstMember_.size());
                firstMember_.push_back(object);
                hashOf_.push_back(hash);
                return slots_[slot];
            }
            const auto at = static_cast<size_t>(id);
            if (hashOf_[at] == hash && SameTexts(table_, columns_, firstMember_[at], object)) return id;
        }
    }

    int32_t Count() const { return static_cast<int32_t>(firstMember_.size()); }

private:
    static constexpr int32_t kEmptySlot = -1;

    const TextGrid& table_;
    const std::vector<int32_t>& columns_;
    std::vector<int32_t> slots_;
    size_t mask_;
    std::vector<int32_t> firstMember_;
    std::vector<uint64_t> hashOf_;
};

}  // namespace

IndiscernibilityClasses GroupIndiscernible(const TextGrid& table, const AttributeList& attributes, int32_t objects,
                                           PhaseProgress& progress) {
    IndiscernibilityClasses classes;
    const std::vector<int32_t> columns = TickedColumns(attributes);
    classes.classOf.assign(static_cast<size_t>(objects), IndiscernibilityClasses::kNone);
    if (columns.empty()) {
        for (int32_t i = 0; i < objects; ++i) progress.ObjectDone(i);
        return classes;
    }
    ClassIndex index(table, columns, objects);
    for (int32_t i = 0; i < objects; ++i) {
        classes.classOf[static_cast<size_t>(i)] = index.ClassOf(i);
        progress.ObjectDone(i);
    }
    classes.count = index.Count();
    return classes;
}

}  // namespace apx
