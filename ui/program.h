// The program run: the window built, shown and served until it closes.
#pragma once

namespace humix::ui {

// With the QApplication constructed: registers the resources, builds the window, runs the event
// loop until the window has closed, destroys the window and returns the exit code, 0.
int RunProgram();

}  // namespace humix::ui
