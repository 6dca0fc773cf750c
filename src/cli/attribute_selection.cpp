/*
 * Turns the --attributes list into attribute numbers in two steps. Parse splits the text at commas
 * and records each item as a range. Resolve, once the table's attribute count is known, expands
 * the ranges, checks them against that count and removes duplicates. Each item is tried first as
 * "all", then as one name or number, and last as a range split at some dash.
 */
#include "cli/attribute_selection.h"

#include <algorithm>
#include <charconv>
#include <optional>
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

bool IsAll(std::string_view item) {
    constexpr std::string_view kAllWord = "all";
    // OR-ing 0x20 lowers ASCII capitals, so "ALL" and "All" match. The fixed lowercase word on the
    // right is compared as it is.
    return std::ranges::equal(item, kAllWord, [](char c, char lower) { return (c | 0x20) == lower; });
}

// A column name, "3" or "a3": the attribute's number, or 0 when it is none.
int64_t AttributeNumber(std::string_view text, std::span<const std::string> names) {
    const std::string_view trimmed = Trim(text);
    const auto named = std::ranges::find(names, trimmed);
    // A name wins over the number forms, so a column called "3" stands for its own place, not for
    // attribute 3.
    if (named != names.end()) return named - names.begin() + 1;
    std::string_view digits = trimmed;
    // One leading lowercase a is dropped, so "a3" and "3" both give 3. from_chars must then
    // consume every digit and the value must be at least 1, so "a", "3x", "-2" and "0" all give 0.
    if (!digits.empty() && digits.front() == 'a') digits.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number < 1) return 0;
    return number;
}

}  // namespace

AttributeSelection AttributeSelection::Parse(std::string_view list, std::span<const std::string> names) {
    AttributeSelection selection;
    size_t start = 0;
    // The <= lets the text after the last comma be read. Empty items, as in "1,,3" or after a
    // trailing comma, are skipped.
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        if (IsAll(item)) {
            selection.ranges_.push_back({1, kAll});
            continue;
        }
        if (const int64_t number = AttributeNumber(item, names)) {
            selection.ranges_.push_back({number, number});
            continue;
        }
        // A range; a name may hold a dash itself, so every dash is tried.
        std::optional<Range> range;
        // The first dash whose two sides both resolve wins. Example: with names "wiek-x" and "y",
        // the item "wiek-x-y" fails at the first dash but gives the range 1 to 2 at the second.
        for (size_t dash = item.find('-'); dash != std::string_view::npos && !range; dash = item.find('-', dash + 1)) {
            const int64_t first = AttributeNumber(item.substr(0, dash), names);
            const int64_t last = AttributeNumber(item.substr(dash + 1), names);
            if (first != 0 && last != 0) range = Range{first, last};
        }
        if (!range) throw UsageError("niepoprawny atrybut na liście --attributes: " + std::string(item));
        if (range->first > range->last) throw UsageError("pusty zakres na liście --attributes: " + std::string(item));
        selection.ranges_.push_back(*range);
    }
    return selection;
}

std::vector<int32_t> AttributeSelection::Resolve(int32_t attributeCount) const {
    std::vector<int32_t> numbers;
    for (const Range& range : ranges_) {
        // With kAll, the range ends at the last attribute, so a table with no attributes gives an
        // empty range. The error names the first attribute missing: range 5-9 on a table of 6
        // names attribute 7.
        const int64_t last = range.last == kAll ? attributeCount : range.last;
        if (last > attributeCount)
            throw UsageError("tabela nie ma atrybutu " + AttributeLabel(std::max(range.first, int64_t{attributeCount} + 1)) +
                             " (atrybutów: " + std::to_string(attributeCount) + ")");
        for (int64_t a = range.first; a <= last; ++a) numbers.push_back(static_cast<int32_t>(a));
    }
    // Overlapping items such as "1-3,2" give each number once, in ascending order.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace apx::cli
