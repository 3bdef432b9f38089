// humix_bench_start [--runs N] WINDOW_PROBE EMPTY_PROBE LABEL_PROBE: the window's start-up to its
// first painted frame and its peak memory, against two minimal Qt programs with a window of the
// same size: an empty one, and one that shows a label in the window's font (the first use of a
// font costs what every window with text pays). Runs the three probes in turn, N times each
// (after one unmeasured run of each, which fills the file caches), in a fresh working folder and
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise. Prints each run, then the
// figure lines.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/child_process.h"

namespace humix::bench {

namespace {

struct TStart {
  double Ms = 0;    // process start to first painted frame, ms
  long PeakKb = 0;  // peak resident memory, KiB
  int Width = 0;    // the window's size, px
  int Height = 0;
};

// The pause before each run, so that the work the system does after the previous process's exit
// does not fall into the next start-up (back to back, the second of two runs was 5 to 10 ms
// slower whichever probe it was).
constexpr useconds_t kPauseUs = 100000;

// Runs a probe once: the time from just before the process was created to its first frame.
TStart RunProbe(const std::vector<std::string>& argv) {
  usleep(kPauseUs);
  const TChildRun run = RunChild(argv);
  std::istringstream output(run.Output);
  std::string word;
  long long frameNs = 0;
  TStart start;
  if (!(output >> word >> frameNs) || word != "frame" || run.ExitStatus != 0) {
    throw std::runtime_error(argv[0] + " reported no frame (exit status " +
                             std::to_string(run.ExitStatus) + "): " + run.Output);
  }
  output >> word >> start.Width >> start.Height;
  start.Ms = static_cast<double>(frameNs - run.StartNs) / 1e6;
  start.PeakKb = run.PeakRssKb;
  return start;
}

template <typename T>
double Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? static_cast<double>(values[n / 2])
               : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
}

// Runs the probes and prints the figures; returns the exit status.
int Run(int runs, const std::string& windowProbe, const std::string& emptyProbe,
        const std::string& labelProbe) {
  char folder[] = "/tmp/humix-bench-start-XXXXXX";  // the settings file of a run lands here
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
    throw std::runtime_error(std::string("no working folder: ") + std::strerror(errno));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", folder, 0);  // Qt warns at every start without one

  const TStart first = RunProbe({windowProbe});
  const std::string width = std::to_string(first.Width), height = std::to_string(first.Height);
  // The window, the empty window and the labelled window, by their index here.
  const std::vector<std::string> probes[] = {
      {windowProbe}, {emptyProbe, width, height}, {labelProbe, width, height}};
  constexpr int kProbes = 3;
  RunProbe(probes[1]);
  RunProbe(probes[2]);

  std::vector<double> ms[kProbes];
  std::vector<long> kb[kProbes];
  for (int i = 0; i < runs; ++i) {
    // Rotate the order, so that no probe always runs on another's leftovers.
    TStart run[kProbes];
    for (int k = 0; k < kProbes; ++k) {
      const int probe = (i + k) % kProbes;
      run[probe] = RunProbe(probes[probe]);
      ms[probe].push_back(run[probe].Ms);
      kb[probe].push_back(run[probe].PeakKb);
    }
    std::printf(
        "run %2d: window %7.2f ms %7ld KiB, empty %7.2f ms %7ld KiB, label %7.2f ms %7ld KiB\n",
        i + 1, run[0].Ms, run[0].PeakKb, run[1].Ms, run[1].PeakKb, run[2].Ms, run[2].PeakKb);
  }
  rmdir(folder);  // fails harmlessly when a settings file was left

  const double windowStart = Median(ms[0]), emptyStart = Median(ms[1]), labelStart = Median(ms[2]);
  const double windowPeak = Median(kb[0]), emptyPeak = Median(kb[1]), labelPeak = Median(kb[2]);
  std::printf(
      "\nwindow %dx%d: start-up %.2f ms against %.2f ms (empty) and %.2f ms (label), peak %.0f "
      "KiB against %.0f KiB and %.0f KiB\n",
      first.Width, first.Height, windowStart, emptyStart, labelStart, windowPeak, emptyPeak,
      labelPeak);
  std::printf(
      "figure\tstart/window\t%.3f\t<=\t1.50\t%.2f ms against %.2f ms\tprocess start to first "
      "painted frame, offscreen / %dx%d Qt window with one label in the window's font\n",
      windowStart / labelStart, windowStart, labelStart, first.Width, first.Height);
  std::printf(
      "figure\tstart/window/empty\t%.3f\t<=\t0\t%.2f ms against %.2f ms\tprocess start to "
      "first painted frame, offscreen / empty %dx%d Qt window (yardstick)\n",
      windowStart / emptyStart, windowStart, emptyStart, first.Width, first.Height);
  std::printf(
      "figure\tstart/label/empty\t%.3f\t<=\t0\t%.2f ms against %.2f ms\tthe labelled window / "
      "the empty window: the first use of the font (yardstick)\n",
      labelStart / emptyStart, labelStart, emptyStart);
  std::printf(
      "figure\tmemory/window\t%.3f\t<=\t0\t%.0f KiB against %.0f KiB\tpeak resident memory "
      "to the first frame / empty Qt window\n",
      windowPeak / emptyPeak, windowPeak, emptyPeak);
  return 0;
}

}  // namespace

}  // namespace humix::bench

int main(int argc, char** argv) {
  int runs = 20;
  std::vector<std::string> probes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      probes.emplace_back(argv[i]);
    }
  }
  if (probes.size() != 3) {
    std::fprintf(stderr, "usage: %s [--runs N] WINDOW_PROBE EMPTY_PROBE LABEL_PROBE\n", argv[0]);
    return 2;
  }
  try {
    // The probes are started by path from a fresh folder: make relative paths absolute.
    for (std::string& probe : probes) {
      if (!probe.empty() && probe[0] != '/' && probe.find('/') != std::string::npos) {
        char* absolute = realpath(probe.c_str(), nullptr);
        if (absolute != nullptr) {
          probe = absolute;
          free(absolute);
        }
      }
    }
    return humix::bench::Run(runs, probes[0], probes[1], probes[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
