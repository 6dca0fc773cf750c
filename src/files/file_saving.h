#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace apx {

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
// that exists but is no regular file (a terminal, a pipe) is written in place.
//
// Throws FileFailure: "Cannot create file ..." when the file cannot be created
// or replaced, "Stream write error" when fewer bytes could be written.
void SaveWholeFile(const std::filesystem::path& path, std::string_view bytes, const WriteCall& write = SystemWrite);

}  // namespace apx
