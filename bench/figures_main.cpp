// Runs the registered benchmarks, keeps the median of each, and prints every figure as a ratio
// of two medians: first as a table, then as lines "figure<TAB>id<TAB>ratio<TAB><=<TAB>target
// <TAB>detail<TAB>meaning" for scripts/bench to collect (target 0: a yardstick without one), and
// the floors of figures measured outside as lines "floor<TAB>id<TAB>ns<TAB>meaning".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/figures.h"

namespace humix::bench {

namespace {

std::vector<TFigure>& FigureList() {
  static std::vector<TFigure> figures;
  return figures;
}

std::vector<TFloor>& FloorList() {
  static std::vector<TFloor> floors;
  return floors;
}

// The CPU time and the wall time of one iteration, ns.
struct TTimes {
  double Cpu = 0;
  double Real = 0;
};

// The console report, plus the CPU time and the wall time per iteration in ns of every benchmark:
// the median when the run has repetitions, else the single run.
class TMedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports) {
      if (run.error_occurred) continue;
      benchmark::BenchmarkName key = run.run_name;
      key.time_type.clear();  // "real_time" is not part of the name a figure gives
      const std::string name = key.str();
      const double perNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const TTimes times = {run.GetAdjustedCPUTime() * perNs, run.GetAdjustedRealTime() * perNs};
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        medians_[name] = times;
        fromMedian_.insert(name);
      } else if (!fromMedian_.contains(name)) {
        medians_[name] = times;
      }
    }
    ConsoleReporter::ReportRuns(reports);
  }

  const std::map<std::string, TTimes>& Medians() const { return medians_; }

 private:
  std::map<std::string, TTimes> medians_;
  std::set<std::string> fromMedian_;
};

// A duration in ns with a unit that keeps three or four digits.
std::string FormatNs(double ns) {
  char text[32];
  if (ns >= 1e6) {
    std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
  } else if (ns >= 1e3) {
    std::snprintf(text, sizeof text, "%.1f us", ns / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f ns", ns);
  }
  return text;
}

void PrintFigures(const std::map<std::string, TTimes>& medians) {
  std::printf("\n%-24s %12s %12s %7s %7s  %s\n", "figure", "measured", "floor", "ratio", "target",
              "meaning");
  std::string lines;
  for (const TFigure& figure : Figures()) {
    const auto measured = medians.find(figure.Measured);
    const auto floor = figure.Floor.empty() ? medians.end() : medians.find(figure.Floor);
    if (measured == medians.end() || (!figure.Floor.empty() && floor == medians.end())) {
      continue;  // filtered out
    }
    const auto pick = [&figure](const TTimes& times) {
      return figure.RealTime ? times.Real : times.Cpu;
    };
    const double measuredNs = pick(measured->second);
    const double floorNs =
        figure.Floor.empty() ? figure.FloorScale : pick(floor->second) * figure.FloorScale;
    const double ratio = measuredNs / floorNs;
    std::printf("%-24s %12s %12s %7.3f %7.2f  %s\n", figure.Id.c_str(),
                FormatNs(measuredNs).c_str(), FormatNs(floorNs).c_str(), ratio, figure.Target,
                figure.Meaning.c_str());
    // figure, id, value, comparison, target (0: none), detail, meaning
    char line[512];
    std::snprintf(line, sizeof line, "figure\t%s\t%.3f\t<=\t%.2f\t%s against %s\t%s\n",
                  figure.Id.c_str(), ratio, figure.Target, FormatNs(measuredNs).c_str(),
                  FormatNs(floorNs).c_str(), figure.Meaning.c_str());
    lines += line;
  }
  std::printf("\n%s", lines.c_str());
  for (const TFloor& floor : Floors()) {
    const auto found = medians.find(floor.Floor);
    if (found == medians.end()) continue;  // filtered out
    // floor, id, ns, meaning
    std::printf("floor\t%s\t%.3f\t%s\n", floor.Id.c_str(), found->second.Cpu * floor.Scale,
                floor.Meaning.c_str());
  }
}

}  // namespace

void AddFigure(TFigure figure) {
  FigureList().push_back(std::move(figure));
}

const std::vector<TFigure>& Figures() {
  return FigureList();
}

void AddFloor(TFloor floor) {
  FloorList().push_back(std::move(floor));
}

const std::vector<TFloor>& Floors() {
  return FloorList();
}

}  // namespace humix::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  humix::bench::TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  humix::bench::PrintFigures(reporter.Medians());
  benchmark::Shutdown();
  return 0;
}
