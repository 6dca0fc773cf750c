#include "analysis/positive_region.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/decision_table.h"
#include "texts/program_texts.h"

namespace apx {

namespace {

// Label numbers up to this many times the labels' count are marked in a table;
// sparser ones are sorted.
constexpr size_t kMostNumbersPerLabel = 16;

unsigned char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// A text to sort, with its first 8 bytes, case folded, as a number that orders
// like them: most comparisons end there, without reading the text.
struct SortKey {
    uint64_t prefix;
    std::string_view text;
};

SortKey MakeSortKey(std::string_view text) {
    uint64_t prefix = 0;
    for (size_t k = 0; k < sizeof prefix; ++k) prefix = prefix << 8 | (k < text.size() ? FoldCase(text[k]) : 0);
    return {prefix, text};
}

bool operator<(const SortKey& a, const SortKey& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : LessIgnoringCase(a.text, b.text);
}

// The texts of columns 1..ColCount-1 of both rows, column by column, the
// empty ones left out.
std::vector<std::string_view> CollectTexts(const TextGrid& lower) {
    const CellStore::PackedRow rows[] = {lower.Store().ReadRow(0), lower.Store().ReadRow(1)};
    std::vector<std::string_view> texts;
    for (int32_t column = 1; column < lower.ColCount(); ++column) {
        for (const CellStore::PackedRow& row : rows) {
            const std::string_view text = row.Cell(static_cast<size_t>(column));
            if (!text.empty()) texts.push_back(text);
        }
    }
    return texts;
}

// Each text once, in collection order; of texts equal but for case, the first
// collected stays (the stable sort keeps them in the order they came).
void AddSortedTexts(const std::vector<std::string_view>& collected, PackedTexts& texts) {
    std::vector<SortKey> keys;
    keys.reserve(collected.size());
    for (const std::string_view text : collected) keys.push_back(MakeSortKey(text));
    std::stable_sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const SortKey& a, const SortKey& b) { return EqualIgnoringCase(a.text, b.text); }),
               keys.end());
    for (const SortKey& key : keys) texts.Add(key.text);
}

// The number of an object label as the lower approximation writes it: "u" and
// up to 9 digits without a leading zero; 0 for any other text.
uint32_t LabelNumber(std::string_view text) {
    constexpr size_t kMostDigits = 9;
    if (text.size() < 2 || text.size() > kMostDigits + 1 || text[0] != 'u' || text[1] == '0') return 0;
    uint32_t number = 0;
    for (const char c : text.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<uint32_t>(c - '0');
    }
    return number;
}

// When every text is such a label, and the numbers are not too sparse to mark
// each in a table, the order needs no sorting: "u" and the digits sort like
// the digits, and counting 1, 10, 100, ..., 11, 110, ..., 2, ... walks the
// numbers in that order. False, adding nothing, when the texts are not all
// such labels. Against a sort it saves a sixth of the analysis of 8,000
// objects on 100 attributes, all of them in the lower approximation.
bool AddSortedLabels(const std::vector<std::string_view>& collected, PackedTexts& texts) {
    std::vector<uint32_t> numbers;
    numbers.reserve(collected.size());
    for (const std::string_view text : collected) {
        numbers.push_back(LabelNumber(text));
        if (numbers.back() == 0) return false;
    }
    const uint32_t largest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
    if (largest > kMostNumbersPerLabel * numbers.size()) return false;
    std::vector<bool> present(size_t{largest} + 1);
    size_t distinct = 0;
    for (const uint32_t number : numbers) {
        if (!present[number]) ++distinct;
        present[number] = true;
    }

    texts.Reserve(texts.Count() + distinct, kLabelBytesReserved * (texts.Count() + distinct));
    uint64_t number = 1;
    for (uint32_t visited = 0; visited < largest; ++visited) {
        if (present[number]) AddObjectLabel(texts, static_cast<int64_t>(number));
        if (number * 10 <= largest) {
            number *= 10;
        } else {
            while (number % 10 == 9 || number + 1 > largest) number /= 10;
            ++number;
        }
    }
    return true;
}

}  // namespace

void FillPositiveRegion(const TextGrid& lower, TextGrid& positive) {
    const std::vector<std::string_view> collected = CollectTexts(lower);
    PackedTexts row;
    row.Add(kPositiveRegionLabel);
    if (!AddSortedLabels(collected, row)) AddSortedTexts(collected, row);
    positive.SetColCount(static_cast<int32_t>(row.Count()));
    positive.RowView(0).Replace(std::move(row));
}

}  // namespace apx
