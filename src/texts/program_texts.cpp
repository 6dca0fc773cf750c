/*
 * Turns a failure into its user text, ending in a full stop.
 */
#include "texts/program_texts.h"

#include <new>

namespace apx {

std::string FailureText(std::string_view message) {
    std::string text(message);
    // "!" (0x21) sorts below "." (0x2E), so it stays; an empty message stays empty.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

std::string FailureText(const std::exception& failure) {
    // Out of memory gets the program's own text, not what().
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return FailureText(kOutOfMemory);
    return FailureText(failure.what());
}

}  // namespace apx
