// The moment a window's first frame has been painted, for the start-up figure.
#pragma once

#include <QWidget>

namespace humix::bench {

// Watches window; once its first paint has completed (the paint of the window and of every
// child, which run together), writes "frame <CLOCK_MONOTONIC ns> size <width> <height>" on
// standard output and ends the event loop with exit code 0.
void ReportFirstFrame(QWidget& window);

}  // namespace humix::bench
