#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace apx {

// What the user is shown for a failure that abandoned a command: its message
// (Windows-1250 bytes) with a "." behind it when the last byte is above "." as
// an unsigned byte, so that "Stream write error" ends in a full stop and a
// message ending in "!" or "." stays as it is.
std::string FailureText(std::string_view message);
// The same for a caught failure; running out of memory reads "Out of memory.".
std::string FailureText(const std::exception& failure);

}  // namespace apx
