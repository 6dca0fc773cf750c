#pragma once

#include <sys/resource.h>

namespace apx::bench {

// The most memory the process has held so far, in megabytes.
inline double MaxRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace apx::bench
