#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include "model/attribute_list.h"
#include "model/decision_table.h"
#include "model/text_grid.h"

namespace apx {

// Shown in the message box when a file is refused ("Błąd! Zły plik!").
inline constexpr char kBadFileMessage[] = "B\xB3\xB9" "d! Z\xB3" "y plik!";

// What a first pass over a decision-table file finds.
struct TableFileShape {
    int64_t lines = 0;
    int64_t firstLineItems = 0;  // items of the first line split with ','
};

// The shape of a file's content, or nothing when the file is refused (no
// line, or an empty first line); refusing changes nothing.
std::optional<TableFileShape> ReadTableFileShape(std::string_view content);

struct CountLimits {
    int32_t minAttributes;
    int32_t maxAttributes;
    int32_t minObjects;
    int32_t maxObjects;
};
// The ranges of the window's count spinners.
inline constexpr CountLimits kWindowLimits{kMinAttributes, kMaxAttributes, kMinObjects, kMaxObjects};
// As many objects as lines and attributes as items less one (at least one),
// as far as a grid's 32-bit dimensions reach.
inline constexpr CountLimits kNoLimits{1, std::numeric_limits<int32_t>::max() - 2, 1,
                                       std::numeric_limits<int32_t>::max() - 1};

struct TableCounts {
    int32_t attributes = 0;
    int32_t objects = 0;
};
// The counts a file of this shape is laid out for: the line count of objects
// and the first line's items less one of attributes, each held to its limits.
TableCounts CountsFor(const TableFileShape& shape, const CountLimits& limits);

// Fills a table already laid out for the file: each line that has a row (line
// k to row k, up to row RowCount - 1) replaces the row's contents by the items
// of "N " + line split at whitespace, then rows 1 .. RowCount - 1 get their
// object labels in column 0. Items beyond ColCount are never made.
void FillTableRows(TextGrid& table, std::string_view content);

// The whole load: shape, layout for the counts within the limits, rows. False,
// with nothing changed, when the file is refused.
bool LoadDecisionTable(std::string_view content, TextGrid& table, AttributeList& attributes, const CountLimits& limits);

// Reads the file, then loads it as above. Throws FileFailure ("Cannot open
// file ...") when it cannot be read.
bool LoadDecisionTableFile(const std::filesystem::path& path, TextGrid& table, AttributeList& attributes,
                           const CountLimits& limits);

}  // namespace apx
