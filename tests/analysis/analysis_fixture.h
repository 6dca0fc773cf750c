#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/session.h"
#include "support/grid_texts.h"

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

}  // namespace apx::testing
