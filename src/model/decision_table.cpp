#include "model/decision_table.h"

namespace apx {

namespace {
std::string Label(char letter, int64_t number) {
    std::string label(1, letter);
    label += std::to_string(number);
    return label;
}
}  // namespace

std::string AttributeLabel(int64_t attribute) { return Label('a', attribute); }
std::string ObjectLabel(int64_t object) { return Label('u', object); }

void UpdateGrid(TextGrid& table, AttributeList& attributes, int32_t m, int32_t n) {
    table.SetRowCount(n + 1);
    table.SetColCount(m + 2);
    attributes.Empty();
    for (int32_t i = 1; i <= m; ++i) {
        const std::string label = AttributeLabel(i);
        table.SetCell(i, 0, label);
        attributes.Append(label);
    }
    table.SetCell(DecisionColumn(m), 0, kDecisionLabel);
    table.ReserveRows(n + 1);
    for (int32_t i = 1; i <= n; ++i) table.SetCell(0, i, ObjectLabel(i));
}

}  // namespace apx
