#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/text_grid.h"

namespace apx {

// The decision class, 0 or 1, that a decision text stands for: the parity of
// the integer it reads as. Accepted: leading blanks (0x20 only), an optional
// sign, then decimal digits within the 32-bit range, or "$", "x", "X", "0x",
// "0X" and at most 8 significant hexadecimal digits (32-bit two's complement,
// "-" negating). Anything else, trailing blanks included, reads as 0. A
// negative odd value is odd too, so it lands in class 1.
int DecisionClass(std::string_view decision);

// The text a decision of that class is written as.
inline std::string_view DecisionText(int decisionClass) { return decisionClass == 1 ? "1" : "0"; }

// Rewrites the decisions of objects 1..objects (the last column, m + 1, for m
// attributes) as "0" or "1" and returns each object's class, object 1 first.
std::vector<uint8_t> NormaliseDecisionColumn(TextGrid& table, int32_t attributes, int32_t objects);

}  // namespace apx
