// TRemovalOnSignal on Windows: the console's Ctrl+C, Ctrl+Break and close events (Windows has no
// SIGHUP, SIGPIPE or SIGTERM; its C library's SIGINT comes from Ctrl+C alone) remove the file,
// and the next handler, the system's own at last, ends the program as it would have. The file is
// opened shared for deletion (cli/output_file.cpp), so that it can be removed while still open.
#include <windows.h>

#include <array>
#include <atomic>
#include <cstring>
#include <stdexcept>

#include "cli/removal_on_signal.h"

namespace humix::cli {
namespace {

constexpr std::size_t kPathRoom = 4096;  // with the terminating zero

char gPath[kPathRoom];
std::atomic<bool> gArmed = false;  // the handler runs on a thread of its own
bool gInstalled = false;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  static_cast<void>(event);  // every event ends the program: each one removes the file
  if (gArmed.exchange(false)) DeleteFileA(gPath);
  return FALSE;  // not handled here: the next handler ends the program
}

}  // namespace

TRemovalOnSignal::TRemovalOnSignal() {
  if (gInstalled) throw std::logic_error("one TRemovalOnSignal at a time");
  gInstalled = true;
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

TRemovalOnSignal::~TRemovalOnSignal() {
  Disarm();
  SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
  gInstalled = false;
}

bool TRemovalOnSignal::Arm(const std::string& path) {
  Disarm();
  if (path.size() >= kPathRoom) return false;
  std::memcpy(gPath, path.c_str(), path.size() + 1);
  gArmed = true;
  return true;
}

void TRemovalOnSignal::Disarm() {
  gArmed = false;
}

}  // namespace humix::cli
