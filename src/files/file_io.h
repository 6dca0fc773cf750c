#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading and saving whole files, and the failures the user is shown when
// either cannot be done.
namespace apx {

// A file that could not be read or written. The message is the text the user
// sees, in Windows-1250 bytes; the window's failure box adds the final ".".
class FileFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Cannot open file "<full path>". <system description>", the cause being errno
// value `error`.
FileFailure CannotOpenFile(const std::filesystem::path& path, int error);
// "Cannot create file "<full path>". <system description>".
FileFailure CannotCreateFile(const std::filesystem::path& path, int error);

// The absolute, lexically normal form of a path, as the user is shown it.
std::filesystem::path FullPath(const std::filesystem::path& path);
// The system's text for an errno value, WithoutTrailingJunk.
std::string SystemDescription(int error);
// The text without trailing blanks, control characters and full stops: the
// failure box adds its own full stop.
std::string WithoutTrailingJunk(std::string text);

// The file's whole content, for a CSV table (which has no limits to stop at).
// Throws FileFailure ("Cannot open file ...") when the file cannot be opened or
// read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Hands the file's content to `takePiece` a piece at a time, in order, until
// the file ends or `takePiece` returns false; no more than a piece is held.
// Throws as ReadWholeFile does.
void ReadFileInPieces(const std::filesystem::path& path, const std::function<bool(std::string_view)>& takePiece);

// How bytes reach an open file: the system's write(), or a stand-in that
// stops short, so that a full disk can be played out.
using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;
ssize_t SystemWrite(int fd, const void* data, size_t size);

// Saves `bytes` as the file at `path`, replacing any file of that name without
// asking. A regular file is never left half written: the bytes go to a new
// file in the same folder, which replaces the target only once every byte is
// written and flushed to disk; on any failure it is removed and an existing
// target stays exactly as it was. The new file takes the permissions of the
// one it replaces (0666 less the umask for a new one); when `path` is a
// symbolic link, the file it leads to is replaced and the link stays. A target
// that exists but is no regular file (a terminal, a pipe, a socket) is written
// in place, however it is named (/dev/stdout, /dev/fd/N, a link to either).
//
// Throws FileFailure: "Cannot create file ..." when the file cannot be created
// or replaced, "Stream write error" when fewer bytes could be written.
void SaveWholeFile(const std::filesystem::path& path, std::string_view bytes, const WriteCall& write = SystemWrite);

}  // namespace apx
