// Runs a program as a child process and measures it from outside: the time from just before the
// child is created to its exit, its peak resident memory, and what it wrote to standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace humix::bench {

struct TChildRun {
  std::int64_t StartNs = 0;  // CLOCK_MONOTONIC just before the child was created, ns
  std::int64_t WallNs = 0;   // from StartNs to the child's exit, ns
  std::int64_t CpuNs = 0;    // the child's user and system CPU time, all threads, ns
  long PeakRssKb = 0;        // the child's peak resident set, KiB (getrusage's ru_maxrss)
  int ExitStatus = -1;       // the exit code, or -1 when the child did not exit normally
  std::string Output;        // the child's standard output
};

// The current CLOCK_MONOTONIC time, ns. The same clock in every process of the machine.
std::int64_t MonotonicNs();

// Starts argv[0] (searched in PATH) with argv, waits for it and returns the measurements.
// The child's standard output is captured; its standard input and error are the caller's.
// Throws std::runtime_error when the child cannot be started.
TChildRun RunChild(const std::vector<std::string>& argv);

}  // namespace humix::bench
