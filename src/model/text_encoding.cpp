#include "model/text_encoding.h"

#include "model/cp1250.h"

namespace apx {

TextEncoding DetectTextEncoding(std::string_view content) {
    return cp1250::IsUtf8(content) ? TextEncoding::Utf8 : TextEncoding::Windows1250;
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
