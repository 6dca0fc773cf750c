#include "files/table_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "files/file_io.h"
#include "files/line_splitting.h"
#include "model/delimited_text.h"

namespace apx {

namespace {

constexpr char kFirstLineDelimiter = ',';
constexpr char kRowDelimiter = ' ';

int32_t Clamp(int64_t value, int32_t least, int32_t most) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, least, most));
}

// What the lines of a decision-table file read so far tell of its counts.
struct TableFileShape {
    int64_t lines = 0;
    int64_t firstLineItems = 0;  // items of the first line split with ','
};

// The counts a file of this shape is laid out for: the line count of objects
// and the first line's items less one of attributes, each held to its limits.
TableCounts CountsFor(const TableFileShape& shape, const CountLimits& limits) {
    TableCounts counts;
    counts.objects = Clamp(shape.lines, limits.minObjects, limits.maxObjects);
    counts.attributes = Clamp(shape.firstLineItems - 1, limits.minAttributes, limits.maxAttributes);
    return counts;
}

// Fills rows from lines: each line's row holds the object's label, then the
// items of the line, as many as the row has room for. That is what the row
// gets from "N " + line, its lead "N" giving way to the label.
class RowFiller {
public:
    explicit RowFiller(TextGrid& table) : table_(table), rowWidth_(static_cast<size_t>(table.ColCount())) {}

    void Fill(int32_t row, std::string_view line) {
        items_.Clear();
        items_.Add(ObjectLabel(row, label_));
        if (std::memchr(line.data(), kQuoteChar, line.size()))
            AddQuotedItems(line);
        else
            AddPlainItems(line);
        table_.RowView(row).Replace(items_);
    }

private:
    // With the delimiter a blank and no quote, an item is a run of bytes
    // between runs of whitespace: found from a mask of where whitespace is,
    // 64 bytes at a time.
    void AddPlainItems(std::string_view line) {
        const char* const bytes = line.data();
        const char* const end = bytes + line.size();
        bool inItem = false;
        size_t itemStart = 0;
        for (size_t block = 0; block < line.size(); block += 64) {
            const uint64_t whitespace = WhitespaceMask(bytes + block, end);
            // Whether each byte's predecessor is whitespace; the line's start counts as such.
            const uint64_t afterWhitespace = whitespace << 1 | (inItem ? 0 : 1);
            uint64_t starts = ~whitespace & afterWhitespace;
            uint64_t ends = whitespace & ~afterWhitespace;
            for (;;) {
                if (!inItem) {
                    if (starts == 0) break;
                    itemStart = block + static_cast<size_t>(std::countr_zero(starts));
                    starts &= starts - 1;
                    inItem = true;
                }
                if (ends == 0) break;  // the item goes on in the next block
                const size_t itemEnd = block + static_cast<size_t>(std::countr_zero(ends));
                ends &= ends - 1;
                inItem = false;
                items_.Add(std::string_view(bytes + itemStart, itemEnd - itemStart));
                if (items_.Count() == rowWidth_) return;
            }
        }
        if (inItem) items_.Add(std::string_view(bytes + itemStart, line.size() - itemStart));
    }

    // A line with a quote anywhere is read by the item scanner, which knows
    // quoted items; such lines are rare.
    void AddQuotedItems(std::string_view line) {
        ItemScanner scanner(line, kRowDelimiter);
        while (items_.Count() < rowWidth_ && scanner.Next(&item_)) items_.Add(item_);
    }

    TextGrid& table_;
    size_t rowWidth_;
    // Kept from row to row for their room: a row costs no allocation.
    PackedTexts items_;
    std::string item_;
    LabelBuffer label_;
};

}  // namespace

// Piece by piece, so that the content is never held whole beside the table
// made from it. The rows are filled as their lines come, before the layout,
// which needs the line count; the layout then writes the same labels the rows
// already hold, and labels the rows that no line reached.
std::optional<TableCounts> LoadDecisionTableFile(const std::filesystem::path& path, TextGrid& table,
                                                 AttributeList& attributes, const CountLimits& limits) {
    TableFileShape shape;
    std::optional<RowFiller> rows;
    const auto takeLine = [&](std::string_view line) {
        if (++shape.lines == 1) {
            if (line.empty()) return false;  // refused, before anything has changed
            shape.firstLineItems = static_cast<int64_t>(CountItems(line, kFirstLineDelimiter));
            table.SetColCount(CountsFor(shape, limits).attributes + 2);
            rows.emplace(table);
        }
        // A line past the most objects only makes the count larger than the limit.
        if (shape.lines > limits.maxObjects) return false;
        rows->Fill(static_cast<int32_t>(shape.lines), line);
        return true;
    };
    PieceLines lines;
    ReadFileInPieces(path, [&](std::string_view piece) { return lines.Feed(piece, takeLine); });
    lines.Finish(takeLine);
    if (!rows) return std::nullopt;
    const TableCounts counts = CountsFor(shape, limits);
    UpdateGrid(table, attributes, counts.attributes, counts.objects);
    return counts;
}

namespace {

size_t LineSize(const CellStore::PackedRow& cells, size_t columns) {
    size_t size = sizeof kLineEnd - 1;
    for (size_t c = 1; c < columns; ++c) size += cells.Cell(c).size() + 1;
    return size;
}

}  // namespace

// The row is looked up once for all its cells, and its line written in place:
// a result row of a million objects is a million cells.
void AppendRowLine(std::string& out, const TextGrid& grid, int32_t row) {
    const CellStore::PackedRow cells = grid.Store().ReadRow(row);
    const auto columns = static_cast<size_t>(grid.ColCount());
    const size_t at = out.size();
    out.resize(at + LineSize(cells, columns));
    char* to = out.data() + at;
    for (size_t c = 1; c < columns; ++c) {
        const std::string_view text = cells.Cell(c);
        if (!text.empty()) std::memcpy(to, text.data(), text.size());
        to += text.size();
        *to++ = ' ';
    }
    std::memcpy(to, kLineEnd, sizeof kLineEnd - 1);
}

size_t RowLineSize(const TextGrid& grid, int32_t row) {
    return LineSize(grid.Store().ReadRow(row), static_cast<size_t>(grid.ColCount()));
}

std::string FormatDecisionTable(const TextGrid& table) {
    size_t size = 0;
    for (int32_t r = 1; r < table.RowCount(); ++r) size += RowLineSize(table, r);
    std::string file;
    file.reserve(size);
    for (int32_t r = 1; r < table.RowCount(); ++r) AppendRowLine(file, table, r);
    return file;
}

}  // namespace apx
