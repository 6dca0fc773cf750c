#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/attribute_list.h"
#include "model/text_grid.h"

namespace apx {

// The window's count limits: the positions the two count spinners can take.
inline constexpr int32_t kMinAttributes = 1;
inline constexpr int32_t kMaxAttributes = 100;
inline constexpr int32_t kMinObjects = 2;
inline constexpr int32_t kMaxObjects = 8000;

// The two counts a table is laid out for.
struct TableCounts {
    int32_t attributes = 0;
    int32_t objects = 0;
};

struct CountLimits {
    int32_t minAttributes;
    int32_t maxAttributes;
    int32_t minObjects;
    int32_t maxObjects;
};
// The ranges of the window's count spinners.
inline constexpr CountLimits kWindowLimits{kMinAttributes, kMaxAttributes, kMinObjects, kMaxObjects};
// As many objects as lines and attributes as items less one (at least one),
// as far as a grid's 32-bit dimensions reach.
inline constexpr CountLimits kNoLimits{1, std::numeric_limits<int32_t>::max() - 2, 1,
                                       std::numeric_limits<int32_t>::max() - 1};

// "a" and the attribute's number; "u" and the object's number.
std::string AttributeLabel(int64_t attribute);
std::string ObjectLabel(int64_t object);
// The object label written into a buffer of the caller's, for writing many
// labels without a string apiece; the view lasts as long as the buffer.
using LabelBuffer = std::array<char, 24>;
std::string_view ObjectLabel(int64_t object, LabelBuffer& buffer);
// Room for "u" and the number of most objects, to ten million of them: a
// row of a million labels is sized once, never grown by copying.
inline constexpr size_t kLabelBytesReserved = 8;
// Adds the object's label, built on the stack rather than as a string of its own.
inline void AddObjectLabel(PackedTexts& texts, int64_t object) {
    LabelBuffer buffer;
    texts.Add(ObjectLabel(object, buffer));
}
inline constexpr char kDecisionLabel[] = "d";

// Attributes sit in columns 1..m and the decision is always the last column.
inline int32_t DecisionColumn(int32_t attributes) { return attributes + 1; }

// Lays the decision table out for m attributes and n objects: m + 2 columns,
// n + 1 rows, the labels "a1".."am", "d" and "u1".."un", and an attribute list
// of m unticked items. No data cell is written, so values typed earlier (also
// those now out of sight) survive.
void UpdateGrid(TextGrid& table, AttributeList& attributes, int32_t m, int32_t n);

}  // namespace apx
