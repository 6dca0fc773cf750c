#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "files/line_splitting.h"
#include "model/delimited_text.h"

namespace apx::testing {

// Every item of a text, as item splitting gives them.
inline std::vector<std::string> SplitItems(std::string_view text, char delimiter = ',') {
    return SplitLeadingItems(text, delimiter, std::numeric_limits<size_t>::max());
}

// Every line of a file's content, as the line cursor walks them.
inline std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    LineCursor cursor(content);
    for (std::string_view line; cursor.Next(line);) lines.push_back(line);
    return lines;
}

}  // namespace apx::testing
