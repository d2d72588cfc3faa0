#pragma once

namespace eng {

// Hands the heap's free pages back to the system. The C library keeps what a scene freed for later
// allocations, so without this the resident set only ever climbs to the largest screen seen so far (and
// then some, with fragmentation) while the live heap stays flat. Costs a few milliseconds: called when a
// scene has left, not per frame.
void returnFreedMemory();

} // namespace eng
