#include "model/delimited_text.h"

#include <algorithm>
#include <utility>

namespace apx {

ItemScanner::ItemScanner(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {
    SkipWhitespace();
}

bool ItemScanner::Next(std::string* item) {
    if (emptyItemPending_) {
        emptyItemPending_ = false;
        if (item) item->clear();
        return true;
    }
    if (at_ >= text_.size()) return false;
    if (text_[at_] == kQuoteChar)
        ReadQuoted(item);
    else
        ReadPlain(item);
    SkipWhitespace();
    if (at_ < text_.size() && text_[at_] == delimiter_) {
        emptyItemPending_ = at_ + 1 == text_.size();
        ++at_;
        SkipWhitespace();
    }
    return true;
}

void ItemScanner::SkipWhitespace() {
    while (at_ < text_.size() && IsWhitespaceByte(text_[at_])) ++at_;
}

// Inside quotes a doubled quote stands for one; the item ends at a single
// quote, or at the end of the text when the quote is never closed.
void ItemScanner::ReadQuoted(std::string* item) {
    if (item) item->clear();
    ++at_;
    while (at_ < text_.size()) {
        const size_t quote = text_.find(kQuoteChar, at_);
        const size_t end = quote == std::string_view::npos ? text_.size() : quote;
        if (item) item->append(text_.substr(at_, end - at_));
        at_ = end;
        if (at_ == text_.size()) return;
        if (at_ + 1 < text_.size() && text_[at_ + 1] == kQuoteChar) {
            if (item) *item += kQuoteChar;
            at_ += 2;
        } else {
            ++at_;
            return;
        }
    }
}

void ItemScanner::ReadPlain(std::string* item) {
    const size_t start = at_;
    while (at_ < text_.size() && !IsWhitespaceByte(text_[at_]) && text_[at_] != delimiter_) ++at_;
    if (item) item->assign(text_.substr(start, at_ - start));
}

size_t CountItems(std::string_view text, char delimiter) {
    size_t count = 0;
    ItemScanner scanner(text, delimiter);
    while (scanner.Next(nullptr)) ++count;
    return count;
}

std::vector<std::string> SplitLeadingItems(std::string_view text, char delimiter, size_t limit) {
    std::vector<std::string> items;
    // No item is shorter than a byte but an empty last one, so this is room
    // enough, and never more than the text itself needs.
    items.reserve(std::min(limit, text.size() + 1));
    ItemScanner scanner(text, delimiter);
    std::string item;
    while (items.size() < limit && scanner.Next(&item)) items.push_back(std::move(item));
    return items;
}

void AssignDelimited(GridLine line, std::string_view text, char delimiter) {
    // Items beyond the line's count would be dropped anyway: they are not made.
    line.Replace(SplitLeadingItems(text, delimiter, static_cast<size_t>(line.Count())));
}

}  // namespace apx
