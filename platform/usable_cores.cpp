#include "platform/usable_cores.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

#include <bit>
#include <thread>

namespace humix::platform {

namespace {

unsigned AffinityCores() {
#ifdef _WIN32
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0) return 0;
  return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
#else
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 0;
#endif
}

}  // namespace

unsigned UsableCores() {
  if (const unsigned cores = AffinityCores(); cores > 0) return cores;
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? count : 1;
}

}  // namespace humix::platform
