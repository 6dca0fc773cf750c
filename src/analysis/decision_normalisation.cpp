/*
 * Reads a decision text as class 0 or 1 by the parity of the integer it spells, and rewrites a
 * table's decision column in that form. DecisionClass strips leading blanks and one sign, then
 * picks the hexadecimal or decimal reader by the marker. Each reader checks only that the digits
 * are valid and in range, then returns the last digit's parity. Any failure reads as 0.
 */
#include "analysis/decision_normalisation.h"

#include <cstdint>
#include <optional>

#include "model/decision_table.h"

namespace apx {

namespace {

constexpr int kMaxSignificantHexDigits = 8;

std::optional<int> HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the hexadecimal marker at the start of the text, 0 when none.
size_t HexMarkerLength(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
    return 0;
}

// Only the parity matters, and negation keeps it, so the sign is not applied.
std::optional<int> HexParity(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    int significant = 0;
    int lastValue = 0;
    for (const char c : digits) {
        const auto value = HexDigitValue(c);
        if (!value) return std::nullopt;
        // Leading zeros are not counted, so "0x000000001", with nine digits, still passes the
        // 8-digit limit and is odd.
        if (significant > 0 || *value != 0) ++significant;
        lastValue = *value;
    }
    if (significant > kMaxSignificantHexDigits) return std::nullopt;
    return lastValue & 1;
}

std::optional<int> DecimalParity(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    // The largest magnitude allowed: 2147483647, or 2147483648 when negative.
    const int64_t limit = int64_t{INT32_MAX} + (negative ? 1 : 0);
    int64_t magnitude = 0;
    for (const char c : digits) {
        if (!IsDecimalDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // The check after each digit keeps the magnitude within int64 however long the text.
        // "-2147483648" is accepted and even, while "2147483648" is rejected and reads as 0.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(magnitude & 1);
}

}  // namespace

int DecisionClass(std::string_view decision) {
    std::string_view rest = decision;
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const size_t marker = HexMarkerLength(rest);
    // In "-0x1F" the sign is dropped first, HexParity sees "1F" and returns 1. A marker with no
    // digits leaves an empty text, which reads as 0.
    const auto parity = marker > 0 ? HexParity(rest.substr(marker)) : DecimalParity(rest, negative);
    return parity.value_or(0);
}

std::vector<uint8_t> NormaliseDecisionColumn(TextGrid& table, int32_t attributes, int32_t objects) {
    const int32_t column = DecisionColumn(attributes);
    std::vector<uint8_t> classes(static_cast<size_t>(objects));
    for (int32_t object = 1; object <= objects; ++object) {
        const std::string_view decision = table.Cell(column, object);
        // Mostly a rerun's decisions, written already: nothing to parse or rewrite.
        if (decision == "0" || decision == "1") {
            classes[static_cast<size_t>(object - 1)] = static_cast<uint8_t>(decision[0] - '0');
            continue;
        }
        const int decisionClass = DecisionClass(decision);
        classes[static_cast<size_t>(object - 1)] = static_cast<uint8_t>(decisionClass);
        // Only texts that were not already "0" or "1" are written back, so a normalised column is
        // left unchanged.
        table.SetCell(column, object, DecisionText(decisionClass));
    }
    return classes;
}

}  // namespace apx
