#pragma once

#include <cstdint>
#include <string_view>

namespace apx {

// Walks the lines of a file's content without copying them. The content ends
// at its first NUL byte; CR, LF and CR LF each end a line (LF CR is two ends,
// with an empty line between); text after the last line end is one more line.
class LineCursor {
public:
    explicit LineCursor(std::string_view content);
    // The next line, without its end; false when no line is left.
    bool Next(std::string_view& line);

private:
    std::string_view content_;
    size_t at_ = 0;
    size_t nextLf_;  // where the next LF is from at_ on, npos when there is none
    size_t nextCr_;
};

int64_t CountLines(std::string_view content);

}  // namespace apx
