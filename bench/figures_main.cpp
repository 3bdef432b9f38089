// Runs the registered benchmarks, keeps the median of each, and prints every figure as a ratio
// of two medians. Lines of the form "figure<TAB>id<TAB>measured ns<TAB>floor ns<TAB>ratio<TAB>
// target" follow the usual console table, for scripts/bench to collect.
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

// The console report, plus the CPU time per iteration in ns of every benchmark: the median when
// the run has repetitions, else the single run.
class TMedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      const double ns =
          run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        medians_[name] = ns;
        fromMedian_.insert(name);
      } else if (!fromMedian_.contains(name)) {
        medians_[name] = ns;
      }
    }
    ConsoleReporter::ReportRuns(reports);
  }

  const std::map<std::string, double>& Medians() const { return medians_; }

 private:
  std::map<std::string, double> medians_;
  std::set<std::string> fromMedian_;
};

void PrintFigures(const std::map<std::string, double>& medians) {
  std::printf("\n%-28s %14s %14s %8s %7s  %s\n", "figure", "measured ns", "floor ns", "ratio",
              "target", "meaning");
  for (const TFigure& figure : Figures()) {
    const auto measured = medians.find(figure.Measured);
    const auto floor = medians.find(figure.Floor);
    if (measured == medians.end() || floor == medians.end()) continue;  // filtered out
    const double floorNs = floor->second * figure.FloorScale;
    const double ratio = measured->second / floorNs;
    std::printf("%-28s %14.1f %14.1f %8.3f %7.2f  %s\n", figure.Id.c_str(), measured->second,
                floorNs, ratio, figure.Target, figure.Meaning.c_str());
  }
  std::printf("\n");
  for (const TFigure& figure : Figures()) {
    const auto measured = medians.find(figure.Measured);
    const auto floor = medians.find(figure.Floor);
    if (measured == medians.end() || floor == medians.end()) continue;
    const double floorNs = floor->second * figure.FloorScale;
    std::printf("figure\t%s\t%.1f\t%.1f\t%.4f\t%.2f\t%s\n", figure.Id.c_str(), measured->second,
                floorNs, measured->second / floorNs, figure.Target, figure.Meaning.c_str());
  }
}

}  // namespace

void AddFigure(TFigure figure) {
  FigureList().push_back(std::move(figure));
}

const std::vector<TFigure>& Figures() {
  return FigureList();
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
