#include "model/cell_store.h"

namespace apx {

namespace {
const std::string kEmptyText;
}

const std::string& CellStore::Read(int32_t col, int32_t row) const {
    const auto r = static_cast<size_t>(row);
    const auto c = static_cast<size_t>(col);
    if (row < 0 || col < 0 || r >= rows_.size() || c >= rows_[r].size()) return kEmptyText;
    return rows_[r][c];
}

void CellStore::Write(int32_t col, int32_t row, std::string_view text) {
    if (row < 0 || col < 0) return;  // cell indices are never negative
    const auto r = static_cast<size_t>(row);
    const auto c = static_cast<size_t>(col);
    if (text.empty()) {
        if (r < rows_.size() && c < rows_[r].size()) {
            rows_[r][c].clear();
            TrimRow(row);
        }
        return;
    }
    if (r >= rows_.size()) rows_.resize(r + 1);
    auto& cells = rows_[r];
    if (c >= cells.size()) cells.resize(c + 1);
    cells[c].assign(text);
}

void CellStore::ClearRow(int32_t row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return;
    std::vector<std::string>().swap(rows_[static_cast<size_t>(row)]);
    TrimRow(row);
}

void CellStore::AssignRow(int32_t row, std::vector<std::string> texts, size_t limit) {
    if (row < 0) return;
    if (texts.size() > limit) texts.resize(limit);
    for (auto& text : texts)
        if (text.empty()) text.assign(1, ' ');
    const auto r = static_cast<size_t>(row);
    if (r >= rows_.size()) {
        if (texts.empty()) return;
        rows_.resize(r + 1);
    }
    rows_[r] = std::move(texts);
    TrimRow(row);
}

int32_t CellStore::RowSpan(int32_t row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return 0;
    return static_cast<int32_t>(rows_[static_cast<size_t>(row)].size());
}

// Drops the empty cells at the end of a row, and empty rows at the end of the
// store, so that emptied cells give their room back.
void CellStore::TrimRow(int32_t row) {
    auto& cells = rows_[static_cast<size_t>(row)];
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    if (cells.empty()) std::vector<std::string>().swap(cells);
    while (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
}

}  // namespace apx
