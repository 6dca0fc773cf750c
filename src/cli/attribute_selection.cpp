#include "cli/attribute_selection.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "cli/cli_options.h"
#include "model/decision_table.h"
#include "model/delimited_text.h"

namespace apx::cli {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhitespaceByte(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhitespaceByte(text.back())) text.remove_suffix(1);
    return text;
}

// "3" or "a3".
int64_t AttributeNumber(std::string_view text, std::string_view item) {
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == 'a') digits.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number < 1)
        throw UsageError("niepoprawny atrybut na liście --attributes: " + std::string(item));
    return number;
}

}  // namespace

AttributeSelection AttributeSelection::Parse(std::string_view list) {
    AttributeSelection selection;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        if (item == "all") {
            selection.ranges_.push_back({1, kAll});
            continue;
        }
        const size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            const int64_t number = AttributeNumber(item, item);
            selection.ranges_.push_back({number, number});
            continue;
        }
        const Range range{AttributeNumber(item.substr(0, dash), item), AttributeNumber(item.substr(dash + 1), item)};
        if (range.first > range.last) throw UsageError("pusty zakres na liście --attributes: " + std::string(item));
        selection.ranges_.push_back(range);
    }
    return selection;
}

std::vector<int32_t> AttributeSelection::Resolve(int32_t attributeCount) const {
    std::vector<int32_t> numbers;
    for (const Range& range : ranges_) {
        const int64_t last = range.last == kAll ? attributeCount : range.last;
        if (last > attributeCount)
            throw UsageError("tabela nie ma atrybutu " + AttributeLabel(std::max(range.first, int64_t{attributeCount} + 1)) +
                             " (atrybutów: " + std::to_string(attributeCount) + ")");
        for (int64_t a = range.first; a <= last; ++a) numbers.push_back(static_cast<int32_t>(a));
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace apx::cli
