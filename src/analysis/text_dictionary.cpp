/*
 * Maps each distinct text to a dense code with an open-addressing hash table that uses linear
 * probing. Code keys the text and probes from the slot picked by the top bits of the mixed key. It
 * stops at the slot holding a matching key, or at the first free slot, which it claims while
 * appending the text. The table doubles once it is more than half full, so a probe always meets a
 * free slot.
 */
#include "analysis/text_dictionary.h"

#include <bit>
#include <cstring>

namespace apx {

namespace {

constexpr size_t kLongestPacked = 7;
constexpr uint64_t kLongText = uint64_t{1} << 63;

bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k]) return false;
    return true;
}

}  // namespace

uint64_t TextDictionary::Key(std::string_view text) {
    if (text.size() <= kLongestPacked) {
        // Short example: "ab" puts length 2 in the top byte and the bytes of a and b in bytes 0
        // and 1. The length keeps "a" apart from "a" followed by a zero byte. A length of at most
        // 7 leaves the top bit clear, so no short key can equal a long one.
        uint64_t key = uint64_t{text.size()} << 56;
        for (size_t at = 0; at < text.size(); ++at) key |= uint64_t{static_cast<unsigned char>(text[at])} << (8 * at);
        return key;
    }
    constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
    uint64_t hash = text.size();
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        hash = std::rotl((hash ^ word) * kMultiplier, 29);
    }
    uint64_t last = 0;
    for (int shift = 0; at < text.size(); ++at, shift += 8) last |= uint64_t{static_cast<unsigned char>(text[at])} << shift;
    hash = (hash ^ last) * kMultiplier;
    // The top bit marks a long key. A key match then still needs a byte comparison, because
    // different long texts can share a hash.
    return (hash ^ (hash >> 32)) | kLongText;
}

uint32_t TextDictionary::Code(std::string_view text) {
    const uint64_t key = Key(text);
    const size_t mask = slots_.size() - 1;
    for (size_t at = SlotOf(key);; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.codePlusOne == 0) {
            const auto code = static_cast<uint32_t>(texts_.size());
            slots_[at] = {key, code + 1};
            texts_.push_back(text);
            // Growing right after the insert keeps the load at one half or below. The code just
            // returned stays valid, since Grow moves slots but not texts.
            if (2 * texts_.size() > slots_.size()) Grow();
            return code;
        }
        if (slot.key == key && ((key & kLongText) == 0 || SameBytes(texts_[slot.codePlusOne - 1], text)))
            return slot.codePlusOne - 1;
    }
}

void TextDictionary::Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    // Doubling the slot count adds one bit to a slot number, so the shift drops by one. Every used
    // slot is then placed again, because its position depends on the shift.
    --shift_;
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.codePlusOne == 0) continue;
        size_t at = SlotOf(slot.key);
        while (slots_[at].codePlusOne != 0) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace apx
