#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/attribute_list.h"
#include "model/decision_table.h"
#include "model/text_grid.h"

// The decision-table file: its line format, writing a table as a file and
// loading a file into a table.
namespace apx {

inline constexpr char kLineEnd[] = "\r\n";

// Appends the cells of columns 1 to ColCount - 1 of a row, each followed by
// one blank, and the line end: a line of the table file and of the report.
void AppendRowLine(std::string& out, const TextGrid& grid, int32_t row);
// The bytes AppendRowLine adds, so that a whole file can be sized at once.
size_t RowLineSize(const TextGrid& grid, int32_t row);

// The decision-table file of a table: one line per object (rows 1 to
// RowCount - 1), each cell of columns 1 to ColCount - 1 followed by one blank,
// CR LF after every line; the bytes of the cells as they stand.
std::string FormatDecisionTable(const TextGrid& table);

// What a first pass over a decision-table file finds.
struct TableFileShape {
    int64_t lines = 0;
    int64_t firstLineItems = 0;  // items of the first line split with ','
};

// The shape of a file's content, or nothing when the file is refused (no
// line, or an empty first line); refusing changes nothing.
std::optional<TableFileShape> ReadTableFileShape(std::string_view content);

// The counts a file of this shape is laid out for: the line count of objects
// and the first line's items less one of attributes, each held to its limits.
TableCounts CountsFor(const TableFileShape& shape, const CountLimits& limits);

// Fills a table already laid out for the file: each line that has a row (line
// k to row k, up to row RowCount - 1) replaces the row's contents by the items
// of "N " + line split at whitespace, then rows 1 .. RowCount - 1 get their
// object labels in column 0. Items beyond ColCount are never made.
void FillTableRows(TextGrid& table, std::string_view content);

// The whole load: shape, layout for the counts within the limits, rows; the
// counts laid out for. Nothing, with nothing changed, when the file is refused.
std::optional<TableCounts> LoadDecisionTable(std::string_view content, TextGrid& table, AttributeList& attributes,
                                             const CountLimits& limits);

// The same from the file, read a piece at a time. Throws FileFailure
// ("Cannot open file ...") when it cannot be read; a file that cannot be
// opened, or is refused, changes nothing.
std::optional<TableCounts> LoadDecisionTableFile(const std::filesystem::path& path, TextGrid& table,
                                                 AttributeList& attributes, const CountLimits& limits);

}  // namespace apx
