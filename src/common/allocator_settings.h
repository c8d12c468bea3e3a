#pragma once
// How the C library's allocator serves the walks read ahead: a wide
// telescope view's walks, on a dozen threads, fill some 30 MB of steps in
// blocks of a quarter megabyte and free them when the drawing ends.

namespace noctavel {

// From the first call on (later calls do nothing): blocks up to 4 MB come
// from the allocator's heaps, not a mapping each; a thread's heap starts
// 16 MB large; up to 64 MB freed stays for the next drawing. Each mapping,
// growth and return changes the process's address space, and threads
// touching fresh memory wait for one another while it does (the first wide
// drawing took 30 ms, 20 ms with these). Called where the first walk is
// read ahead, so that runs that read none ahead (a chart image, an export)
// allocate as before. A C library without these settings is left as it is.
void tuneAllocatorForReadAhead();

}  // namespace noctavel
