/*
 * Moves rectangles of cells between a grid and tab-separated text: ReadBlock and ClearRange walk a
 * range, WriteBlock clips a block to the grid, and the text side quotes only the cells that would
 * otherwise not parse back unchanged.
 */
#include "model/cell_block.h"

#include <algorithm>

namespace apx {

namespace {

constexpr char kQuote = '"';

// A quote anywhere but first stays bare, as only a leading one opens a quoted cell.
bool NeedsQuotes(std::string_view cell) {
    return (!cell.empty() && cell.front() == kQuote) || cell.find_first_of("\t\r\n") != std::string_view::npos;
}

void AppendCell(std::string& out, std::string_view cell) {
    if (!NeedsQuotes(cell)) {
        out += cell;
        return;
    }
    out += kQuote;
    for (const char byte : cell) {
        // So `"a` is written as `"""a"`.
        if (byte == kQuote) out += kQuote;
        out += byte;
    }
    out += kQuote;
}

// Reads the quoted cell starting at `pos` into `cell` and gives the position
// after its closing quote. Without a closing quote the quote is plain text,
// as pasted text from anywhere may start with one.
size_t ReadQuoted(std::string_view text, size_t pos, std::string& cell) {
    for (size_t at = pos + 1; at < text.size(); ++at) {
        if (text[at] != kQuote) continue;
        // A doubled quote is stepped over as a pair, so it never closes the cell.
        if (at + 1 < text.size() && text[at + 1] == kQuote) {
            ++at;
            continue;
        }
        // Nothing is copied until the closing quote is found, so an unclosed quote leaves `cell`
        // untouched.
        for (size_t k = pos + 1; k < at; ++k) {
            cell += text[k];
            if (text[k] == kQuote) ++k;  // the second of a doubled quote
        }
        return at + 1;
    }
    return pos;
}

}  // namespace

std::string FormatTabSeparated(const CellBlock& block) {
    std::string out;
    for (const auto& row : block) {
        for (size_t k = 0; k < row.size(); ++k) {
            if (k > 0) out += '\t';
            AppendCell(out, row[k]);
        }
        out += '\n';
    }
    return out;
}

CellBlock ParseTabSeparated(std::string_view text) {
    CellBlock block;
    size_t pos = 0;
    while (pos < text.size()) {
        auto& row = block.emplace_back();
        // One cell a turn; the row ends at a line end or at the end of the text.
        while (true) {
            std::string& cell = row.emplace_back();
            // After a closing quote, text up to the next tab or line end joins the same cell:
            // `"a"b` gives `ab`.
            if (pos < text.size() && text[pos] == kQuote) pos = ReadQuoted(text, pos, cell);
            const size_t end = std::min(text.find_first_of("\t\r\n", pos), text.size());
            cell.append(text.substr(pos, end - pos));
            pos = end;
            // A tab always starts another cell, so "a" followed by a tab at the text's end gives
            // the row "a" and "".
            if (pos == text.size() || text[pos] != '\t') break;
            ++pos;
        }
        // CR LF counts as one line end, a lone CR or LF as one too; a line end at the text's end
        // makes no further row.
        if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
    }
    return block;
}

CellBlock ReadBlock(const TextGrid& grid, const CellRange& range) {
    CellBlock block;
    for (int32_t row = range.firstRow; row <= range.lastRow; ++row) {
        auto& cells = block.emplace_back();
        for (int32_t col = range.firstCol; col <= range.lastCol; ++col) cells.emplace_back(grid.Cell(col, row));
    }
    return block;
}

void ClearRange(TextGrid& grid, const CellRange& range) {
    for (int32_t row = range.firstRow; row <= range.lastRow; ++row)
        for (int32_t col = range.firstCol; col <= range.lastCol; ++col) grid.SetCell(col, row, {});
}

CellRange WriteBlock(TextGrid& grid, int32_t col, int32_t row, const CellBlock& block) {
    // Starts with last before first, so a block that writes no cell gives an Empty range.
    CellRange covered{col, row, col - 1, row - 1};
    for (size_t k = 0; k < block.size() && row + static_cast<int64_t>(k) < grid.RowCount(); ++k) {
        const auto target = static_cast<int32_t>(row + k);
        const auto& cells = block[k];
        for (size_t j = 0; j < cells.size() && col + static_cast<int64_t>(j) < grid.ColCount(); ++j) {
            grid.SetCell(static_cast<int32_t>(col + j), target, cells[j]);
            covered.lastCol = std::max(covered.lastCol, static_cast<int32_t>(col + j));
        }
        covered.lastRow = target;
    }
    return covered;
}

}  // namespace apx
