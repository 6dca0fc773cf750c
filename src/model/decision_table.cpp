/*
 * Builds the grid's header labels, "a" or "u" followed by a number, and lays out a decision
 * table's header row and label column, keeping the attribute list in step with the attribute
 * columns.
 */
#include "model/decision_table.h"

#include <charconv>

namespace apx {

namespace {
std::string_view Label(char letter, int64_t number, LabelBuffer& buffer) {
    buffer[0] = letter;
    // Sign and digits of any int64_t take at most 20 chars, plus the letter, so the 24-byte buffer
    // never overflows. For example, 'u' and 12 give "u12".
    const char* end = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), number).ptr;
    return std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()));
}
}  // namespace

std::string AttributeLabel(int64_t attribute) {
    LabelBuffer buffer;
    return std::string(Label('a', attribute, buffer));
}

std::string ObjectLabel(int64_t object) {
    LabelBuffer buffer;
    return std::string(ObjectLabel(object, buffer));
}

std::string_view ObjectLabel(int64_t object, LabelBuffer& buffer) { return Label('u', object, buffer); }

void UpdateGrid(TextGrid& table, AttributeList& attributes, int32_t m, int32_t n) {
    table.SetRowCount(n + 1);
    table.SetColCount(m + 2);
    // The list is emptied first, so after the loop it holds exactly the m labels written to row 0.
    attributes.Empty();
    for (int32_t i = 1; i <= m; ++i) {
        const std::string label = AttributeLabel(i);
        table.SetCell(i, 0, label);
        attributes.Append(label);
    }
    table.SetCell(DecisionColumn(m), 0, kDecisionLabel);
    // Rows are reserved before the n labels are written one row after another, and the single
    // buffer is reused for every label.
    table.ReserveRows(n + 1);
    LabelBuffer label;
    for (int32_t i = 1; i <= n; ++i) table.SetCell(0, i, ObjectLabel(i, label));
}

}  // namespace apx
