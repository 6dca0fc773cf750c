#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

#include "files/line_splitting.h"
#include "model/cp1250.h"
#include "texts/program_texts.h"

namespace apx {

namespace fs = std::filesystem;

namespace {

// Owns an open file descriptor and closes it when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now, so that the caller sees a failure to close; true when it worked.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

FileFailure Failure(const char* what, const fs::path& path, int error) {
    std::string message = what;
    message += " \"";
    message += cp1250::FromUtf8(FullPath(path).string());
    message += "\". ";
    message += SystemDescription(error);
    return FileFailure(message);
}

bool IsTrailingJunk(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b <= 0x20 || b == 0x7F || b == '.';
}

constexpr int kMostLinksFollowed = 40;
// Pieces of a table file are read this large at most, so that reading stops
// soon after the content has said all it can.
constexpr size_t kPieceSize = size_t{1} << 20;
constexpr int kMostNameAttempts = 100;
constexpr size_t kLongestNameKept = 200;  // room for the temporary name's additions

// The file a save lands in: the path itself, or where its links lead.
fs::path ResolveLinks(const fs::path& userPath) {
    fs::path path = userPath;
    for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) throw CannotCreateFile(userPath, error.value());
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw CannotCreateFile(userPath, ELOOP);
}

// Sends every byte through `write`; false when it stops short or fails.
bool WriteAll(int fd, std::string_view bytes, const WriteCall& write) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Opens a new file under an unused name in the target's folder, created with
// 0666 so that the umask applies as to any new file.
int CreateBeside(const fs::path& userPath, const fs::path& target, fs::path& created) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string stem = ".";
    stem += target.filename().string().substr(0, kLongestNameKept);
    stem += '.';
    std::random_device random;
    for (int attempt = 0; attempt < kMostNameAttempts; ++attempt) {
        created = folder / (stem + std::to_string(random() % 1000000000u) + ".tmp");
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    created.clear();
    throw CannotCreateFile(userPath, errno);
}

// A new file beside the target, removed again unless it replaced the target.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& userPath, const fs::path& target) : file_(CreateBeside(userPath, target, path_)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return file_.Get(); }
    bool Close() { return file_.Close(); }
    // Renames the file over the target; it is no longer removed afterwards.
    bool Replace(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

private:
    fs::path path_;  // before `file_`, whose opening fills it in
    FileDescriptor file_;
};

// Flushes the file's bytes to the disk; a file system that cannot do so is
// no failure of the save.
bool Flush(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS; }

void SyncFolder(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const FileDescriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The file is in place whatever happens here; only the rename's durability is at stake.
    if (entries.Get() >= 0) ::fsync(entries.Get());
}

// The descriptor N that /dev/fd/N or /proc/self/fd/N names, followed through
// links such as /dev/stdout; -1 when the path names none.
int NamedDescriptor(const fs::path& userPath) {
    fs::path path = userPath;
    for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
        const fs::path folder = path.parent_path();
        if (folder == "/dev/fd" || folder == "/proc/self/fd") {
            const std::string name = path.filename().string();
            if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 10)
                return std::stoi(name);
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return -1;
        path = target.is_absolute() ? target : folder / target;
    }
    return -1;
}

// Opens the target anew; a socket cannot be opened by name, so one named as a
// descriptor of this process (/dev/stdout under a service manager) is written
// through a copy of that descriptor.
int OpenInPlace(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO) return fd;
    const int named = NamedDescriptor(path);
    if (named < 0) {
        errno = ENXIO;
        return -1;
    }
    return ::fcntl(named, F_DUPFD_CLOEXEC, 0);
}

void WriteInPlace(const fs::path& path, std::string_view bytes, const WriteCall& write) {
    const int fd = OpenInPlace(path);
    if (fd < 0) throw CannotCreateFile(path, errno);
    FileDescriptor file(fd);
    if (!WriteAll(fd, bytes, write) || !file.Close()) throw FileFailure(kStreamWriteError);
}

}  // namespace

FileFailure CannotOpenFile(const fs::path& path, int error) {
    return Failure(kCannotOpenFile, path, error);
}

FileFailure CannotCreateFile(const fs::path& path, int error) {
    return Failure(kCannotCreateFile, path, error);
}

fs::path FullPath(const fs::path& path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    return (absolute.empty() ? path : absolute).lexically_normal();
}

// The text comes in the user's locale, which is UTF-8 where it is not plain ASCII.
std::string SystemDescription(int error) {
    return WithoutTrailingJunk(cp1250::FromUtf8(std::generic_category().message(error)));
}

std::string WithoutTrailingJunk(std::string text) {
    while (!text.empty() && IsTrailingJunk(text.back())) text.pop_back();
    return text;
}

void ReadFileInPieces(const fs::path& path, const std::function<bool(std::string_view)>& takePiece) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw CannotOpenFile(path, errno);
    const FileDescriptor file(fd);
    std::string piece(kPieceSize, '\0');
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), piece.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw CannotOpenFile(path, errno);  // a folder, say, opens but cannot be read
        }
        if (got == 0 || !takePiece(std::string_view(piece.data(), static_cast<size_t>(got)))) return;
    }
}

std::string ReadWholeFile(const fs::path& path) {
    std::string content;
    ReadFileInPieces(path, [&content](std::string_view piece) {
        content.append(piece);
        return true;
    });
    return content;
}

ssize_t SystemWrite(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

void SaveWholeFile(const fs::path& path, std::string_view bytes, const WriteCall& write) {
    // Looked at through all its links: /dev/stdout and /dev/fd/N lead to names
    // like "pipe:[N]" that only the system can follow, so a pipe, terminal or
    // socket is written through the name as given.
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) throw CannotCreateFile(path, EISDIR);
        // A file the user may not write stays refused, though its folder would allow replacing it.
        if (::access(path.c_str(), W_OK) != 0) throw CannotCreateFile(path, errno);
        if (!S_ISREG(existing.st_mode)) {
            WriteInPlace(path, bytes, write);
            return;
        }
    }

    const fs::path target = ResolveLinks(path);
    TemporaryFile temporary(path, target);
    const int fd = temporary.Fd();
    if (exists) ::fchmod(fd, existing.st_mode & 07777);
    if (!WriteAll(fd, bytes, write) || !Flush(fd) || !temporary.Close())
        throw FileFailure(kStreamWriteError);
    if (!temporary.Replace(target)) throw CannotCreateFile(path, errno);
    SyncFolder(target);
}

}  // namespace apx
