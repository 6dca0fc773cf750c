#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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

// Loads a decision-table file, read a piece at a time, into the table; the
// counts laid out for. The file's lines (as PieceLines cuts them) give the
// objects and the first line's items split with ',', less one, the
// attributes, each count held to its limits. Each line that has a row (line
// k to row k) replaces the row's contents by the items of "N " + line split
// at whitespace, the lead "N" giving way to the object's label; a row without
// a line keeps its cells and gets its label. Items beyond ColCount are never
// made.
// Nothing, with nothing changed, when the file is refused: it has no line, or
// its first line is empty. Throws FileFailure ("Cannot open file ...") when
// it cannot be read; a file that cannot be opened changes nothing.
std::optional<TableCounts> LoadDecisionTableFile(const std::filesystem::path& path, TextGrid& table,
                                                 AttributeList& attributes, const CountLimits& limits);

}  // namespace apx
