#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/grid_line.h"

namespace apx {

inline constexpr char kQuoteChar = '"';

// Bytes 0x01..0x20 separate items; bytes 0x80..0xFF are ordinary text.
inline bool IsWhitespaceByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x01 && b <= 0x20;
}

// Cuts a text into items at runs of whitespace, at the delimiter and around
// quoted items ('"', doubled inside for a quote; an unclosed quote runs to the
// end). With a ',' delimiter "1,,0" gives "1", "", "0"; with ' ' a run of
// whitespace is one separator and no item is empty unless quoted.
std::vector<std::string> SplitItems(std::string_view text, char delimiter = ',');

// Replaces the contents of a row or column by the items of the text.
void AssignDelimited(GridLine line, std::string_view text, char delimiter = ',');

}  // namespace apx
