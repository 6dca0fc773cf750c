#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace apx {

// The texts of a grid's cells, addressed (column, row), both from 0.
// The store knows nothing of the grid's dimensions: a cell out of sight keeps
// its text. An empty text and a cell never written are the same thing, and
// cells past the last non-empty one of a row take no room at all.
class CellStore {
public:
    // Constant time; the empty text for a cell without an entry. The view
    // holds until the row is next written.
    std::string_view Read(int32_t col, int32_t row) const;
    // Writing the empty text removes the entry.
    void Write(int32_t col, int32_t row, std::string_view text);
    // Removes every entry of the row, whatever its column.
    void ClearRow(int32_t row);
    // Makes the row hold exactly the first `limit` texts, in columns 0, 1, 2…
    // with an empty text stored as " ".
    void AssignRow(int32_t row, const std::vector<std::string>& texts, size_t limit);
    // The number of columns a row holds entries in, counted to its last entry.
    int32_t RowSpan(int32_t row) const;
    bool HasEntry(int32_t col, int32_t row) const { return !Read(col, row).empty(); }

private:
    // A row's texts packed one after another, with where each one ends: a
    // few bytes a cell, where a string apiece would take dozens, so the largest
    // tables stay small in memory.
    struct Row {
        std::string bytes;
        std::vector<uint32_t> ends;

        size_t Begin(size_t col) const { return col == 0 ? 0 : ends[col - 1]; }
        void DropEmptyTail();
    };

    Row* RowToWrite(int32_t row);
    void ReleaseIfEmpty(size_t row);

    std::vector<Row> rows_;
};

}  // namespace apx
