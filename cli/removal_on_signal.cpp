#include "cli/removal_on_signal.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace humix::cli {
namespace {

constexpr std::array<int, 4> kSignals = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// The room for the path, with its terminating zero: a handler may not allocate.
constexpr std::size_t kPathRoom = 4096;

// Shared with the handler, which may run on any thread: the path is complete before armed is
// set and is not changed while it is set.
char gPath[kPathRoom];
volatile std::sig_atomic_t gArmed = 0;
bool gInstalled = false;
std::array<bool, kSignals.size()> gCaught{};
std::array<struct sigaction, kSignals.size()> gPrevious{};

void OnSignal(int signal) {
  if (gArmed != 0) {
    gArmed = 0;
    ::unlink(gPath);
  }
  // The signal's default action, which ends the program once the handler returns: the signal
  // is blocked while its handler runs, so the raise stays pending until then.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
  ::raise(signal);
}

}  // namespace

TRemovalOnSignal::TRemovalOnSignal() {
  if (gInstalled) throw std::logic_error("one TRemovalOnSignal at a time");
  gInstalled = true;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction previous {};
    if (::sigaction(kSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
      continue;  // an ignored signal stays ignored
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int other : kSignals) sigaddset(&action.sa_mask, other);  // one handler at a time
    if (::sigaction(kSignals[i], &action, &gPrevious[i]) == 0) gCaught[i] = true;
  }
}

TRemovalOnSignal::~TRemovalOnSignal() {
  Disarm();
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (gCaught[i]) ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gCaught[i] = false;
  }
  gInstalled = false;
}

bool TRemovalOnSignal::Arm(const std::string& path) {
  Disarm();
  if (path.size() >= kPathRoom) return false;
  std::memcpy(gPath, path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gArmed = 1;
  return true;
}

void TRemovalOnSignal::Disarm() {
  gArmed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

}  // namespace humix::cli
