#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace apx {

// The encoding a table's texts are in. The texts stay the file's bytes, so
// that values are compared exactly as the file holds them; only what goes
// out in another encoding is converted.
enum class TextEncoding { Windows1250, Utf8 };

// UTF-8 when the whole content is well-formed UTF-8 (plain ASCII too),
// otherwise Windows-1250.
TextEncoding DetectTextEncoding(std::string_view content);

// Whether content handed over a piece at a time is well-formed UTF-8, as
// DetectTextEncoding judges it: a character cut between two pieces is judged
// once the rest of it has come.
class Utf8Check {
public:
    // False once the content cannot be UTF-8, so that reading may stop.
    bool Feed(std::string_view piece);
    bool Valid() const { return valid_ && cut_.empty(); }

private:
    std::string cut_;  // the start of a character that the last piece ended within
    bool valid_ = true;
};

// A table's text in UTF-8, for a message or a terminal. Malformed UTF-8 in a
// UTF-8 table is passed on as it stands.
std::string TextToUtf8(std::string_view text, TextEncoding encoding);
// UTF-8 (as typed on a command line) in the table's encoding, to be compared
// with the table's texts; "?" for what Windows-1250 lacks.
std::string TextFromUtf8(std::string_view utf8, TextEncoding encoding);
// A table's text for a Windows-1250 file: "?" for each character that
// Windows-1250 lacks, added up in `replaced`. A Windows-1250 text is handed
// back as it came, without a copy.
std::string TextToWindows1250(std::string text, TextEncoding encoding, size_t& replaced);

}  // namespace apx
