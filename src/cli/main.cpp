#include <malloc.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Large blocks come from the system and go back to it when freed, also
    // after a large one has been freed: the buffers of one phase of a run on a
    // large table do not stay with the process through the next.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return apx::cli::RunCli(args, {std::cout, std::cerr, isatty(STDERR_FILENO) == 1, isatty(STDOUT_FILENO) == 1});
}
