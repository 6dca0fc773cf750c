#pragma once

#include <cstdint>

#include "model/cell_store.h"
#include "model/decision_table.h"

namespace apx {

// Room for "u" and the number of most objects.
inline constexpr size_t kLabelBytesReserved = 6;

// Adds the object's label, built on the stack rather than as a string of its own.
inline void AddObjectLabel(PackedTexts& texts, int64_t object) {
    LabelBuffer buffer;
    texts.Add(ObjectLabel(object, buffer));
}

}  // namespace apx
