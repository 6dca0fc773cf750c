#include "model/cell_store.h"

#include <limits>
#include <new>

namespace apx {

namespace {

// Cell ends are 32-bit: a row whose texts would outgrow that cannot be held.
uint32_t CheckedEnd(size_t end) {
    if (end > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    return static_cast<uint32_t>(end);
}

}  // namespace

void CellStore::Write(int32_t col, int32_t row, std::string_view text) {
    if (row < 0 || col < 0) return;  // cell indices are never negative
    const auto c = static_cast<size_t>(col);
    if (text.empty() && (static_cast<size_t>(row) >= rows_.size() || c >= rows_[static_cast<size_t>(row)].ends.size()))
        return;
    Row& cells = *RowToWrite(row);
    if (c >= cells.ends.size()) {
        // New cells up to this one; those before it are empty.
        cells.ends.resize(c, CheckedEnd(cells.bytes.size()));
        cells.ends.push_back(CheckedEnd(cells.bytes.size() + text.size()));
        cells.bytes.append(text);
        return;
    }
    const size_t begin = cells.Begin(c);
    const size_t oldSize = cells.ends[c] - begin;
    CheckedEnd(cells.bytes.size() - oldSize + text.size());
    cells.bytes.replace(begin, oldSize, text);
    const auto grown = static_cast<uint32_t>(text.size() - oldSize);  // wraps round when the text shrinks
    for (size_t k = c; k < cells.ends.size(); ++k) cells.ends[k] += grown;
    cells.DropEmptyTail();
    ReleaseIfEmpty(static_cast<size_t>(row));
}

void CellStore::ClearRow(int32_t row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return;
    rows_[static_cast<size_t>(row)] = Row{};
    ReleaseIfEmpty(static_cast<size_t>(row));
}

void PackedTexts::Add(std::string_view text) {
    bytes_.append(text.empty() ? std::string_view(" ") : text);
    ends_.push_back(CheckedEnd(bytes_.size()));
}

void CellStore::AssignRow(int32_t row, PackedTexts&& texts, size_t limit) {
    if (row < 0) return;
    if (texts.Count() > limit) {
        texts.ends_.resize(limit);
        texts.bytes_.resize(limit == 0 ? 0 : texts.ends_.back());
    }
    if (texts.Count() == 0) {
        ClearRow(row);
        return;
    }
    *RowToWrite(row) = Row{std::move(texts.bytes_), std::move(texts.ends_)};
}

int32_t CellStore::RowSpan(int32_t row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return 0;
    return static_cast<int32_t>(rows_[static_cast<size_t>(row)].ends.size());
}

CellStore::Row* CellStore::RowToWrite(int32_t row) {
    const auto r = static_cast<size_t>(row);
    if (r >= rows_.size()) rows_.resize(r + 1);
    return &rows_[r];
}

void CellStore::Row::DropEmptyTail() {
    while (!ends.empty() && ends.back() == Begin(ends.size() - 1)) ends.pop_back();
}

// An emptied row gives its room back, and so do empty rows at the end.
void CellStore::ReleaseIfEmpty(size_t row) {
    if (!rows_[row].ends.empty()) return;
    rows_[row] = Row{};
    while (!rows_.empty() && rows_.back().ends.empty()) rows_.pop_back();
}

}  // namespace apx
