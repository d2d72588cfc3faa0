#include "engine/platform/memory/FreedMemory.h"

#include <cstdlib> // defines __GLIBC__ where that is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void configureAllocator() {
#if defined(__GLIBC__)
    // Pictures are hundreds of kilobytes to megabytes. By default the C library raises its mmap threshold
    // each time such a block is freed, so later pictures land in the heap, where one small block left
    // behind keeps the pages around it. A fixed threshold keeps every picture in its own mapping,
    // returned whole when freed: a 200,000-event monkey run (seed 1) ends 3 to 10 MB lower, peaks 14 MB
    // lower.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace eng
