#pragma once

#include <cstddef>

namespace apx::bench {

// Bytes the program holds on the heap now, and the most it has held since the
// last ResetHeapPeak. Counted by the replaced global operator new and delete.
size_t HeapInUse();
size_t HeapPeak();
void ResetHeapPeak();

}  // namespace apx::bench
