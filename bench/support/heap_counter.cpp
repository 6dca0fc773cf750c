/*
 * Replaces global operator new and delete to keep a running count of heap bytes in use and its
 * peak, both atomics shared by all threads.
 */
#include "support/heap_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace apx::bench {

namespace {
std::atomic<size_t> inUse{0};
std::atomic<size_t> peak{0};

void* CountedAllocation(size_t size) {
    // A zero-byte request still gets a distinct block.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // Counts the usable size, not the requested one, so the release subtracts exactly what was
    // added.
    const size_t now = inUse += malloc_usable_size(block);
    size_t seen = peak.load();
    // On failure seen is reloaded; the loop ends once the stored peak is at least now.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block;
}

void CountedRelease(void* block) {
    if (block == nullptr) return;
    inUse -= malloc_usable_size(block);
    std::free(block);
}
}  // namespace

size_t HeapInUse() { return inUse.load(); }
size_t HeapPeak() { return peak.load(); }
void ResetHeapPeak() { peak = inUse.load(); }

}  // namespace apx::bench

void* operator new(size_t size) { return apx::bench::CountedAllocation(size); }
void* operator new[](size_t size) { return apx::bench::CountedAllocation(size); }
void operator delete(void* block) noexcept { apx::bench::CountedRelease(block); }
void operator delete[](void* block) noexcept { apx::bench::CountedRelease(block); }
void operator delete(void* block, size_t) noexcept { apx::bench::CountedRelease(block); }
void operator delete[](void* block, size_t) noexcept { apx::bench::CountedRelease(block); }
