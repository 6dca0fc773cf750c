/*
 * Converts between Windows-1250 bytes and UTF-16 or UTF-8 through a single 128-entry table for
 * bytes 0x80..0xFF, with bytes below 0x80 passed through unchanged. Decoding reads that table
 * directly. Encoding goes through a reverse map built from the same table on first use. Incoming
 * UTF-8 is checked by one shared decoder, which rejects truncated, overlong and surrogate
 * sequences so that FromUtf8 and IsUtf8 agree on what is malformed.
 */
#include "model/cp1250.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace apx::cp1250 {

namespace {

// Unicode of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The reverse map is built once, on the first call, and is never destroyed. Each code point maps
// to its table index plus 0x80.
const std::unordered_map<char32_t, char>& UpperHalfBytes() {
    static const auto* bytes = [] {
        auto* map = new std::unordered_map<char32_t, char>;
        for (size_t i = 0; i < kUpperHalf.size(); ++i) (*map)[kUpperHalf[i]] = static_cast<char>(0x80 + i);
        return map;
    }();
    return *bytes;
}

// Any code point the table lacks, including a lone surrogate from FromUtf16, becomes '?'.
char ByteFor(char32_t cp, const std::unordered_map<char32_t, char>& upper) {
    if (cp < 0x80) return static_cast<char>(cp);
    const auto found = upper.find(cp);
    return found == upper.end() ? '?' : found->second;
}

// The length of the well-formed UTF-8 sequence at `at`, with its code point
// in `cp`; 0 when the bytes there form none (overlong forms and surrogates
// included).
size_t DecodeUtf8(std::string_view utf8, size_t at, char32_t& cp) {
    struct Form {
        unsigned char leadMask, leadBits;
        size_t length;
        char32_t smallest;
    };
    // Each form gives the lead byte's mask and expected bits, the sequence length and the smallest
    // code point that length may encode. For example, lead 0xC3 matches the two-byte form, keeps
    // 0x03, and with next byte 0xA9 yields (3 << 6) | 0x29 = 0xE9.
    static constexpr Form kForms[] = {{0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800},
                                      {0xF8, 0xF0, 4, 0x10000}};
    const auto lead = static_cast<unsigned char>(utf8[at]);
    for (const Form& form : kForms) {
        if ((lead & form.leadMask) != form.leadBits) continue;
        // A sequence cut off by the end of the text is malformed.
        if (utf8.size() - at < form.length) return 0;
        cp = lead & static_cast<unsigned char>(~form.leadMask);
        for (size_t k = 1; k < form.length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[at + k]);
            if ((next & 0xC0) != 0x80) return 0;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Rejects overlong forms, such as C0 80 decoding to 0, which is below 0x80, as well as
        // values past U+10FFFF and surrogate code points.
        const bool wellFormed = cp >= form.smallest && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        return wellFormed ? form.length : 0;
    }
    // A stray continuation byte (0x80..0xBF) or a lead of 0xF8 or above matches no form.
    return 0;
}

char32_t ToCodePoint(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x80 ? char32_t{b} : char32_t{kUpperHalf[b - 0x80]};
}

// Three bytes at most are enough here, because ToCodePoint only yields values that fit in a
// char16_t.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char byte : bytes) text += static_cast<char16_t>(ToCodePoint(byte));
    return text;
}

std::string FromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    const auto& upper = UpperHalfBytes();
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Only a high surrogate directly followed by a low one counts as a pair. For example, D83D
        // DE00 gives a single '?'.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the basic plane: one "?" for the pair
            bytes += '?';
        } else {
            bytes += ByteFor(unit, upper);
        }
    }
    return bytes;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(out, ToCodePoint(byte));
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    size_t replaced = 0;
    return FromUtf8(utf8, replaced);
}

// `replaced` is added to, not reset, so counts accumulate across calls on the same variable.
std::string FromUtf8(std::string_view utf8, size_t& replaced) {
    std::string bytes;
    bytes.reserve(utf8.size());
    const auto& upper = UpperHalfBytes();
    for (size_t at = 0; at < utf8.size();) {
        const char lead = utf8[at];
        // ASCII takes this branch, so a literal '?' in the input is never counted as replaced.
        if (static_cast<unsigned char>(lead) < 0x80) {
            bytes += lead;
            ++at;
            continue;
        }
        char32_t cp = 0;
        const size_t length = DecodeUtf8(utf8, at, cp);
        const char byte = length == 0 ? '?' : ByteFor(cp, upper);
        if (byte == '?') ++replaced;
        bytes += byte;
        at += length == 0 ? 1 : length;
    }
    return bytes;
}

bool IsUtf8(std::string_view bytes) {
    // The word test only skips ahead. A word with any high bit falls through to the byte-by-byte
    // check at the same position, as does a tail shorter than eight bytes.
    constexpr uint64_t kHighBits = 0x8080808080808080;
    for (size_t at = 0; at < bytes.size();) {
        uint64_t word = 0;
        if (bytes.size() - at >= sizeof word) {
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & kHighBits) == 0) {  // eight ASCII bytes at once: most of a table's text
                at += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t cp = 0;
        const size_t length = DecodeUtf8(bytes, at, cp);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace apx::cp1250
