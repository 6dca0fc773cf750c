/*
 * Builds the FileFailure messages the user sees: a fixed lead, the full path quoted and turned
 * from UTF-8 into Windows-1250, then the system's text for the errno value. FullPath keeps the
 * path as given when it cannot be made absolute, and SystemDescription strips trailing blanks,
 * control characters and full stops.
 */
#include "files/file_failure.h"

#include <system_error>

#include "model/cp1250.h"

namespace apx {

namespace {

FileFailure Failure(const char* what, const std::filesystem::path& path, int error) {
    std::string message = what;
    message += " \"";
    message += cp1250::FromUtf8(FullPath(path).string());
    message += "\". ";
    message += SystemDescription(error);
    return FileFailure(message);
}

bool IsTrailingJunk(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // Bytes up to 0x20 cover blanks, tabs and line ends; 0x7F is DEL.
    return b <= 0x20 || b == 0x7F || b == '.';
}

}  // namespace

FileFailure CannotOpenFile(const std::filesystem::path& path, int error) {
    return Failure("Cannot open file", path, error);
}

FileFailure CannotCreateFile(const std::filesystem::path& path, int error) {
    return Failure("Cannot create file", path, error);
}

std::filesystem::path FullPath(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return (absolute.empty() ? path : absolute).lexically_normal();
}

// The text comes in the user's locale, which is UTF-8 where it is not plain ASCII.
std::string SystemDescription(int error) {
    std::string text = cp1250::FromUtf8(std::generic_category().message(error));
    while (!text.empty() && IsTrailingJunk(text.back())) text.pop_back();
    return text;
}

}  // namespace apx
