#include "files/line_splitting.h"

namespace apx {

namespace {
std::string_view UpToFirstNul(std::string_view content) { return content.substr(0, content.find('\0')); }
}  // namespace

LineCursor::LineCursor(std::string_view content) : rest_(UpToFirstNul(content)) {}

bool LineCursor::Next(std::string_view& line) {
    if (rest_.empty()) return false;
    size_t end = 0;
    while (end < rest_.size() && rest_[end] != '\r' && rest_[end] != '\n') ++end;
    line = rest_.substr(0, end);
    size_t next = end;
    if (next < rest_.size()) next += rest_[next] == '\r' && next + 1 < rest_.size() && rest_[next + 1] == '\n' ? 2 : 1;
    rest_.remove_prefix(next);
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    LineCursor cursor(content);
    for (std::string_view line; cursor.Next(line);) lines.push_back(line);
    return lines;
}

int64_t CountLines(std::string_view content) {
    int64_t count = 0;
    LineCursor cursor(content);
    for (std::string_view line; cursor.Next(line);) ++count;
    return count;
}

}  // namespace apx
