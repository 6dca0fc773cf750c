#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace apx {

// Item splitting (see SplitItems in model/delimited_text.h), one item at a
// time, so that a caller can stop after the items it has room for, or count
// items without making them.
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
// The first `limit` items at most: what SplitItems gives, cut after `limit`.
std::vector<std::string> SplitLeadingItems(std::string_view text, char delimiter, size_t limit);

}  // namespace apx
