#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace apx {

// Gives each distinct text a dense number, 0, 1, 2… in order of first
// appearance; texts are equal when their bytes are. The texts are held as
// views: what they view must outlive the dictionary and stay unchanged.
class TextDictionary {
public:
    // The number of the text, a new one when the text is new.
    uint32_t Code(std::string_view text);

    uint32_t Count() const { return static_cast<uint32_t>(texts_.size()); }
    const std::vector<std::string_view>& Texts() const { return texts_; }

private:
    // A text of up to 7 bytes is its own key: its bytes and its length in the
    // top byte. A longer one is keyed by a hash with the top bit set, and its
    // bytes are compared when the keys agree.
    struct Slot {
        uint64_t key = 0;
        uint32_t codePlusOne = 0;  // 0: free
    };
    static uint64_t Key(std::string_view text);
    size_t SlotOf(uint64_t key) const { return static_cast<size_t>((key * 0x9e3779b97f4a7c15ULL) >> shift_); }
    void Grow();

    std::vector<Slot> slots_ = std::vector<Slot>(16);
    int shift_ = 60;  // 64 less the bits of a slot number
    std::vector<std::string_view> texts_;
};

}  // namespace apx
