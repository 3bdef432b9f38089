// A whole recalculation from relative humidity over water to each output measure, for both
// formula sets. A dew or frost point is one search of exactly 1000 steps and a wet-bulb
// temperature two, one saturation pressure per step; their floor is that many saturation
// pressures over water called one after the other, measured in the same run. The other
// measures cost one or two saturation pressures and the text, reported against them as a
// yardstick.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/figures.h"
#include "calc/calc_state.h"
#include "calc/recalculate.h"

namespace humix::bench {

namespace {

// Short names of the output measures 0..8 for the benchmark names.
constexpr const char* kMeasureKeys[calc::kMeasureCount] = {
    "rel_hum_water_ice", "rel_hum_water",   "dew_frost_point", "dew_point", "mass_concentration",
    "partial_pressure",  "volume_fraction", "mass_ratio",      "wet_bulb"};

// Saturation pressures per recalculation from relative humidity over water: one for the input,
// then per output measure 0..8 one more for a relative humidity, 1000 per search.
constexpr double kSatPressureCalls[calc::kMeasureCount] = {2, 2, 1001, 1001, 1, 1, 1, 1, 2001};

void BenchRecalculate(benchmark::State& state, calc::TFormulaChoice formula, int outputMeasure) {
  calc::TCalcState calc;
  calc.InputTempK = 293.16L;  // 20 °C on both lines
  calc.OutputTempK = 293.16L;
  calc.InputPressure = 1013.246L;  // mbar
  calc.OutputPressure = 1013.246L;
  calc.Formula = formula;
  int i = 0;
  for (auto _ : state) {
    calc.InputValue = 20 + (i++ & 63);  // relative humidity 20..83 %
    std::string text = calc::Recalculate(calc, calc::hmRelHumWater, outputMeasure, ".");
    benchmark::DoNotOptimize(text);
  }
}

bool RegisterRecalculateBenchmarks() {
  for (const calc::TFormulaChoice formula : {calc::kFormulaWmo, calc::kFormulaGoffGratch}) {
    const std::string set = formula == calc::kFormulaWmo ? "wmo" : "goff_gratch";
    for (int measure = 0; measure < calc::kMeasureCount; ++measure) {
      const std::string name = "Recalculate/" + set + "/" + kMeasureKeys[measure];
      const std::string id = "recalc/" + set + "/" + std::to_string(measure);
      const std::string path = std::string("Recalculate 1->") + std::to_string(measure);
      auto* bench = benchmark::RegisterBenchmark(name.c_str(), BenchRecalculate, formula, measure);
      if (kSatPressureCalls[measure] > 2) {
        // A search: held to 1000 or 2000 saturation pressures called one after the other, as a
        // search must call them (each midpoint waits for the last comparison). The one
        // saturation pressure of the input counts as code around the searches.
        bench->Unit(benchmark::kMicrosecond);
        const int calls = kSatPressureCalls[measure] > 2000 ? 2000 : 1000;
        AddFigure({id, name, "SatPressure/" + set + "/water/chained", static_cast<double>(calls),
                   1.10, path + " / " + std::to_string(calls) + " x chained SatPressure"});
      } else {
        // One or two saturation pressures and the text: a yardstick.
        const int calls = static_cast<int>(kSatPressureCalls[measure]);
        AddFigure({id, name, "SatPressure/" + set + "/water", static_cast<double>(calls), 0,
                   path + " / " + std::to_string(calls) + " x SatPressure (yardstick)"});
      }
    }
  }
  return true;
}

const bool kRegistered = RegisterRecalculateBenchmarks();

}  // namespace

}  // namespace humix::bench
