#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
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

// Cuts content that arrives in pieces into lines by the same rules: a CR LF
// split between two pieces is one line end, and the content ends at its first
// NUL. A line within one piece is handed on without a copy.
class PieceLines {
public:
    // Hands each line that the piece completes to `takeLine`, which returns
    // false when it wants no more. False once no more lines will come: none
    // wanted, or the content has ended.
    template <typename TakeLine>
    bool Feed(std::string_view piece, TakeLine&& takeLine);
    // After the last piece: text after the last line end is one more line.
    template <typename TakeLine>
    void Finish(TakeLine&& takeLine);

private:
    template <typename TakeLine>
    bool Take(std::string_view line, TakeLine& takeLine);

    std::string open_;      // the start of a line that an earlier piece began
    bool afterCr_ = false;  // the last piece ended with CR: an LF first in this one ends nothing
    bool ended_ = false;    // a NUL was met
    bool enough_ = false;   // no more lines are wanted
};

template <typename TakeLine>
bool PieceLines::Take(std::string_view line, TakeLine& takeLine) {
    if (!open_.empty()) {
        open_.append(line);
        line = open_;
    }
    enough_ = !takeLine(line);
    open_.clear();
    return !enough_;
}

template <typename TakeLine>
bool PieceLines::Feed(std::string_view piece, TakeLine&& takeLine) {
    if (ended_ || enough_) return false;
    const size_t nul = piece.find('\0');
    if (nul != std::string_view::npos) {
        piece = piece.substr(0, nul);
        ended_ = true;
    }
    size_t at = 0;
    if (afterCr_ && !piece.empty() && piece.front() == '\n') at = 1;
    if (!piece.empty()) afterCr_ = false;
    // As in LineCursor, each kind of line end is looked for again only once passed.
    size_t nextLf = piece.find('\n', at);
    size_t nextCr = piece.find('\r', at);
    while (at < piece.size()) {
        if (nextLf < at) nextLf = piece.find('\n', at);
        if (nextCr < at) nextCr = piece.find('\r', at);
        const size_t end = std::min(nextLf, nextCr);
        if (end == std::string_view::npos) {
            open_.append(piece.substr(at));
            break;
        }
        if (!Take(piece.substr(at, end - at), takeLine)) return false;
        at = end + 1;
        if (end == nextCr) {
            if (at == piece.size())
                afterCr_ = true;
            else if (piece[at] == '\n')
                ++at;
        }
    }
    return !ended_;
}

template <typename TakeLine>
void PieceLines::Finish(TakeLine&& takeLine) {
    if (!enough_ && !open_.empty()) Take({}, takeLine);
}

int64_t CountLines(std::string_view content);

}  // namespace apx
