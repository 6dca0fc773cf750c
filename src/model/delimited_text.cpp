#include "model/delimited_text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace apx {

namespace {

constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kTopBits = 0x8080808080808080ULL;
constexpr uint64_t kBlanks = 0x2020202020202020ULL;

// The top bit of each byte of the word that is whitespace (0x01..0x20), the
// others clear: adding to a byte's low seven bits never carries into the next.
uint64_t WhitespaceTopBits(uint64_t word) {
    const uint64_t notZero = ((word & kLowBits) + kLowBits) | word;
    const uint64_t above = ((word & kLowBits) + 0x5F5F5F5F5F5F5F5FULL) | word;  // 0x21 and up
    return notZero & ~above & kTopBits;
}

// The top bits of the word's bytes as eight bits, byte k's as bit k.
uint64_t GatherTopBits(uint64_t topBits) { return ((topBits >> 7) * 0x0102040810204080ULL) >> 56; }

// Eight bytes from `at` in the order they lie, those at or past `end` given
// by `filler`.
uint64_t LoadWord(const char* at, const char* end, uint64_t filler) {
    uint64_t bytes = filler;
    if (end - at >= static_cast<ptrdiff_t>(sizeof bytes))
        std::memcpy(&bytes, at, sizeof bytes);
    else if (at < end)
        std::memcpy(&bytes, at, static_cast<size_t>(end - at));
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    return bytes;
}

}  // namespace

uint64_t WhitespaceMask(const char* at, const char* end) {
    uint64_t mask = 0;
    for (int word = 0; word < 8; ++word, at += sizeof(uint64_t))
        mask |= GatherTopBits(WhitespaceTopBits(LoadWord(at, end, kBlanks))) << (8 * word);
    return mask;
}

uint64_t ByteMask(const char* at, const char* end, char wanted, char alsoWanted) {
    const uint64_t spread = 0x0101010101010101ULL * static_cast<unsigned char>(wanted);
    const uint64_t alsoSpread = 0x0101010101010101ULL * static_cast<unsigned char>(alsoWanted);
    // The top bit of each byte of the word that is not zero.
    const auto nonZeroBytes = [](uint64_t word) { return ((word & kLowBits) + kLowBits) | word; };
    // Past the end lies a byte that is neither.
    const auto neither = static_cast<unsigned char>((wanted ^ 1) != alsoWanted ? wanted ^ 1 : wanted ^ 2);
    const uint64_t filler = 0x0101010101010101ULL * neither;
    uint64_t mask = 0;
    for (int word = 0; word < 8; ++word, at += sizeof(uint64_t)) {
        const uint64_t bytes = LoadWord(at, end, filler);
        const uint64_t matches = ~(nonZeroBytes(bytes ^ spread) & nonZeroBytes(bytes ^ alsoSpread)) & kTopBits;
        mask |= GatherTopBits(matches) << (8 * word);
    }
    return mask;
}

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
