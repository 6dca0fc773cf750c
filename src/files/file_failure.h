#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace apx {

// A file that could not be read or written. The message is the text the user
// sees, in Windows-1250 bytes; the window's failure box adds the final ".".
class FileFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kStreamWriteError[] = "Stream write error";

// "Cannot open file "<full path>". <system description>", the cause being errno
// value `error`.
FileFailure CannotOpenFile(const std::filesystem::path& path, int error);
// "Cannot create file "<full path>". <system description>".
FileFailure CannotCreateFile(const std::filesystem::path& path, int error);

// The absolute, lexically normal form of a path, as the user is shown it.
std::filesystem::path FullPath(const std::filesystem::path& path);
// The system's text for an errno value without trailing blanks, control
// characters and full stops.
std::string SystemDescription(int error);

}  // namespace apx
