#pragma once

namespace eng {

// Sets the C library's allocator up to hand large blocks back when they are freed (once, at start).
void configureAllocator();

// Hands the heap's free pages back to the system. The C library keeps what a scene freed for later
// allocations, so without this the resident set holds on to the largest screen seen so far while the
// live heap is back down. Costs a few milliseconds: called when a scene has left, not per frame.
void returnFreedMemory();

} // namespace eng
