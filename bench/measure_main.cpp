// humix_bench_measure: runs a program once and prints "seconds <wall> peak_kb <peak RSS>
// cpu_seconds <user + system CPU time>" on one line, for the batch figures. Exits with the
// program's exit status.
// Usage: humix_bench_measure PROGRAM [ARGS...]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bench/child_process.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  try {
    const humix::bench::TChildRun run =
        humix::bench::RunChild(std::vector<std::string>(argv + 1, argv + argc));
    std::fwrite(run.Output.data(), 1, run.Output.size(), stdout);
    std::printf("seconds %.6f peak_kb %ld cpu_seconds %.6f\n",
                static_cast<double>(run.WallNs) / 1e9, run.PeakRssKb,
                static_cast<double>(run.CpuNs) / 1e9);
    return run.ExitStatus < 0 ? 1 : run.ExitStatus;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
