// The saturation pressure of each formula set and phase, against a bare loop that makes the same
// transcendental calls on plain long double with the same arguments: the ratio is the cost of
// everything around the calls (the checked arithmetic, the dispatch, the formula's own
// operations).
#include <benchmark/benchmark.h>

#include <math.h>

#include <cstdint>
#include <string>

#include "bench/figures.h"
#include "bench/sample_inputs.h"
#include "calc/calc_state.h"
#include "calc/sat_pressure.h"

namespace humix::bench {

namespace {

// Temperatures, K: over ice from -40 °C to just below the ice point, over water from -10 to
// 40 °C (the water formula also serves below 0 °C when the measure is defined over water only).
const TSamples& IceTemperatures() {
  static const TSamples samples = SpreadSamples(233.16L, 273.15L);
  return samples;
}
const TSamples& WaterTemperatures() {
  static const TSamples samples = SpreadSamples(263.16L, 313.16L);
  return samples;
}

void BenchSatPressure(benchmark::State& state, TFormulaChoice formula, bool overIce) {
  const TSamples& temperatures = overIce ? IceTemperatures() : WaterTemperatures();
  const std::uint8_t waterOnly = overIce ? 0 : 1;
  std::size_t i = 0;
  for (auto _ : state) {
    TExtended pressure = SatPressure(formula, waterOnly, temperatures[i++ & kSampleMask]);
    benchmark::DoNotOptimize(pressure);
  }
}

// The arguments of the transcendental calls of one evaluation, precomputed for every sample on
// plain long double, so that the floor loop makes the calls and nothing else.
struct TCallArguments {
  TSamples First{};  // ln and then exp (WMO); log10 and then the powers of ten (Goff-Gratch)
  TSamples Second{};
  TSamples Third{};
  TSamples Fourth{};
};

// WMO: the logarithm of T, then the exponential of the summed exponent.
TCallArguments WmoArguments(bool overIce) {
  // a/T + b + c·T + d·T² + f·ln T, exponent in ln(Pa): over water, over ice.
  const long double a = overIce ? -5504.4088L : -6094.4692L;
  const long double b = overIce ? -3.5704628L : 21.1249952L;
  const long double c = overIce ? -0.017337458L : -0.027245552L;
  const long double d = overIce ? 6.5204209e-6L : 1.6853396e-5L;
  const long double f = overIce ? 6.1295027L : 2.4575506L;
  const TSamples& t = overIce ? IceTemperatures() : WaterTemperatures();
  TCallArguments args;
  for (std::size_t i = 0; i < kSampleCount; ++i) {
    args.First[i] = t[i];
    args.Second[i] = f * logl(t[i]) + (((a / t[i] + b) + c * t[i]) + d * t[i] * t[i]);
  }
  return args;
}

// Goff-Gratch: the decimal logarithm of the temperature ratio, then one power of ten (ice) or
// three (water).
TCallArguments GoffGratchArguments(bool overIce) {
  const TSamples& t = overIce ? IceTemperatures() : WaterTemperatures();
  TCallArguments args;
  for (std::size_t i = 0; i < kSampleCount; ++i) {
    if (overIce) {
      const long double t0 = 273.16L;  // ice point, K
      args.First[i] = t0 / t[i];
      args.Second[i] =
          -3.56654L * log10l(t0 / t[i]) - 9.09718L * (t0 / t[i] - 1) + 0.876793L * (1 - t[i] / t0);
    } else {
      const long double ts = 373.16L;  // steam point, K
      const long double s1 = 5.02808L * log10l(ts / t[i]) - 7.90298L * (ts / t[i] - 1);
      const long double p1 = 11.344L * (1 - t[i] / ts);
      const long double p2 = -3.49149L * (ts / t[i] - 1);
      args.First[i] = ts / t[i];
      args.Second[i] = p1;
      args.Third[i] = p2;
      args.Fourth[i] = s1 - 1.3816e-7L * (exp10l(p1) - 1) + 8.1328e-3L * (exp10l(p2) - 1);
    }
  }
  return args;
}

void BenchWmoFloor(benchmark::State& state, bool overIce) {
  const TCallArguments args = WmoArguments(overIce);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & kSampleMask;
    long double ln = logl(args.First[k]);
    long double ex = expl(args.Second[k]);
    benchmark::DoNotOptimize(ln);
    benchmark::DoNotOptimize(ex);
  }
}

void BenchGoffGratchFloor(benchmark::State& state, bool overIce) {
  const TCallArguments args = GoffGratchArguments(overIce);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & kSampleMask;
    long double lg = log10l(args.First[k]);
    long double p1 = exp10l(args.Second[k]);
    benchmark::DoNotOptimize(lg);
    benchmark::DoNotOptimize(p1);
    if (!overIce) {
      long double p2 = exp10l(args.Third[k]);
      long double p3 = exp10l(args.Fourth[k]);
      benchmark::DoNotOptimize(p2);
      benchmark::DoNotOptimize(p3);
    }
  }
}

bool RegisterSatPressureBenchmarks() {
  for (const bool overIce : {false, true}) {
    const std::string phase = overIce ? "ice" : "water";
    const std::string wmo = "SatPressure/wmo/" + phase;
    const std::string goffGratch = "SatPressure/goff_gratch/" + phase;
    benchmark::RegisterBenchmark(wmo.c_str(), BenchSatPressure, kFormulaWmo, overIce);
    benchmark::RegisterBenchmark((wmo + "/floor").c_str(), BenchWmoFloor, overIce);
    benchmark::RegisterBenchmark(goffGratch.c_str(), BenchSatPressure, kFormulaGoffGratch, overIce);
    benchmark::RegisterBenchmark((goffGratch + "/floor").c_str(), BenchGoffGratchFloor, overIce);
    AddFigure({"sat/wmo/" + phase, wmo, wmo + "/floor", 1, 1.15,
               "SatPressure WMO " + phase + " / bare logl+expl"});
    AddFigure({"sat/goff_gratch/" + phase, goffGratch, goffGratch + "/floor", 1, 1.15,
               "SatPressure Goff-Gratch " + phase + " / bare log10l+" +
                   (overIce ? "exp10l" : "3 exp10l")});
  }
  return true;
}

const bool kRegistered = RegisterSatPressureBenchmarks();

}  // namespace

}  // namespace humix::bench
