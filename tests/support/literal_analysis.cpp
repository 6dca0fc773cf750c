/*
 * Computes the analysis the direct way for tests. It first builds an n by n matrix of pairwise
 * indiscernibility and rewrites every decision in the table to 0 or 1. It then fills the lower and
 * upper grids from the matrix, and finally the positive grid. In the lower grid, an object goes in
 * the row for its decision when no object indiscernible from it decides otherwise. The upper grid
 * adds it to the other row as well when some such object does. The positive grid lists the lower
 * grid's labels once each, sorted with case ignored.
 */
#include "support/literal_analysis.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "analysis/decision_normalisation.h"
#include "analysis/indiscernibility.h"
#include "model/decision_table.h"
#include "model/delimited_text.h"
#include "support/cell_store_inspector.h"

namespace apx::testing {

namespace {

// n rows of n one-byte flags.
class Matrix {
public:
    // Flags are bytes rather than vector<bool>, so Flag can return a writable reference.
    explicit Matrix(int32_t n) : n_(static_cast<size_t>(n)), flags_(n_ * n_) {}
    uint8_t& Flag(int32_t i, int32_t j) { return flags_[static_cast<size_t>(i) * n_ + static_cast<size_t>(j)]; }
    bool Flag(int32_t i, int32_t j) const { return flags_[static_cast<size_t>(i) * n_ + static_cast<size_t>(j)] != 0; }

private:
    size_t n_;
    std::vector<uint8_t> flags_;
};

// Column 0 holds labels and columns 1 to m the attributes, so the decision is column m + 1.
char FirstChar(const TextGrid& table, int32_t m, int32_t object) { return table.Cell(m + 1, object)[0]; }

// Adds labels to rows 0 and 1 of a result grid; entries[r] is the last column used in row r,
// starting after column 0, which names the row.
struct Rows {
    TextGrid& grid;
    int32_t entries[2] = {0, 0};

    void Add(int32_t row, int32_t object) {
        grid.SetCell(++entries[row], row, ObjectLabel(object));
    }
    void GrowIfFull() {
        // Once either row reaches the last column, the grid grows by ten columns so that the next
        // object's Add finds a free column.
        if (entries[0] == grid.ColCount() - 1 || entries[1] == grid.ColCount() - 1) grid.SetColCount(grid.ColCount() + 10);
    }
    // Trims the grid to the longer row plus the name column, dropping spare columns left over from
    // growing.
    void Finish() { grid.SetColCount(std::max(entries[0], entries[1]) + 1); }
};

void Lower(const TextGrid& table, const Matrix& matrix, TextGrid& lower, int32_t n, int32_t m) {
    Rows rows{lower};
    for (int32_t k = 1; k <= n; ++k) {
        const char c = FirstChar(table, m, k);
        bool otherFound = false;
        // The matrix is indexed from 0 and objects from 1; the scan stops at the first
        // indiscernible object with a different decision.
        for (int32_t l = 1; l <= n && !otherFound; ++l)
            otherFound = matrix.Flag(k - 1, l - 1) && FirstChar(table, m, l) != c;
        // Decision 0 goes to row 0 and anything else to row 1.
        if (!otherFound) rows.Add(c == '0' ? 0 : 1, k);
        rows.GrowIfFull();
    }
    rows.Finish();
}

void Upper(const TextGrid& table, const Matrix& matrix, TextGrid& upper, int32_t n, int32_t m) {
    Rows rows{upper};
    for (int32_t k = 1; k <= n; ++k) {
        const char c = FirstChar(table, m, k);
        for (int32_t l = 1; l <= n; ++l) {
            if (matrix.Flag(k - 1, l - 1) && FirstChar(table, m, l) == c) {
                rows.Add(c == '0' ? 0 : 1, k);
                break;
            }
        }
        // An indiscernible object with a differing decision puts k in the other decision's row as
        // well.
        for (int32_t l = 1; l <= n; ++l) {
            if (matrix.Flag(k - 1, l - 1) && FirstChar(table, m, l) != c) {
                rows.Add(c == '1' ? 0 : 1, k);
                break;
            }
        }
        rows.GrowIfFull();
    }
    rows.Finish();
}

// Compares the tolower form of each byte, so labels that differ only in case count as one entry in
// the set.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

void Positive(const TextGrid& lower, TextGrid& positive) {
    std::set<std::string, CaseInsensitiveLess> collection;
    for (int32_t c = 1; c < lower.ColCount(); ++c) {
        collection.emplace(lower.Cell(c, 0));
        collection.emplace(lower.Cell(c, 1));
    }
    // The empty cells of the shorter row were collected too and are removed here.
    collection.erase("");
    positive.SetColCount(static_cast<int32_t>(collection.size()) + 1);
    std::string commaText = "Poz,";
    bool first = true;
    for (const std::string& text : collection) {
        if (!first) commaText += ',';
        commaText += text;
        first = false;
    }
    AssignDelimited(positive.RowView(0), commaText);
}

}  // namespace

void RunLiteralAnalysis(TextGrid& table, const AttributeList& attributes, const ResultGrids& results, int32_t n,
                        int32_t m) {
    for (TextGrid* grid : {&results.lower, &results.upper}) {
        // Empties old entries from each row's last entry down to column 1, keeping column 0,
        // whatever the grid's current column count.
        for (int32_t c = RowSpan(grid->Store(), 0) - 1; c >= 1; --c) grid->SetCell(c, 0, "");
        for (int32_t c = RowSpan(grid->Store(), 1) - 1; c >= 1; --c) grid->SetCell(c, 1, "");
        // Column 0 names the rows 0 and 1, after the two decisions.
        AssignDelimited(grid->ColumnView(0), "0,1");
    }
    AssignDelimited(results.positive.ColumnView(0), "Poz");

    Matrix matrix(n);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) matrix.Flag(i, j) = Indiscernible(table, attributes, i, j);
    // Decisions are rewritten in the table itself before Lower and Upper read their first bytes.
    for (int32_t k = 1; k <= n; ++k) table.SetCell(m + 1, k, NormalisedDecision(table.Cell(m + 1, k)));
    Lower(table, matrix, results.lower, n, m);
    Upper(table, matrix, results.upper, n, m);
    // Positive reads the lower grid, so it must run after Lower.
    Positive(results.lower, results.positive);
}

}  // namespace apx::testing
