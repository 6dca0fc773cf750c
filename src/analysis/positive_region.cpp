#include "analysis/positive_region.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/delimited_text.h"

namespace apx {

namespace {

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

// Each text once, in collection order; of texts equal but for case, the first
// collected stays (the stable sort keeps them in the order they came). The
// empty text, from the cells right of the shorter row, is left out.
std::vector<SortKey> CollectTexts(const TextGrid& lower) {
    std::vector<SortKey> texts;
    for (int32_t column = 1; column < lower.ColCount(); ++column) {
        for (int32_t row = 0; row < 2; ++row) {
            const std::string_view text = lower.Cell(column, row);
            if (!text.empty()) texts.push_back(MakeSortKey(text));
        }
    }
    std::stable_sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end(),
                            [](const SortKey& a, const SortKey& b) { return EqualIgnoringCase(a.text, b.text); }),
                texts.end());
    return texts;
}

}  // namespace

void FillPositiveRegion(const TextGrid& lower, TextGrid& positive) {
    const std::vector<SortKey> texts = CollectTexts(lower);
    positive.SetColCount(static_cast<int32_t>(texts.size()) + 1);
    std::string commaText = std::string(kPositiveRegionLabel) + ",";
    for (size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) commaText += ',';
        commaText += texts[k].text;
    }
    AssignDelimited(positive.RowView(0), commaText);
}

}  // namespace apx
