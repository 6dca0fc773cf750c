#include "model/delimited_text.h"

namespace apx {

namespace {

void SkipWhitespace(std::string_view text, size_t& at) {
    while (at < text.size() && IsWhitespaceByte(text[at])) ++at;
}

// Reads a quoted item whose opening quote is at `at`; leaves `at` after the
// closing quote, or at the end when the quote is never closed.
std::string ReadQuotedItem(std::string_view text, size_t& at) {
    std::string item;
    ++at;
    while (at < text.size()) {
        if (text[at] != kQuoteChar) {
            item += text[at++];
        } else if (at + 1 < text.size() && text[at + 1] == kQuoteChar) {
            item += kQuoteChar;
            at += 2;
        } else {
            ++at;
            break;
        }
    }
    return item;
}

std::string_view ReadPlainItem(std::string_view text, size_t& at, char delimiter) {
    const size_t start = at;
    while (at < text.size() && !IsWhitespaceByte(text[at]) && text[at] != delimiter) ++at;
    return text.substr(start, at - start);
}

}  // namespace

std::vector<std::string> SplitItems(std::string_view text, char delimiter) {
    std::vector<std::string> items;
    size_t at = 0;
    SkipWhitespace(text, at);
    while (at < text.size()) {
        if (text[at] == kQuoteChar)
            items.push_back(ReadQuotedItem(text, at));
        else
            items.emplace_back(ReadPlainItem(text, at, delimiter));
        SkipWhitespace(text, at);
        if (at < text.size() && text[at] == delimiter) {
            // A delimiter at the very end still closes an (empty) last item.
            if (at + 1 == text.size()) items.emplace_back();
            ++at;
            SkipWhitespace(text, at);
        }
    }
    return items;
}

void AssignDelimited(GridLine line, std::string_view text, char delimiter) {
    line.Replace(SplitItems(text, delimiter));
}

}  // namespace apx
