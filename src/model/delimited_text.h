#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/text_grid.h"

namespace apx {

inline constexpr char kQuoteChar = '"';

// Bytes 0x01..0x20 separate items; bytes 0x80..0xFF are ordinary text.
inline bool IsWhitespaceByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x01 && b <= 0x20;
}

// Bit k set when byte k of the 64 from `at` is whitespace; bytes at or past
// `end` count as whitespace. Where items begin and end can then be found
// from the bits, with no branch per byte to guess wrong at every item's end.
uint64_t WhitespaceMask(const char* at, const char* end);

// Bit k set when byte k of the 64 from `at` is `wanted` or `alsoWanted`;
// none at or past `end`.
uint64_t ByteMask(const char* at, const char* end, char wanted, char alsoWanted);

// Item splitting: a text is cut into items at runs of whitespace, at the
// delimiter and around quoted items ('"', doubled inside for a quote; an
// unclosed quote runs to the end). With a ',' delimiter "1,,0" gives "1", "",
// "0"; with ' ' a run of whitespace is one separator and no item is empty
// unless quoted. The scanner reads one item at a time, so that a caller can
// stop after the items it has room for, or count items without making them.
class ItemScanner {
public:
    ItemScanner(std::string_view text, char delimiter);
    // Reads the next item into `item`, or passes over it when `item` is null;
    // false when no item is left.
    bool Next(std::string* item);

private:
    void SkipWhitespace();
    void ReadQuoted(std::string* item);
    void ReadPlain(std::string* item);

    std::string_view text_;
    char delimiter_;
    size_t at_ = 0;
    bool emptyItemPending_ = false;  // a delimiter that is the text's last byte closes one more, empty item
};

size_t CountItems(std::string_view text, char delimiter);
// The first `limit` items at most.
std::vector<std::string> SplitLeadingItems(std::string_view text, char delimiter, size_t limit);

// Replaces the contents of a row or column by the items of the text.
void AssignDelimited(GridLine line, std::string_view text, char delimiter = ',');

}  // namespace apx
