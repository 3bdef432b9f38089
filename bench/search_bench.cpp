// The searches in the form the converter runs them, until the bracket stops moving: a whole
// conversion from relative humidity over water to the dew or frost point and to the wet-bulb
// temperature, against the number of saturation pressures it evaluates (the input's one and those
// of its searches' steps past the tabled first ones, counted on the same inputs) times the cost of
// one saturation pressure over water called after the last, measured in the same run (each midpoint
// waits for the last comparison); and, as a yardstick, against independent calls, which overlap as
// no bisection's steps can.
//
// Also the floor of the batch figure: the mean number of evaluations of a batch row (relative
// humidities 5 to 94.9 % at 20 °C to the dew point, the rows scripts/bench converts) times the
// same cost, printed as a "floor" line that scripts/bench divides the batch's time per row by.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/figures.h"
#include "calc/calc_state.h"
#include "calc/recalculate.h"
#include "calc/sat_pressure.h"
#include "calc/searches.h"

namespace humix::bench {

namespace {

using calc::TExtended;
using calc::TStepPolicy;

constexpr long double kTempK = 293.16L;       // 20 °C on both lines
constexpr long double kPressure = 1013.246L;  // mbar on both lines
constexpr int kInputs = 64;                   // relative humidities 20..83 %

long double InputHumidity(int i) {
  return 20 + (i & (kInputs - 1));
}

// The partial pressure that a relative humidity over water at 20 °C becomes, as the conversion
// computes it (carried to an equal output pressure).
TExtended PartialPressure(calc::TFormulaChoice formula, long double humidity) {
  const TExtended vapour = calc::SatPressure(formula, true, kTempK) * humidity / 100.0L;
  return TExtended(kPressure) / TExtended(kPressure) * vapour;
}

// The saturation pressures of one conversion to outputMeasure until settled: the input's one and
// those its searches evaluate (not the first steps' tabled ones).
int Evaluations(calc::TFormulaChoice formula, std::int32_t outputMeasure, long double humidity) {
  const TExtended e = PartialPressure(formula, humidity);
  long double result = 0;
  const calc::TSearchResult search =
      outputMeasure == calc::hmWetBulb
          ? calc::WetBulbSearch(formula, e, kTempK, TStepPolicy::spUntilSettled, result)
          : calc::DewPointSearch(formula, outputMeasure == calc::hmDewPoint, e,
                                 TStepPolicy::spUntilSettled, result);
  return 1 + search.Evaluations;
}

double MeanEvaluations(calc::TFormulaChoice formula, std::int32_t outputMeasure) {
  double sum = 0;
  for (int i = 0; i < kInputs; ++i) sum += Evaluations(formula, outputMeasure, InputHumidity(i));
  return sum / kInputs;
}

// The batch's rows: 5 + (i mod 900) / 10 %, to the dew point.
double MeanBatchEvaluations(calc::TFormulaChoice formula) {
  double sum = 0;
  constexpr int kRows = 900;
  for (int i = 0; i < kRows; ++i) {
    sum += Evaluations(formula, calc::hmDewPoint, 5 + static_cast<long double>(i) / 10);
  }
  return sum / kRows;
}

void BenchUntilSettled(benchmark::State& state, calc::TFormulaChoice formula,
                       std::int32_t outputMeasure) {
  calc::TCalcState calc;
  calc.InputTempK = kTempK;
  calc.OutputTempK = kTempK;
  calc.InputPressure = kPressure;
  calc.OutputPressure = kPressure;
  calc.Formula = formula;
  int i = 0;
  for (auto _ : state) {
    calc.InputValue = InputHumidity(i++);
    calc::TOutcome outcome =
        calc::Calculate(calc, calc::hmRelHumWater, outputMeasure, TStepPolicy::spUntilSettled);
    benchmark::DoNotOptimize(outcome);
  }
}

bool RegisterSearchBenchmarks() {
  struct TOutput {
    std::int32_t Measure;
    const char* Key;
  };
  constexpr TOutput kOutputs[] = {{calc::hmDewFrostPoint, "dew_frost_point"},
                                  {calc::hmDewPoint, "dew_point"},
                                  {calc::hmWetBulb, "wet_bulb"}};
  for (const calc::TFormulaChoice formula : {calc::kFormulaWmo, calc::kFormulaGoffGratch}) {
    const std::string set = formula == calc::kFormulaWmo ? "wmo" : "goff_gratch";
    const std::string chained = "SatPressure/" + set + "/water/chained";
    for (const TOutput& output : kOutputs) {
      const std::string name = "Search/" + set + "/" + output.Key + "/until_settled";
      benchmark::RegisterBenchmark(name.c_str(), BenchUntilSettled, formula, output.Measure);
      const double evaluations = MeanEvaluations(formula, output.Measure);
      char meaning[160];
      std::snprintf(meaning, sizeof meaning,
                    "Calculate 1->%d until settled / %.1f x chained SatPressure (its evaluations)",
                    output.Measure, evaluations);
      AddFigure({"search/" + set + "/" + std::to_string(output.Measure), name, chained, evaluations,
                 1.10, meaning});
      std::snprintf(meaning, sizeof meaning,
                    "Calculate 1->%d until settled / %.1f x SatPressure called independently "
                    "(yardstick)",
                    output.Measure, evaluations);
      AddFigure({"search/" + set + "/" + std::to_string(output.Measure) + "/independent", name,
                 "SatPressure/" + set + "/water", evaluations, 0, meaning});
    }
    const double batchEvaluations = MeanBatchEvaluations(formula);
    char meaning[160];
    std::snprintf(meaning, sizeof meaning,
                  "%.1f x chained SatPressure: the evaluations of a batch row to the dew point",
                  batchEvaluations);
    AddFloor({"batch/" + set, chained, batchEvaluations, meaning});
  }
  return true;
}

const bool kRegistered = RegisterSearchBenchmarks();

}  // namespace

}  // namespace humix::bench
