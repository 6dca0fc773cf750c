/*
 * Places each object in the lower and upper approximations of the two decision classes by the
 * pairwise method. Every ordered pair is compared into a byte matrix, the decisions are normalised
 * in place, and then each object's matrix row is scanned. EntryRows writes object labels into row
 * 0 for decision '0' and row 1 for any other.
 */
#include "literal_pairwise.h"

#include <algorithm>
#include <vector>

#include "analysis/decision_normalisation.h"
#include "analysis/indiscernible.h"
#include "model/decision_table.h"

namespace apx::bench {

namespace {

// Appends entries to the rows of a result table, growing it by 10 columns at a
// time and fitting it to the longer row at the end.
class EntryRows {
public:
    explicit EntryRows(TextGrid& grid) : grid_(grid) {}
    void Add(char decision, int32_t object) {
        const int32_t row = decision == '0' ? 0 : 1;
        // Entries take columns 1, 2 and so on: the counter is bumped before use, so column 0 is
        // never written.
        grid_.SetCell(++entries_[row], row, ObjectLabel(object));
    }
    void AddToOther(char decision, int32_t object) { Add(decision == '1' ? '0' : '1', object); }
    // Each object adds at most one entry per row, so widening by 10 once a row fills its last
    // column leaves room for the next object.
    void ObjectDone() {
        if (entries_[0] == grid_.ColCount() - 1 || entries_[1] == grid_.ColCount() - 1)
            grid_.SetColCount(grid_.ColCount() + 10);
    }
    // Trims to the longer row plus column 0; with 3 and 5 entries the grid ends 6 columns wide.
    void Finish() { grid_.SetColCount(std::max(entries_[0], entries_[1]) + 1); }

private:
    TextGrid& grid_;
    int32_t entries_[2] = {0, 0};
};

}  // namespace

void RunPairwiseApproximations(TextGrid& table, const AttributeList& attributes, TextGrid& lower, TextGrid& upper,
                               int32_t n, int32_t m) {
    const auto size = static_cast<size_t>(n);
    std::vector<uint8_t> matrix(size * size);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) matrix[i * size + j] = Indiscernible(table, attributes, i, j);
    const int32_t column = DecisionColumn(m);
    // Rewritten before the scans, since decision() reads only the first character of each cell.
    for (int32_t k = 1; k <= n; ++k) table.SetCell(column, k, NormalisedDecision(table.Cell(column, k)));
    auto decision = [&](int32_t object) { return table.Cell(column, object)[0]; };
    auto indiscernible = [&](int32_t k, int32_t l) { return matrix[(k - 1) * size + (l - 1)] != 0; };

    EntryRows lowerRows(lower);
    for (int32_t k = 1; k <= n; ++k) {
        const char c = decision(k);
        bool otherFound = false;
        for (int32_t l = 1; l <= n && !otherFound; ++l) otherFound = indiscernible(k, l) && decision(l) != c;
        if (!otherFound) lowerRows.Add(c, k);
        lowerRows.ObjectDone();
    }
    lowerRows.Finish();

    EntryRows upperRows(upper);
    for (int32_t k = 1; k <= n; ++k) {
        const char c = decision(k);
        for (int32_t l = 1; l <= n; ++l) {
            if (indiscernible(k, l) && decision(l) == c) {
                upperRows.Add(c, k);
                break;
            }
        }
        for (int32_t l = 1; l <= n; ++l) {
            if (indiscernible(k, l) && decision(l) != c) {
                upperRows.AddToOther(c, k);
                break;
            }
        }
        upperRows.ObjectDone();
    }
    upperRows.Finish();
}

}  // namespace apx::bench
