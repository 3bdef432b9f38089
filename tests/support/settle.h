// Letting the event loop deliver what is pending, for tests that drive a window.
#pragma once

namespace humix::support {

// Delivers the posted events and processes the pending ones, three rounds, so that what one
// round posts (a list's queued selection handler, a repaint) also runs.
void Settle();

}  // namespace humix::support
