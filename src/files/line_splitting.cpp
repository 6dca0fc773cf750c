#include "files/line_splitting.h"

#include <algorithm>

namespace apx {

namespace {
std::string_view UpToFirstNul(std::string_view content) { return content.substr(0, content.find('\0')); }
}  // namespace

LineCursor::LineCursor(std::string_view content)
    : content_(UpToFirstNul(content)), nextLf_(content_.find('\n')), nextCr_(content_.find('\r')) {}

// The next CR and LF are each looked for only once they have been passed, so
// that a file with one kind of line end alone is still read in linear time.
bool LineCursor::Next(std::string_view& line) {
    if (at_ >= content_.size()) return false;
    if (nextLf_ < at_) nextLf_ = content_.find('\n', at_);
    if (nextCr_ < at_) nextCr_ = content_.find('\r', at_);
    const size_t end = std::min({nextLf_, nextCr_, content_.size()});
    line = content_.substr(at_, end - at_);
    const bool crLf = end == nextCr_ && nextLf_ == end + 1;
    at_ = end + (crLf ? 2 : 1);
    return true;
}

int64_t CountLines(std::string_view content) {
    int64_t count = 0;
    LineCursor cursor(content);
    for (std::string_view line; cursor.Next(line);) ++count;
    return count;
}

}  // namespace apx
