#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_run.h"
#include "model/attribute_list.h"
#include "model/decision_table.h"
#include "model/text_grid.h"

namespace apx::testing {

// A decision table with its attribute list and the three result tables.
struct AnalysisTables : ResultTables {
    TextGrid table;
    AttributeList attributes;

    // One row per object: the attribute values, then the decision.
    void Load(const std::vector<std::vector<std::string>>& rows) {
        const auto m = static_cast<int32_t>(rows.front().size()) - 1;
        UpdateGrid(table, attributes, m, static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t c = 0; c < rows[i].size(); ++c)
                table.SetCell(static_cast<int32_t>(c + 1), static_cast<int32_t>(i + 1), rows[i][c]);
    }
};

// The texts of a row from column 1 up to, not including, column `end`.
inline std::vector<std::string> RowEntries(const TextGrid& grid, int32_t row, int32_t end) {
    std::vector<std::string> texts;
    for (int32_t c = 1; c < end; ++c) texts.emplace_back(grid.Cell(c, row));
    return texts;
}

inline std::vector<std::string> RowEntries(const TextGrid& grid, int32_t row) {
    return RowEntries(grid, row, grid.ColCount());
}

}  // namespace apx::testing
