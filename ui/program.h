// The program run: the window built, shown and served until it closes.
#pragma once

namespace humix::ui {

// With the QApplication constructed: registers the resources, builds the window, runs the event
// loop until the window has closed, destroys the window and returns the exit code, 0.
int RunProgram();

// Before the QApplication is constructed: a screen's scale factor is rounded to the nearest whole
// number (1.5 draws at 2, 1.25 at 1), so that every one-pixel line of the window stays whole
// device pixels and the logo is drawn at the ratio of one of its images.
void PrepareScreenScaling();

}  // namespace humix::ui
