#include "model/cell_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace apx {

namespace {

// Cell ends are 32-bit: a row whose texts would outgrow that cannot be held.
uint32_t CheckedEnd(size_t end) {
    if (end > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    return static_cast<uint32_t>(end);
}

// A row's count shares a word with the width of its ends.
constexpr size_t kMostCellsInRow = (size_t{1} << 29) - 1;

// A row is held apart from this length on: long enough for an allocation of
// its own not to matter, it is neither copied when handed over whole nor
// copied again for each cell when written cell by cell at its end.
constexpr size_t kLeastApartBytes = size_t{4} << 10;

// The arena grows by half again, and never by less than this, so that a
// small grid does not ask the system for memory every few rows.
constexpr size_t kLeastGrowthBytes = size_t{64} << 10;

uint32_t WidthCode(size_t bytes) { return bytes <= 0xFF ? 0 : bytes <= 0xFFFF ? 1 : 2; }

size_t UnitsFor(size_t count, size_t width, size_t bytes, size_t unit) {
    return (count * width + bytes + unit - 1) / unit;
}

}  // namespace

void PackedTexts::MakeRoom(size_t bytes) {
    if (bytes > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();  // ends are 32-bit
    bytes_.resize(std::max(bytes, 2 * bytes_.size()));
}

CellStore::CellStore(const CellStore& other) : rows_(other.rows_), apart_(other.apart_) {
    Reserve(other.usedUnits_ - other.garbageUnits_);
    // Copied record by record, so the copy has no garbage.
    for (Place& place : rows_) {
        if (place.Count() == 0 || place.Apart()) continue;
        const size_t units = other.RecordUnits(place);
        std::memcpy(arena_ + usedUnits_ * kUnit, other.Record(place), units * kUnit);
        place.at = static_cast<uint32_t>(usedUnits_);
        usedUnits_ += units;
    }
}

CellStore& CellStore::operator=(const CellStore& other) {
    if (this != &other) *this = CellStore(other);
    return *this;
}

CellStore::CellStore(CellStore&& other) noexcept
    : rows_(std::move(other.rows_)),
      apart_(std::move(other.apart_)),
      arena_(std::exchange(other.arena_, nullptr)),
      usedUnits_(std::exchange(other.usedUnits_, 0)),
      capacityUnits_(std::exchange(other.capacityUnits_, 0)),
      garbageUnits_(std::exchange(other.garbageUnits_, 0)) {
    other.rows_.clear();
    other.apart_.clear();
}

CellStore& CellStore::operator=(CellStore&& other) noexcept {
    if (this != &other) {
        std::swap(rows_, other.rows_);
        std::swap(apart_, other.apart_);
        std::swap(arena_, other.arena_);
        std::swap(usedUnits_, other.usedUnits_);
        std::swap(capacityUnits_, other.capacityUnits_);
        std::swap(garbageUnits_, other.garbageUnits_);
    }
    return *this;
}

CellStore::~CellStore() {
    if (arena_) ::munmap(arena_, capacityUnits_ * kUnit);
}

void CellStore::Write(int32_t col, int32_t row, std::string_view text) {
    if (row < 0 || col < 0) return;  // cell indices are never negative
    const auto c = static_cast<size_t>(col);
    const PackedRow cells = ReadRow(row);
    if (c >= cells.count_ && text.empty()) return;
    if (c < cells.count_) {
        // A text of the same length goes over the old one: decisions
        // rewritten as "0" and "1", most of all.
        const std::string_view old = cells.Cell(c);
        if (old.size() == text.size()) {
            // The store's own bytes, in the arena or apart.
            if (!text.empty()) std::memmove(const_cast<char*>(old.data()), text.data(), text.size());
            return;
        }
    }
    if (c >= kMostCellsInRow) throw std::bad_alloc();
    const auto r = static_cast<size_t>(row);
    if (r < rows_.size() && rows_[r].Apart()) {
        WriteApart(r, c, text);
        return;
    }
    scratchEnds_.clear();
    scratchBytes_.clear();
    const size_t count = std::max(cells.count_, c + 1);
    for (size_t k = 0; k < count; ++k) {
        scratchBytes_.append(k == c ? text : cells.Cell(k));
        scratchEnds_.push_back(CheckedEnd(scratchBytes_.size()));
    }
    // Empty cells at the end take no room.
    while (!scratchEnds_.empty() && scratchEnds_.back() == PackedBegin(scratchEnds_.data(), scratchEnds_.size() - 1))
        scratchEnds_.pop_back();
    if (!scratchEnds_.empty() && scratchEnds_.back() >= kLeastApartBytes) {
        PackedTexts texts;
        texts.ends_ = scratchEnds_;
        texts.bytes_ = scratchBytes_;
        HoldApart(r, std::move(texts));
        return;
    }
    Put(r, scratchEnds_.data(), scratchEnds_.size(), scratchBytes_.data());
}

// As a row of strings would be: a text written at the end is appended, and
// one written before it shifts the rest.
void CellStore::WriteApart(size_t row, size_t col, std::string_view text) {
    std::vector<uint32_t>& ends = apart_[rows_[row].at].ends_;
    std::string& bytes = apart_[rows_[row].at].bytes_;
    if (col >= ends.size()) {
        ends.resize(col, CheckedEnd(bytes.size()));  // new cells up to this one; those before it are empty
        ends.push_back(CheckedEnd(bytes.size() + text.size()));
        bytes.append(text);
    } else {
        const size_t begin = PackedBegin(ends.data(), col);
        const size_t oldSize = ends[col] - begin;
        CheckedEnd(bytes.size() - oldSize + text.size());
        bytes.replace(begin, oldSize, text);
        const auto grown = static_cast<uint32_t>(text.size() - oldSize);  // wraps round when the text shrinks
        for (size_t k = col; k < ends.size(); ++k) ends[k] += grown;
        while (!ends.empty() && ends.back() == PackedBegin(ends.data(), ends.size() - 1)) ends.pop_back();
    }
    if (ends.empty())
        Release(row);
    else
        rows_[row].shape = static_cast<uint32_t>(ends.size() << 3 | Place::kApart | 2);
}

void CellStore::HoldApart(size_t row, PackedTexts&& texts) {
    if (row < rows_.size()) Release(row);
    // Released places are used again: a grid has few long rows.
    size_t at = 0;
    while (at < apart_.size() && apart_[at].Count() > 0) ++at;
    if (at == apart_.size()) apart_.emplace_back();
    if (row >= rows_.size()) rows_.resize(row + 1);
    const size_t count = texts.Count();
    texts.bytes_.resize(texts.Bytes());  // a row held apart has no room beyond its texts
    apart_[at] = std::move(texts);
    rows_[row] = {static_cast<uint32_t>(at), static_cast<uint32_t>(count << 3 | Place::kApart | 2)};
}

void CellStore::ClearRow(int32_t row) {
    if (row >= 0) Release(static_cast<size_t>(row));
}

void CellStore::AssignRow(int32_t row, const PackedTexts& texts, size_t limit) {
    if (row < 0) return;
    // Packed texts hold no empty text, so no empty cell ends the row.
    Put(static_cast<size_t>(row), texts.ends_.data(), std::min(texts.Count(), limit), texts.bytes_.data());
}

void CellStore::AssignRow(int32_t row, PackedTexts&& texts, size_t limit) {
    if (row < 0) return;
    const size_t count = std::min(texts.Count(), limit);
    if (count == 0 || texts.ends_[count - 1] < kLeastApartBytes) {
        AssignRow(row, texts, limit);
        return;
    }
    if (count > kMostCellsInRow) throw std::bad_alloc();
    texts.ends_.resize(count);
    HoldApart(static_cast<size_t>(row), std::move(texts));
}

size_t CellStore::RecordUnits(const Place& place) const {
    const size_t count = place.Count();
    if (count == 0 || place.Apart()) return 0;
    const PackedRow cells(Record(place), count, place.Width());
    return UnitsFor(count, place.Width(), cells.End(count - 1), kUnit);
}

void CellStore::Put(size_t row, const uint32_t* ends, size_t count, const char* bytes) {
    if (count == 0) {
        Release(row);
        return;
    }
    if (count > kMostCellsInRow) throw std::bad_alloc();
    const size_t total = ends[count - 1];
    const uint32_t code = WidthCode(total);
    const size_t width = size_t{1} << code;
    const size_t units = UnitsFor(count, width, total, kUnit);

    if (row < rows_.size() && rows_[row].Apart()) Release(row);
    const size_t oldUnits = row < rows_.size() ? RecordUnits(rows_[row]) : 0;
    size_t at;
    if (units <= oldUnits) {
        at = rows_[row].at;
        garbageUnits_ += oldUnits - units;
    } else {
        Reserve(units);
        if (row >= rows_.size()) rows_.resize(row + 1);
        at = usedUnits_;
        usedUnits_ += units;
        garbageUnits_ += oldUnits;
    }

    unsigned char* record = arena_ + at * kUnit;
    if (width == 1) {
        for (size_t k = 0; k < count; ++k) record[k] = static_cast<unsigned char>(ends[k]);
    } else if (width == 2) {
        for (size_t k = 0; k < count; ++k) {
            const auto end = static_cast<uint16_t>(ends[k]);
            std::memcpy(record + 2 * k, &end, sizeof end);
        }
    } else {
        std::memcpy(record, ends, count * sizeof(uint32_t));
    }
    std::memcpy(record + count * width, bytes, total);
    rows_[row] = {static_cast<uint32_t>(at), static_cast<uint32_t>(count << 3 | code)};
    if (garbageUnits_ * kUnit > kLeastGrowthBytes && 2 * garbageUnits_ > usedUnits_) Compact();
}

// An emptied row gives its room back, and so do empty rows at the end.
void CellStore::Release(size_t row) {
    if (row >= rows_.size()) return;
    if (rows_[row].Apart()) apart_[rows_[row].at] = PackedTexts{};
    garbageUnits_ += RecordUnits(rows_[row]);
    rows_[row] = Place{};
    while (!rows_.empty() && rows_.back().Count() == 0) rows_.pop_back();
    if (rows_.empty()) {
        usedUnits_ = 0;
        garbageUnits_ = 0;
    }
}

void CellStore::Reserve(size_t units) {
    if (usedUnits_ + units <= capacityUnits_) return;
    const size_t needed = usedUnits_ + units;
    // Places count units in 32 bits.
    if (needed > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    const size_t grown = std::max({needed, capacityUnits_ + capacityUnits_ / 2, kLeastGrowthBytes / kUnit});
    Reallocate(std::min<size_t>(grown, std::numeric_limits<uint32_t>::max()));
}

// The arena is mapped memory of its own: the system moves it to a larger
// place without copying it, and pages never written take no memory.
void CellStore::Reallocate(size_t units) {
    const size_t bytes = units * kUnit;
    void* moved = arena_ ? ::mremap(arena_, capacityUnits_ * kUnit, bytes, MREMAP_MAYMOVE)
                         : ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (moved == MAP_FAILED) throw std::bad_alloc();
    arena_ = static_cast<unsigned char*>(moved);
    capacityUnits_ = units;
    // A large table's arena fills page after page as it loads: large pages
    // take one fault where small ones take hundreds. Only a hint.
    ::madvise(arena_, bytes, MADV_HUGEPAGE);
}

// Moves the records, in the order they lie, down over the garbage.
void CellStore::Compact() {
    std::vector<uint32_t> order;
    for (size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].Count() > 0 && !rows_[row].Apart()) order.push_back(static_cast<uint32_t>(row));
    std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return rows_[a].at < rows_[b].at; });
    size_t to = 0;
    for (const uint32_t row : order) {
        Place& place = rows_[row];
        const size_t units = RecordUnits(place);
        std::memmove(arena_ + to * kUnit, Record(place), units * kUnit);
        place.at = static_cast<uint32_t>(to);
        to += units;
    }
    usedUnits_ = to;
    garbageUnits_ = 0;
    // Room far beyond what is held goes back to the system.
    const size_t least = kLeastGrowthBytes / kUnit;
    if (capacityUnits_ > 2 * usedUnits_ + least) Reallocate(usedUnits_ + usedUnits_ / 2 + least);
}

}  // namespace apx
