#include "common/memory.h"

#include <malloc.h>

namespace tarvels::memory {

void keep_large_blocks() {
  // Blocks below the largest threshold the allocator accepts come from its
  // heaps rather than from mappings of their own, and free memory at a
  // heap's top is returned only past the trim threshold. Both also turn off
  // the allocator's own adjusting of these values.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

}  // namespace tarvels::memory
