#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace apx::testing {

// A pipe fed from its own thread with `head` and then `filler` (not empty)
// over and over, until `total` bytes are written or the pipe has no reader any
// more. It is named /dev/fd/N, as a shell's <(...) names one.
class FedPipe {
public:
    FedPipe(std::string head, std::string filler, size_t total) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        readEnd_ = ends[0];
        writer_ = std::thread([this, writeEnd = ends[1], head = std::move(head), filler = std::move(filler), total] {
            // A write with no reader left fails with EPIPE instead of ending the tests.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            std::string block;  // the filler repeated, so that each write moves much at once
            while (block.size() < kBlockSize) block += filler;
            std::string bytes = head;
            while (written_ < total) {
                if (bytes.empty()) bytes = block;
                const ssize_t done = ::write(writeEnd, bytes.data(), std::min(bytes.size(), total - written_));
                if (done < 0 && errno == EINTR) continue;
                if (done <= 0) break;
                written_ += static_cast<size_t>(done);
                bytes.erase(0, static_cast<size_t>(done));
            }
            ::close(writeEnd);
        });
    }
    ~FedPipe() { Finish(); }
    FedPipe(const FedPipe&) = delete;
    FedPipe& operator=(const FedPipe&) = delete;

    std::string Path() const { return "/dev/fd/" + std::to_string(readEnd_); }

    // Closes the test's own reading end, so that the writer stops once no one
    // else reads, and tells how many bytes it got to write.
    size_t Finish() {
        if (readEnd_ >= 0) ::close(std::exchange(readEnd_, -1));
        if (writer_.joinable()) writer_.join();
        return written_;
    }

private:
    static constexpr size_t kBlockSize = size_t{1} << 16;

    int readEnd_ = -1;
    size_t written_ = 0;  // only the writer touches it until it is joined
    std::thread writer_;
};

}  // namespace apx::testing
