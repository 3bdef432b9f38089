// A file removed when a signal ends the program, so that an interrupted batch leaves no
// temporary file behind.
#pragma once

#include <string>

namespace humix::cli {

// While armed, SIGHUP, SIGINT, SIGPIPE and SIGTERM remove the file and then end the program as
// the signal does by default (the exit status says which signal). A signal that the program was
// started with ignored (nohup's SIGHUP, say) stays ignored. SIGKILL cannot be caught: the file
// then stays. On Windows the console's Ctrl+C, Ctrl+Break and close events do the same
// (removal_on_signal_windows.cpp). One object at a time in the program; not copyable.
class TRemovalOnSignal {
 public:
  TRemovalOnSignal();
  ~TRemovalOnSignal();  // disarms, and gives the signals back their earlier actions
  TRemovalOnSignal(const TRemovalOnSignal&) = delete;
  TRemovalOnSignal& operator=(const TRemovalOnSignal&) = delete;

  // The file that a signal removes from now on, in place of any earlier one. A path longer
  // than the room kept for it (4095 bytes) is not armed; false then.
  bool Arm(const std::string& path);
  // No file is removed from now on.
  void Disarm();
};

}  // namespace humix::cli
