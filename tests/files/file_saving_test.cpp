/*
 * Tests the POSIX file helpers. SaveWholeFile must replace a regular file whole, keep an existing
 * file's permissions, follow symbolic links and write straight into pipes and sockets. When a
 * write stops short, it must leave the old content and no stray entry. Failures raise FileFailure
 * with a message that names the full, normalized path and the system's cause. The FileSaving
 * fixture gives each test a fresh temporary folder, with helpers for listing its entries and
 * reading permissions and the umask.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <ostream>
#include <string>

#include "files/file_io.h"
#include "files/table_file.h"
#include "model/attribute_list.h"
#include "model/decision_table.h"
#include "support/fed_pipe.h"
#include "support/splitting.h"
#include "support/temp_folder.h"

namespace apx {
namespace {

namespace fs = std::filesystem;

class FileSaving : public ::testing::Test {
protected:
    // Lists only the folder's direct entries, so a test can see that a save left no temporary or
    // extra file beside the target.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    static mode_t Permissions(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }
    // The umask can only be read by setting it, so this sets 0 and at once restores the old mask.
    // Under a mask of 022, a new file is then expected to get 0644.
    static mode_t Umask() {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }
    // The failure's message, or "" when none was raised.
    template <typename Action>
    static std::string FailureOf(Action action) {
        try {
            action();
        } catch (const FileFailure& failure) {
            return failure.what();
        }
        return "";
    }

    apx::testing::TempFolder temp;
    // A reference into temp, which is declared first and so is built first.
    const fs::path& folder = temp.Path();
};

TEST_F(FileSaving, NewFileGetsOrdinaryPermissions) {
    const fs::path file = folder / "t.tab";
    SaveWholeFile(file, "1 0 1 \r\n");
    EXPECT_EQ(apx::testing::ReadBytes(file), "1 0 1 \r\n");
    EXPECT_EQ(Permissions(file), 0666 & ~Umask());
    EXPECT_EQ(Entries(), std::set<std::string>{"t.tab"});
}

TEST_F(FileSaving, ReplacesAnExistingFileKeepingItsPermissions) {
    const fs::path file = folder / "t.tab";
    SaveWholeFile(file, "an older and longer table\r\n");
    // A mode of 0640 differs from what a fresh file gets, so finding it after the save shows the
    // existing file's mode was carried over.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    SaveWholeFile(file, "new\r\n");
    EXPECT_EQ(apx::testing::ReadBytes(file), "new\r\n");
    EXPECT_EQ(Permissions(file), 0640u);
    EXPECT_EQ(Entries(), std::set<std::string>{"t.tab"});
}

TEST_F(FileSaving, ThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    fs::create_directory(folder / "real");
    SaveWholeFile(folder / "real" / "t.tab", "old\r\n");
    // The link target is relative to the link's own folder. The save must write through the link,
    // leaving it a link and adding no file beside it.
    fs::create_symlink("real/t.tab", folder / "link.tab");
    SaveWholeFile(folder / "link.tab", "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "link.tab"));
    EXPECT_EQ(apx::testing::ReadBytes(folder / "real" / "t.tab"), "new\r\n");
    EXPECT_EQ(Entries(), (std::set<std::string>{"link.tab", "real"}));
}

// A pipe or a device is written into; replacing it by a regular file would break it.
TEST_F(FileSaving, WritesIntoAFileThatIsNoRegularFile) {
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening the read end without blocking first lets the save's open for writing succeed at
    // once, and the six bytes can then be read in one call.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    SaveWholeFile(pipe, "1 0 \r\n");
    char received[16] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 6);
    EXPECT_STREQ(received, "1 0 \r\n");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Entries(), std::set<std::string>{"pipe"});
}

// An endless input is read only to the line that tells there are more lines
// than are used, the lines before it whole.
TEST(TableFileContent, EndsOnTheLineThatTellsThereAreMore) {
    apx::testing::FedPipe pipe("a,b,c\r", "\n1 0 1\r", size_t{16} << 20);
    TextGrid table;
    AttributeList attributes;
    const std::optional<TableCounts> counts = LoadDecisionTableFile(pipe.Path(), table, attributes, kWindowLimits);
    // The pipe offers 16 MiB, but the count Finish returns must stay under 2 MiB, so loading has
    // to stop reading soon after kMaxObjects lines.
    EXPECT_LT(pipe.Finish(), size_t{2} << 20);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->attributes, 2);
    EXPECT_EQ(counts->objects, kMaxObjects);
    // The first line has no blanks, so it lands whole in the first object's first cell.
    EXPECT_EQ(table.Cell(1, 1), "a,b,c");
    for (int32_t col = 1; col <= 3; ++col) EXPECT_EQ(table.Cell(col, kMaxObjects), col == 2 ? "0" : "1");
}

// How a shell names a pipe or a socket that the program inherits.
struct NamedEndCase {
    const char* name;
    bool socket;
    std::function<std::string(const fs::path& folder, int end)> pathOf;
};

void PrintTo(const NamedEndCase& c, std::ostream* out) { *out << c.name; }

class FileSavingToANamedEnd : public FileSaving, public ::testing::WithParamInterface<NamedEndCase> {};

TEST_P(FileSavingToANamedEnd, WritesThroughIt) {
    const NamedEndCase& c = GetParam();
    int ends[2];
    ASSERT_EQ(c.socket ? ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) : ::pipe2(ends, O_CLOEXEC), 0);
    const int reader = ends[0];
    const int writer = ends[1];
    SaveWholeFile(c.pathOf(folder, writer), "1 0 \r\n");
    ::close(writer);
    char received[16] = {};
    EXPECT_EQ(::read(reader, received, sizeof received), 6);
    EXPECT_STREQ(received, "1 0 \r\n");
    ::close(reader);
    // Only the PipeThroughALink case creates an entry, out; any other name would be a file the
    // save left in the folder.
    for (const std::string& name : Entries()) EXPECT_EQ(name, "out") << "nothing but the link is left";
}

std::string DevFd(int end) { return "/dev/fd/" + std::to_string(end); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FileSavingToANamedEnd,
    ::testing::Values(NamedEndCase{"PipeAsDevFd", false, [](const fs::path&, int end) { return DevFd(end); }},
                      NamedEndCase{"PipeAsProcSelfFd", false,
                                   [](const fs::path&, int end) { return "/proc/self/fd/" + std::to_string(end); }},
                      // As /dev/stdout leads to /proc/self/fd/1.
                      NamedEndCase{"PipeThroughALink", false,
                                   [](const fs::path& folder, int end) {
                                       fs::create_symlink(DevFd(end), folder / "out");
                                       return (folder / "out").string();
                                   }},
                      NamedEndCase{"SocketAsDevFd", true, [](const fs::path&, int end) { return DevFd(end); }}),
    [](const ::testing::TestParamInfo<NamedEndCase>& info) { return std::string(info.param.name); });

// Each expected message shows the path made absolute: ".." is resolved and a relative path is
// joined to the current folder, followed by the system's description of the error.
TEST_F(FileSaving, FailuresNameTheFullPathAndTheCause) {
    EXPECT_EQ(FailureOf([&] { SaveWholeFile(folder / "missing" / "t.tab", "x"); }),
              "Cannot create file \"" + (folder / "missing" / "t.tab").string() + "\". No such file or directory");
    EXPECT_EQ(FailureOf([&] { ReadWholeFile(folder / "sub" / ".." / "none.tab"); }),
              "Cannot open file \"" + (folder / "none.tab").string() + "\". No such file or directory");
    EXPECT_EQ(FailureOf([&] { SaveWholeFile(folder, "x"); }),
              "Cannot create file \"" + folder.string() + "\". Is a directory");
    EXPECT_EQ(FailureOf([&] { ReadWholeFile(folder); }),
              "Cannot open file \"" + folder.string() + "\". Is a directory");
    // A UTF-8 name is shown in Windows-1250.
    EXPECT_EQ(FailureOf([&] { ReadWholeFile(folder / "g\xC3\xB3rna.tab"); }),
              "Cannot open file \"" + folder.string() + "/g\xF3rna.tab\". No such file or directory");
    EXPECT_EQ(FailureOf([] { ReadWholeFile("no-such-folder/t.tab"); }),
              "Cannot open file \"" + (fs::current_path() / "no-such-folder/t.tab").string() +
                  "\". No such file or directory");
}

// Trailing blanks, control characters including DEL, and full stops are stripped until none is
// left. A dot inside the text stays, and a text made only of such characters becomes empty.
TEST(SystemDescription, LosesTrailingBlanksControlsAndFullStops) {
    EXPECT_EQ(SystemDescription(ENOENT), "No such file or directory");
    // Some systems' texts end in a full stop or a line end; the box adds its own.
    EXPECT_EQ(WithoutTrailingJunk("Permission denied.\r\n"), "Permission denied");
    EXPECT_EQ(WithoutTrailingJunk("Broken pipe . \t\x7F"), "Broken pipe");
    EXPECT_EQ(WithoutTrailingJunk("e.g. a dot inside"), "e.g. a dot inside");
    EXPECT_EQ(WithoutTrailingJunk(". \x01"), "");
    EXPECT_EQ(FullPath("/a/./b/../c"), fs::path("/a/c"));
}

struct ShortWrite {
    const char* name;
    WriteCall write;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ShortWrite& c, std::ostream* out) { *out << c.name; }

class FileSavingStopsShort : public FileSaving, public ::testing::WithParamInterface<ShortWrite> {};

TEST_P(FileSavingStopsShort, LeavesThePreviousFileAsItWas) {
    const fs::path file = folder / "t.tab";
    SaveWholeFile(file, "previous\r\n");
    // The 100000-byte text makes the first call large. DiskFullAfterHalf writes 50000 bytes, then
    // fails the 50000-byte remainder with ENOSPC. NothingWritten returns 0 on every call, and that
    // too must end in the error.
    EXPECT_EQ(FailureOf([&] { SaveWholeFile(file, std::string(100000, 'x'), GetParam().write); }),
              "Stream write error");
    // The old file must come through a failed save whole.
    EXPECT_EQ(apx::testing::ReadBytes(file), "previous\r\n");
    EXPECT_EQ(Entries(), std::set<std::string>{"t.tab"});  // no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileSavingStopsShort,
    ::testing::Values(ShortWrite{"DiskFullAfterHalf",
                               [](int fd, const void* data, size_t size) -> ssize_t {
                                   if (size < 100000) {
                                       errno = ENOSPC;
                                       return -1;
                                   }
                                   return SystemWrite(fd, data, size / 2);
                               }},
                    ShortWrite{"NothingWritten", [](int, const void*, size_t) -> ssize_t { return 0; }}),
    [](const ::testing::TestParamInfo<ShortWrite>& info) { return std::string(info.param.name); });

TEST_F(FileSaving, WritesThatTakeFewBytesAtATimeStillSaveEverything) {
    const fs::path file = folder / "t.tab";
    const std::string text(10000, 'y');
    // Each call writes at most 7 bytes, so the 10000 bytes take 1429 calls, and the save must keep
    // calling until every byte is written.
    SaveWholeFile(file, text, [](int fd, const void* data, size_t size) {
        return SystemWrite(fd, data, std::min<size_t>(size, 7));
    });
    EXPECT_EQ(apx::testing::ReadBytes(file), text);
}

}  // namespace
}  // namespace apx
