#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "files/file_descriptor.h"
#include "files/file_failure.h"

namespace apx {

std::string ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw CannotOpenFile(path, errno);
    const FileDescriptor file(fd);

    // The size is only a hint: the file may change while it is read. One byte
    // more leaves room for the read that finds the end.
    struct stat status {};
    size_t room = 1 << 16;
    if (::fstat(fd, &status) == 0 && status.st_size > 0) room = std::max(room, static_cast<size_t>(status.st_size) + 1);

    std::string content(room, '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == content.size()) content.resize(content.size() * 2);
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw CannotOpenFile(path, errno);  // a folder, say, opens but cannot be read
        }
        filled += static_cast<size_t>(got);
    }
    content.resize(filled);
    return content;
}

}  // namespace apx
