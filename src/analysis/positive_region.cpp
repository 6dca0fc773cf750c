#include "analysis/positive_region.h"

#include <algorithm>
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

// Each text once, in collection order; of texts equal but for case, the first
// collected stays (the stable sort keeps them in the order they came). The
// empty text, from the cells right of the shorter row, is left out.
std::vector<std::string_view> CollectTexts(const TextGrid& lower) {
    std::vector<std::string_view> texts;
    for (int32_t column = 1; column < lower.ColCount(); ++column) {
        for (int32_t row = 0; row < 2; ++row) {
            const std::string& text = lower.Cell(column, row);
            if (!text.empty()) texts.emplace_back(text);
        }
    }
    std::stable_sort(texts.begin(), texts.end(), LessIgnoringCase);
    texts.erase(std::unique(texts.begin(), texts.end(), EqualIgnoringCase), texts.end());
    return texts;
}

}  // namespace

void FillPositiveRegion(const TextGrid& lower, TextGrid& positive) {
    const std::vector<std::string_view> texts = CollectTexts(lower);
    positive.SetColCount(static_cast<int32_t>(texts.size()) + 1);
    std::string commaText = std::string(kPositiveRegionLabel) + ",";
    for (size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) commaText += ',';
        commaText += texts[k];
    }
    AssignDelimited(positive.RowView(0), commaText);
}

}  // namespace apx
