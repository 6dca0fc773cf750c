#include "files/table_file.h"

#include <algorithm>
#include <vector>

#include "files/line_splitting.h"
#include "model/delimited_text.h"

namespace apx {

namespace {

constexpr char kFirstLineDelimiter = ',';
constexpr char kRowDelimiter = ' ';
constexpr char kRowLead[] = "N ";  // lands in column 0 until the labels replace it

int32_t Clamp(int64_t value, int32_t least, int32_t most) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, least, most));
}

}  // namespace

std::optional<TableFileShape> ReadTableFileShape(std::string_view content) {
    std::string_view firstLine;
    if (!LineCursor(content).Next(firstLine) || firstLine.empty()) return std::nullopt;
    TableFileShape shape;
    shape.lines = CountLines(content);
    shape.firstLineItems = static_cast<int64_t>(CountItems(firstLine, kFirstLineDelimiter));
    return shape;
}

TableCounts CountsFor(const TableFileShape& shape, const CountLimits& limits) {
    TableCounts counts;
    counts.objects = Clamp(shape.lines, limits.minObjects, limits.maxObjects);
    counts.attributes = Clamp(shape.firstLineItems - 1, limits.minAttributes, limits.maxAttributes);
    return counts;
}

void FillTableRows(TextGrid& table, std::string_view content) {
    const int32_t objects = table.RowCount() - 1;
    const auto rowWidth = static_cast<size_t>(table.ColCount());
    LineCursor cursor(content);
    std::string text;
    std::string_view line;
    int32_t r = 1;
    for (; r <= objects && cursor.Next(line); ++r) {
        text.assign(kRowLead);
        text.append(line);
        std::vector<std::string> items = SplitLeadingItems(text, kRowDelimiter, rowWidth);
        items.front() = ObjectLabel(r);  // the lead in column 0 gives way to the object's label
        table.RowView(r).Replace(items);
    }
    for (; r <= objects; ++r) table.SetCell(0, r, ObjectLabel(r));
}

std::optional<TableCounts> LoadDecisionTable(std::string_view content, TextGrid& table, AttributeList& attributes,
                                             const CountLimits& limits) {
    const std::optional<TableFileShape> shape = ReadTableFileShape(content);
    if (!shape) return std::nullopt;
    const TableCounts counts = CountsFor(*shape, limits);
    UpdateGrid(table, attributes, counts.attributes, counts.objects);
    FillTableRows(table, content);
    return counts;
}

void AppendRowLine(std::string& out, const TextGrid& grid, int32_t row) {
    for (int32_t c = 1; c < grid.ColCount(); ++c) {
        out += grid.Cell(c, row);
        out += ' ';
    }
    out += kLineEnd;
}

size_t RowLineSize(const TextGrid& grid, int32_t row) {
    size_t size = sizeof kLineEnd - 1;
    for (int32_t c = 1; c < grid.ColCount(); ++c) size += grid.Cell(c, row).size() + 1;
    return size;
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
