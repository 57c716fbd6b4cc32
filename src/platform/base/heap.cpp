#include "platform/base/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cc::heap {

#if defined(__GLIBC__)
namespace {

// Blocks this large are mapped on their own and unmapped when freed. Left alone, the threshold rises after each large
// free, and pictures and meshes then fill the heap with holes that it never gives back.
constexpr int kLargeBlockBytes = 128 * 1024;
// The loading jobs would otherwise each keep a heap of their own.
constexpr int kHeaps = 2;

}  // namespace

void returnFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
  mallopt(M_ARENA_MAX, kHeaps);
}

void trim() { malloc_trim(0); }
#else
void returnFreedMemory() {}
void trim() {}
#endif

}  // namespace cc::heap
