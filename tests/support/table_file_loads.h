#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/table_file.h"
#include "model/delimited_text.h"
#include "support/splitting.h"
#include "support/temp_folder.h"

namespace apx::testing {

// The decision-table load done the literal way, to check the file loader by:
// every line split, every item of each row made, then cut to the row.
inline std::optional<TableCounts> ReferenceTableLoad(std::string_view content, TextGrid& table,
                                                     AttributeList& attributes, const CountLimits& limits) {
    const std::vector<std::string_view> lines = SplitLines(content);
    if (lines.empty() || lines[0].empty()) return std::nullopt;
    const auto items = static_cast<int64_t>(SplitItems(lines[0], ',').size());
    TableCounts counts;
    counts.objects = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(lines.size()), limits.minObjects, limits.maxObjects));
    counts.attributes = static_cast<int32_t>(std::clamp<int64_t>(items - 1, limits.minAttributes, limits.maxAttributes));
    UpdateGrid(table, attributes, counts.attributes, counts.objects);
    for (int32_t r = 1; r <= counts.objects && static_cast<size_t>(r) <= lines.size(); ++r)
        AssignDelimited(table.RowView(r), "N " + std::string(lines[static_cast<size_t>(r) - 1]), ' ');
    for (int32_t r = 1; r <= counts.objects; ++r) table.SetCell(0, r, ObjectLabel(r));
    return counts;
}

// The file loader given content: written to a file of a folder that lasts as
// long as the program, then loaded from there.
inline std::optional<TableCounts> LoadAsTableFile(std::string_view content, TextGrid& table,
                                                  AttributeList& attributes, const CountLimits& limits) {
    static const TempFolder folder;
    return LoadDecisionTableFile(folder.Write("loaded.tab", std::string(content)), table, attributes, limits);
}

}  // namespace apx::testing
