#pragma once

#include <string>
#include <string_view>

namespace apx::cp1250 {

// Windows-1250 bytes, the program's own texts, to and from Unicode. Every byte
// round-trips: the five bytes Windows-1250 leaves undefined stand for the C1
// control characters of the same number. A character Windows-1250 cannot hold
// becomes "?".
std::u16string ToUtf16(std::string_view bytes);
std::string FromUtf16(std::u16string_view text);
std::string ToUtf8(std::string_view bytes);
// UTF-8 (a file name, a system message) to Windows-1250; a malformed sequence
// becomes "?" like any character Windows-1250 cannot hold.
std::string FromUtf8(std::string_view utf8);
// The same, counting in `replaced` the "?" put in for what Windows-1250 lacks.
std::string FromUtf8(std::string_view utf8, size_t& replaced);
// True when the bytes are well-formed UTF-8 from first to last.
bool IsUtf8(std::string_view bytes);

}  // namespace apx::cp1250
