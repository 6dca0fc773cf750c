#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace apx::testing {

// A text as a test case's name shows it: printable ASCII as it stands, the
// blank as "_" (ctest's list stays readable), any other byte as \xNN.
inline std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            shown += '_';
        } else if (byte > 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

}  // namespace apx::testing
