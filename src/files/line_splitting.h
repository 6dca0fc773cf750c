#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace apx {

// Cuts content that arrives in pieces into lines. The content ends at its
// first NUL byte; CR, LF and CR LF each end a line (LF CR is two ends, with an
// empty line between), a CR LF split between two pieces being one line end;
// text after the last line end is one more line. A line within one piece is
// handed on without a copy.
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
    // Each kind of line end is looked for again only once passed, so that a
    // piece with one kind alone is still cut in linear time.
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

}  // namespace apx
