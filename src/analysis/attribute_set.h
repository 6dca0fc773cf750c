#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace apx {

// A set of attributes of the compared set, by their places 0..universe-1 in
// it: a bitset of as many 64-bit words as the universe needs, so any number of
// attributes is fine, and a set of up to 64 of them is one word.
class AttributeSet {
public:
    AttributeSet() = default;
    explicit AttributeSet(size_t universe) : words_((universe + kWordBits - 1) / kWordBits) {}

    void Add(size_t member) { words_[member / kWordBits] |= Bit(member); }
    bool Contains(size_t member) const { return (words_[member / kWordBits] & Bit(member)) != 0; }

    size_t Count() const {
        size_t count = 0;
        for (const uint64_t word : words_) count += static_cast<size_t>(std::popcount(word));
        return count;
    }
    bool Intersects(const AttributeSet& other) const {
        for (size_t k = 0; k < words_.size(); ++k)
            if ((words_[k] & other.words_[k]) != 0) return true;
        return false;
    }
    bool IsSubsetOf(const AttributeSet& other) const {
        for (size_t k = 0; k < words_.size(); ++k)
            if ((words_[k] & ~other.words_[k]) != 0) return false;
        return true;
    }
    void IntersectWith(const AttributeSet& other) {
        for (size_t k = 0; k < words_.size(); ++k) words_[k] &= other.words_[k];
    }
    void UniteWith(const AttributeSet& other) {
        for (size_t k = 0; k < words_.size(); ++k) words_[k] |= other.words_[k];
    }
    // The one member the two sets share, or none when they share none or several.
    std::optional<size_t> OnlySharedMember(const AttributeSet& other) const {
        std::optional<size_t> shared;
        for (size_t k = 0; k < words_.size(); ++k) {
            const uint64_t common = words_[k] & other.words_[k];
            if (common == 0) continue;
            if (shared || (common & (common - 1)) != 0) return std::nullopt;
            shared = k * kWordBits + static_cast<size_t>(std::countr_zero(common));
        }
        return shared;
    }

    // The members in ascending order.
    std::vector<size_t> Members() const {
        std::vector<size_t> members;
        for (size_t k = 0; k < words_.size(); ++k)
            for (uint64_t word = words_[k]; word != 0; word &= word - 1)
                members.push_back(k * kWordBits + static_cast<size_t>(std::countr_zero(word)));
        return members;
    }

    // Fewer members first; among sets of one size, the one whose ascending
    // list of members is smaller at the first place where the lists differ.
    friend bool Precedes(const AttributeSet& a, const AttributeSet& b) {
        const size_t countA = a.Count();
        const size_t countB = b.Count();
        if (countA != countB) return countA < countB;
        // The lowest member of the two that is in one set only decides.
        for (size_t k = 0; k < a.words_.size(); ++k) {
            const uint64_t differ = a.words_[k] ^ b.words_[k];
            if (differ != 0) return (a.words_[k] & (differ & -differ)) != 0;
        }
        return false;
    }

    bool operator==(const AttributeSet& other) const = default;

    size_t Hash() const {
        uint64_t hash = 0;
        for (const uint64_t word : words_) hash = std::rotl((hash ^ word) * 0x9e3779b97f4a7c15ULL, 31);
        return static_cast<size_t>(hash);
    }

private:
    static constexpr size_t kWordBits = 64;
    static uint64_t Bit(size_t member) { return uint64_t{1} << (member % kWordBits); }

    std::vector<uint64_t> words_;
};

struct AttributeSetHash {
    size_t operator()(const AttributeSet& set) const { return set.Hash(); }
};

}  // namespace apx
