// Stopping an array call when Python has a signal to handle, such as Ctrl+C's SIGINT.
#pragma once

#include <functional>

namespace humix::python {

// A stop for ParallelFor: it takes the GIL, runs Python's signal handlers and stops when one of
// them raised (KeyboardInterrupt, say), leaving that exception set. Empty when the call does not
// run on Python's main thread, the only one that runs the handlers. Made with the GIL held; the
// stop itself is called with the GIL released.
std::function<bool()> SignalStop();

// Throws, as a Python exception, the one that a handler raised under a stop that stopped. The GIL
// must be held.
[[noreturn]] void ThrowStopped();

}  // namespace humix::python
