#pragma once

#include <charconv>
#include <cstdint>

#include "model/cell_store.h"

namespace apx {

// Room for "u" and the number of most objects.
inline constexpr size_t kLabelBytesReserved = 6;

// Adds the object label ObjectLabel gives ("u" and the number), built in a
// buffer on the stack rather than as a string of its own.
inline void AddObjectLabel(PackedTexts& texts, int64_t object) {
    char label[24] = {'u'};
    const auto end = std::to_chars(label + 1, label + sizeof label, object).ptr;
    texts.Add(std::string_view(label, static_cast<size_t>(end - label)));
}

}  // namespace apx
