#include "files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/file_descriptor.h"
#include "files/file_failure.h"

namespace apx {

std::string ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw CannotOpenFile(path, errno);
    const FileDescriptor file(fd);

    // The size is only a hint: the file may change while it is read.
    struct stat status {};
    std::string content;
    if (::fstat(fd, &status) == 0 && status.st_size > 0) content.reserve(static_cast<size_t>(status.st_size));

    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw CannotOpenFile(path, errno);  // a folder, say, opens but cannot be read
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    return content;
}

}  // namespace apx
