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

// Counts the lines of a content that arrives in pieces, by the same rules; a
// CR LF split between two pieces is still one line end. The caller stops
// feeding at the content's first NUL.
class LineCounter {
public:
    void Feed(std::string_view piece);
    int64_t Count() const { return lineEnds_ + (lineOpen_ ? 1 : 0); }

private:
    int64_t lineEnds_ = 0;
    bool afterCr_ = false;   // the last byte fed was a CR
    bool lineOpen_ = false;  // text follows the last line end
};

int64_t CountLines(std::string_view content);

}  // namespace apx
