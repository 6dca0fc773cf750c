#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/delimited_text.h"

namespace apx::testing {

// Every item of a text, as item splitting gives them.
inline std::vector<std::string> SplitItems(std::string_view text, char delimiter = ',') {
    return SplitLeadingItems(text, delimiter, std::numeric_limits<size_t>::max());
}

// Every line of a file's content, found a byte at a time. The content ends at
// its first NUL byte; CR, LF and CR LF each end a line (LF CR is two ends,
// with an empty line between); text after the last line end is one more line.
inline std::vector<std::string_view> SplitLines(std::string_view content) {
    content = content.substr(0, content.find('\0'));
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < content.size()) {
        size_t end = at;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n') ++end;
        lines.push_back(content.substr(at, end - at));
        at = end + 1;
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n') ++at;
    }
    return lines;
}

}  // namespace apx::testing
