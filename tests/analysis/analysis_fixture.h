#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/session.h"

namespace apx::testing {

// Lays the session's table out for the rows and fills it: one row per object,
// the attribute values, then the decision.
inline void LoadRows(Session& session, const std::vector<std::vector<std::string>>& rows) {
    const auto m = static_cast<int32_t>(rows.front().size()) - 1;
    session.SetCounts({m, static_cast<int32_t>(rows.size())});
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            session.Table().SetCell(static_cast<int32_t>(c + 1), static_cast<int32_t>(i + 1), rows[i][c]);
}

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
