// Splitting an array call over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace humix::python {

// The number of threads that `threads` asks for: 0 means one per logical CPU.
unsigned ThreadCount(unsigned threads);

// Runs work(begin, end) over consecutive blocks that cover [0, count) exactly once, on up to
// `threads` threads (0: one per logical CPU), the calling thread among them. Blocks are handed
// out as threads become free, since elements differ in cost (a search against a formula).
// A small count runs on the calling thread alone. Rethrows the first exception that work threw,
// after every thread has stopped.
// stop, when given, is called on the calling thread between its blocks, at most every
// kStopInterval: once it returns true no further block starts, and ParallelFor returns false
// when the blocks under way are done. Returns true when every block ran.
bool ParallelFor(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t begin, std::size_t end)>& work,
                 const std::function<bool()>& stop = {});

}  // namespace humix::python
