#include "model/text_encoding.h"

#include "model/cp1250.h"

namespace apx {

TextEncoding DetectTextEncoding(std::string_view content) {
    return cp1250::IsUtf8(content) ? TextEncoding::Utf8 : TextEncoding::Windows1250;
}

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// How many bytes the character that starts with this byte says it has; 1 for
// any byte that starts no longer one, which the full check then judges.
size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if ((byte & 0xE0) == 0xC0) return 2;
    if ((byte & 0xF0) == 0xE0) return 3;
    if ((byte & 0xF8) == 0xF0) return 4;
    return 1;
}

// Where the character that the bytes end within starts, or their end when
// the last character is whole.
size_t CutCharacterStart(std::string_view bytes) {
    for (size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const char byte = bytes[bytes.size() - back];
        if (IsContinuationByte(byte)) continue;
        return SequenceLength(byte) > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

}  // namespace

bool Utf8Check::Feed(std::string_view piece) {
    if (!valid_) return false;
    if (!cut_.empty()) {
        const size_t length = SequenceLength(cut_[0]);
        size_t taken = 0;
        while (cut_.size() < length && taken < piece.size() && IsContinuationByte(piece[taken])) cut_ += piece[taken++];
        if (cut_.size() < length && taken == piece.size()) return true;  // still cut
        piece.remove_prefix(taken);
        if (!cp1250::IsUtf8(cut_)) return valid_ = false;
        cut_.clear();
    }
    const size_t cut = CutCharacterStart(piece);
    if (!cp1250::IsUtf8(piece.substr(0, cut))) return valid_ = false;
    cut_.assign(piece.substr(cut));
    return true;
}

std::string TextToUtf8(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(text) : cp1250::ToUtf8(text);
}

std::string TextFromUtf8(std::string_view utf8, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : cp1250::FromUtf8(utf8);
}

std::string TextToWindows1250(std::string text, TextEncoding encoding, size_t& replaced) {
    return encoding == TextEncoding::Windows1250 ? text : cp1250::FromUtf8(text, replaced);
}

}  // namespace apx
