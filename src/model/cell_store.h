#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace apx {

// Where text k of a packed run starts: where the one before it ends.
inline uint32_t PackedBegin(const uint32_t* ends, size_t k) { return k == 0 ? 0 : ends[k - 1]; }

// Texts packed one after another, gathered to become a grid row in one go
// without a string object apiece. An empty text is held as " ", the way a
// row takes it.
class PackedTexts {
public:
    void Reserve(size_t texts, size_t bytes) {
        ends_.reserve(texts);
        bytes_.reserve(bytes);
    }
    void Add(std::string_view text);
    size_t Count() const { return ends_.size(); }
    std::string_view Item(size_t k) const {
        const uint32_t begin = PackedBegin(ends_.data(), k);
        return std::string_view(bytes_).substr(begin, ends_[k] - begin);
    }

private:
    friend class CellStore;
    std::string bytes_;
    std::vector<uint32_t> ends_;
};

// The texts of a grid's cells, addressed (column, row), both from 0.
// The store knows nothing of the grid's dimensions: a cell out of sight keeps
// its text. An empty text and a cell never written are the same thing, and
// cells past the last non-empty one of a row take no room at all.
class CellStore {
public:
    // One row's texts, read in place: looking the row up once serves all its
    // cells. The view holds until the row is next written.
    class PackedRow {
    public:
        PackedRow() = default;
        PackedRow(const char* bytes, const uint32_t* ends, size_t count) : bytes_(bytes), ends_(ends), count_(count) {}
        // The empty text beyond the row's last entry.
        std::string_view Cell(size_t col) const {
            if (col >= count_) return {};
            const uint32_t begin = PackedBegin(ends_, col);
            return {bytes_ + begin, ends_[col] - begin};
        }

    private:
        const char* bytes_ = nullptr;
        const uint32_t* ends_ = nullptr;
        size_t count_ = 0;
    };

    // A row without entries, or a negative row number, reads as all empty.
    PackedRow ReadRow(int32_t row) const {
        if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return {};
        const Row& cells = rows_[static_cast<size_t>(row)];
        return {cells.bytes.data(), cells.ends.data(), cells.ends.size()};
    }

    // Constant time; the empty text for a cell without an entry. The view
    // holds until the row is next written.
    std::string_view Read(int32_t col, int32_t row) const {
        return col < 0 ? std::string_view() : ReadRow(row).Cell(static_cast<size_t>(col));
    }
    // Writing the empty text removes the entry.
    void Write(int32_t col, int32_t row, std::string_view text);
    // Removes every entry of the row, whatever its column.
    void ClearRow(int32_t row);
    // Makes the row hold exactly the first `limit` texts, in columns 0, 1, 2…,
    // taking over the packed texts' storage.
    void AssignRow(int32_t row, PackedTexts&& texts, size_t limit);
    // Room for rows 0..rows-1 ahead of writing them all, one after another.
    void ReserveRows(size_t rows) { rows_.reserve(rows); }
    // The number of columns a row holds entries in, counted to its last entry.
    int32_t RowSpan(int32_t row) const;

private:
    // A row's texts packed one after another, with where each one ends: a
    // few bytes a cell, where a string apiece would take dozens, so the largest
    // tables stay small in memory.
    struct Row {
        std::string bytes;
        std::vector<uint32_t> ends;

        size_t Begin(size_t col) const { return PackedBegin(ends.data(), col); }
        void DropEmptyTail();
    };

    Row* RowToWrite(int32_t row);
    void ReleaseIfEmpty(size_t row);

    std::vector<Row> rows_;
};

}  // namespace apx
