// The figures that the benchmarks report: the median cost of one benchmark against the median
// cost of its floor, both measured in the same run, since absolute times drift on a shared
// machine while the ratio of two neighbours does not.
#pragma once

#include <string>
#include <vector>

namespace humix::bench {

struct TFigure {
  std::string Id;        // short key for the summary lines, e.g. "sat/wmo/water"
  std::string Measured;  // the benchmark whose cost is reported
  std::string Floor;     // the benchmark it is compared with; empty for a fixed budget
  // The floor's cost is multiplied by this (1000 calls for one search); without a floor
  // benchmark it is the budget itself, ns.
  double FloorScale = 1;
  double Target = 0;      // the highest ratio that meets the target; 0 for a yardstick only
  std::string Meaning;    // one line for the table
  bool RealTime = false;  // compare wall times rather than the thread's CPU times
};

// Adds a figure to the summary that the benchmark program prints after its runs.
void AddFigure(TFigure figure);

// A floor for a figure measured outside the benchmark program (the batch's time per row): the
// median cost of one benchmark times a scale, printed as a "floor" line for scripts/bench.
struct TFloor {
  std::string Id;       // the key scripts/bench looks it up by, e.g. "batch/wmo"
  std::string Floor;    // the benchmark
  double Scale = 1;     // its cost is multiplied by this
  std::string Meaning;  // what the floor is
};

void AddFloor(TFloor floor);

// The figures and floors added so far, in the order they were added.
const std::vector<TFigure>& Figures();
const std::vector<TFloor>& Floors();

}  // namespace humix::bench
