#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace apx {

// Where text k of a packed run starts: where the one before it ends.
inline uint32_t PackedBegin(const uint32_t* ends, size_t k) { return k == 0 ? 0 : ends[k - 1]; }

// Texts packed one after another, gathered to become a grid row in one go
// without a string object apiece. An empty text is held as " ", the way a
// row takes it. Cleared, it keeps its room for the next row.
class PackedTexts {
public:
    void Reserve(size_t texts, size_t bytes) {
        ends_.reserve(texts);
        if (bytes > bytes_.size()) bytes_.resize(bytes);
    }
    // Copied in place with no call to the string's own out-of-line append: a
    // table file's million rows add their texts here one by one.
    void Add(std::string_view text) {
        if (text.empty()) text = " ";
        const size_t begin = Bytes();
        const size_t end = begin + text.size();
        if (end > bytes_.size()) MakeRoom(end);
        std::memcpy(bytes_.data() + begin, text.data(), text.size());
        ends_.push_back(static_cast<uint32_t>(end));
    }
    void Clear() { ends_.clear(); }
    size_t Count() const { return ends_.size(); }
    std::string_view Item(size_t k) const {
        const uint32_t begin = PackedBegin(ends_.data(), k);
        return std::string_view(bytes_).substr(begin, ends_[k] - begin);
    }

private:
    friend class CellStore;
    size_t Bytes() const { return ends_.empty() ? 0 : ends_.back(); }
    // Out of line, so that adding a text stays small enough to be inlined.
    void MakeRoom(size_t bytes);

    std::string bytes_;  // the texts, then room for more
    std::vector<uint32_t> ends_;
};

// The texts of a grid's cells, addressed (column, row), both from 0.
// The store knows nothing of the grid's dimensions: a cell out of sight keeps
// its text. An empty text and a cell never written are the same thing, and
// cells past the last non-empty one of a row take no room at all.
//
// Every row's texts lie in one shared arena, packed one after another behind
// where each one ends, so a row costs its bytes and a few more rather than
// two allocations of its own: the largest tables stay small in memory and
// load without a call to the allocator per row.
class CellStore {
public:
    CellStore() = default;
    CellStore(const CellStore& other);
    CellStore& operator=(const CellStore& other);
    CellStore(CellStore&& other) noexcept;
    CellStore& operator=(CellStore&& other) noexcept;
    ~CellStore();

    // One row's texts, read in place: looking the row up once serves all its
    // cells. The view holds until the store is next written.
    class PackedRow {
    public:
        PackedRow() = default;
        // The empty text beyond the row's last entry.
        std::string_view Cell(size_t col) const {
            if (col >= count_) return {};
            uint32_t begin = 0;
            uint32_t end;
            if (width_ == 1) {  // most rows: one byte an end, no call
                if (col > 0) begin = ends_[col - 1];
                end = ends_[col];
            } else {
                if (col > 0) begin = WideEnd(col - 1);
                end = WideEnd(col);
            }
            return {bytes_ + begin, end - begin};
        }

        // For a row whose cell ends take a byte each (most rows), a run of
        // its cells first..last, none past its last entry: where the ends of
        // cells first - 1..last lie (the length of cell first + k is
        // ends[k + 1] - ends[k]) and where its bytes begin (cell first + k
        // starts at bytes + ends[k]). False for any other row or run.
        bool NarrowRun(size_t first, size_t last, const unsigned char*& ends, const char*& bytes) const {
            if (width_ != 1 || first == 0 || last >= count_) return false;
            ends = ends_ + first - 1;
            bytes = bytes_;
            return true;
        }

    private:
        friend class CellStore;
        PackedRow(const unsigned char* ends, const char* bytes, size_t count, size_t width)
            : ends_(ends), bytes_(bytes), count_(count), width_(width) {}
        PackedRow(const unsigned char* record, size_t count, size_t width)
            : PackedRow(record, reinterpret_cast<const char*>(record + count * width), count, width) {}

        // Where text k ends, held in 1, 2 or 4 bytes: as few as the row's
        // length needs.
        uint32_t End(size_t k) const { return width_ == 1 ? ends_[k] : WideEnd(k); }
        uint32_t WideEnd(size_t k) const {
            if (width_ == 2) {
                uint16_t end;
                std::memcpy(&end, ends_ + 2 * k, sizeof end);
                return end;
            }
            uint32_t end;
            std::memcpy(&end, ends_ + 4 * k, sizeof end);
            return end;
        }

        const unsigned char* ends_ = nullptr;
        const char* bytes_ = nullptr;
        size_t count_ = 0;
        size_t width_ = 1;
    };

    // A row without entries, or a negative row number, reads as all empty.
    PackedRow ReadRow(int32_t row) const {
        if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return {};
        const Place place = rows_[static_cast<size_t>(row)];
        if (!place.Apart()) [[likely]]
            return {Record(place), place.Count(), place.Width()};
        const PackedTexts& texts = apart_[place.at];
        return {reinterpret_cast<const unsigned char*>(texts.ends_.data()), texts.bytes_.data(), place.Count(),
                sizeof(uint32_t)};
    }

    // Constant time; the empty text for a cell without an entry. The view
    // holds until the store is next written.
    std::string_view Read(int32_t col, int32_t row) const {
        return col < 0 ? std::string_view() : ReadRow(row).Cell(static_cast<size_t>(col));
    }
    // Writing the empty text removes the entry. The text may be a view of
    // this very store.
    void Write(int32_t col, int32_t row, std::string_view text);
    // Removes every entry of the row, whatever its column.
    void ClearRow(int32_t row);
    // Makes the row hold exactly the first `limit` texts, in columns 0, 1, 2…
    void AssignRow(int32_t row, const PackedTexts& texts, size_t limit);
    // The same; a long row takes over the texts' storage rather than copy it.
    void AssignRow(int32_t row, PackedTexts&& texts, size_t limit);
    // Room for rows 0..rows-1 ahead of writing them all, one after another.
    void ReserveRows(size_t rows) { rows_.reserve(rows); }

private:
    // The tests look at how many entries each row is held with.
    friend struct CellStoreInspector;

    // Where a row's record lies in the arena, in units of kUnit bytes, and
    // how many texts it holds with how wide an end each. A record is the ends,
    // then the texts' bytes, padded to a whole unit. A long row (a result
    // table's thousands of labels) is held apart instead, as packed texts of
    // its own: then `at` counts in apart_.
    struct Place {
        static constexpr uint32_t kApart = 4;
        uint32_t at = 0;
        uint32_t shape = 0;  // count << 3 | kApart if held apart | width code (0: 1 byte, 1: 2 bytes, 2: 4 bytes)

        size_t Count() const { return shape >> 3; }
        size_t Width() const { return size_t{1} << (shape & 3); }
        bool Apart() const { return (shape & kApart) != 0; }
    };
    static constexpr size_t kUnit = 4;

    const unsigned char* Record(const Place& place) const { return arena_ + size_t{place.at} * kUnit; }
    size_t RecordUnits(const Place& place) const;
    // Makes the row hold these texts, given by where each ends and by their
    // bytes, none of them in the arena: in the place of the row's old record
    // when they fit there, else at the arena's end.
    void Put(size_t row, const uint32_t* ends, size_t count, const char* bytes);
    void HoldApart(size_t row, PackedTexts&& texts);
    void WriteApart(size_t row, size_t col, std::string_view text);
    void Release(size_t row);
    void Reserve(size_t units);
    void Compact();
    void Reallocate(size_t units);

    std::vector<Place> rows_;
    std::vector<PackedTexts> apart_;  // a row's texts, or none in a place no row uses
    unsigned char* arena_ = nullptr;
    size_t usedUnits_ = 0;
    size_t capacityUnits_ = 0;
    size_t garbageUnits_ = 0;  // in records no row refers to any more
    // A row being rewritten cell by cell, gathered aside: the text written may
    // lie in the arena. Kept for their room.
    std::vector<uint32_t> scratchEnds_;
    std::string scratchBytes_;
};

}  // namespace apx
