// The saturation pressure of each formula set and phase against two floors: the same formulas
// and dispatch on plain long double without any check (the ratio is the cost of the finiteness
// guarantee, the target), and a bare loop that makes the same transcendental calls with the same
// arguments (the ratio is the cost of everything around the calls: the checks, the dispatch and
// the formula's own arithmetic, which must stay as written; a yardstick).
#include <benchmark/benchmark.h>

#include <math.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/figures.h"
#include "bench/sample_inputs.h"
#include "bench/unchecked_sat_pressure.h"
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

void BenchSatPressure(benchmark::State& state, calc::TFormulaChoice formula, bool overIce) {
  const TSamples& temperatures = overIce ? IceTemperatures() : WaterTemperatures();
  const std::uint8_t waterOnly = overIce ? 0 : 1;
  std::size_t i = 0;
  for (auto _ : state) {
    calc::TExtended pressure =
        calc::SatPressure(formula, waterOnly, temperatures[i++ & kSampleMask]);
    benchmark::DoNotOptimize(pressure);
  }
}

// The same formulas on plain long double, unchecked, with the same dispatch and arguments.
void BenchUncheckedSatPressure(benchmark::State& state, calc::TFormulaChoice formula,
                               bool overIce) {
  const TSamples& temperatures = overIce ? IceTemperatures() : WaterTemperatures();
  const std::uint8_t waterOnly = overIce ? 0 : 1;
  std::size_t i = 0;
  for (auto _ : state) {
    long double pressure =
        UncheckedSatPressure(formula, waterOnly, temperatures[i++ & kSampleMask]);
    benchmark::DoNotOptimize(pressure);
  }
}

// The same calls one after the other, each waiting for the one before: the next temperature
// takes the previous result times zero, which adds nothing but makes it wait. This is how a
// search calls SatPressure, each midpoint depending on the comparison with the last pressure.
void BenchSatPressureChained(benchmark::State& state, calc::TFormulaChoice formula, bool overIce) {
  const TSamples& temperatures = overIce ? IceTemperatures() : WaterTemperatures();
  const std::uint8_t waterOnly = overIce ? 0 : 1;
  std::size_t i = 0;
  long double previous = 0;
  for (auto _ : state) {
    const long double tempK = temperatures[i++ & kSampleMask] + previous * 0.0L;
    previous = calc::SatPressure(formula, waterOnly, tempK).Value();
  }
  benchmark::DoNotOptimize(previous);
}

// The arguments of the transcendental calls of one evaluation, precomputed for every sample on
// plain long double. The floor loop makes the same calls with the same arguments and chains them
// as the formula does: the last call's argument is formed from the earlier calls' results, so
// the floor waits for them like the formula must. Everything else the formula computes is
// precomputed into Rest.
struct TCallArguments {
  TSamples Log{};     // argument of the logarithm
  TSamples Power1{};  // arguments of the two inner powers of ten (Goff-Gratch over water)
  TSamples Power2{};
  TSamples Rest{};  // the last call's argument less the terms from the earlier calls
};

// WMO over water and over ice, exp(a/T + b + c·T + d·T² + f·ln T) / 100: the coefficients.
struct TWmoFloorCoefficients {
  long double A, B, C, D, F;
};
constexpr TWmoFloorCoefficients kWmoWaterFloor = {-6094.4692L, 21.1249952L, -0.027245552L,
                                                  1.6853396e-5L, 2.4575506L};
constexpr TWmoFloorCoefficients kWmoIceFloor = {-5504.4088L, -3.5704628L, -0.017337458L,
                                                6.5204209e-6L, 6.1295027L};

// Goff-Gratch: steam point and ice point, K, and the coefficients of the log10 terms.
constexpr long double kSteamPointK = 373.16L;
constexpr long double kIcePointK = calc::kCelsiusToKelvin;
constexpr long double kWaterLogFactor = 5.02808L;
constexpr long double kWaterPower1Factor = -1.3816e-7L;
constexpr long double kWaterPower2Factor = 8.1328e-3L;
constexpr long double kIceLogFactor = -3.56654L;

// WMO: the logarithm of T, then the exponential of f·ln T plus the polynomial.
TCallArguments WmoArguments(bool overIce) {
  const TWmoFloorCoefficients& k = overIce ? kWmoIceFloor : kWmoWaterFloor;
  const TSamples& t = overIce ? IceTemperatures() : WaterTemperatures();
  TCallArguments args;
  for (std::size_t i = 0; i < kSampleCount; ++i) {
    args.Log[i] = t[i];
    args.Rest[i] = ((k.A / t[i] + k.B) + k.C * t[i]) + k.D * t[i] * t[i];
  }
  return args;
}

// Goff-Gratch: the decimal logarithm of the temperature ratio, over water two powers of ten,
// then the power of ten of the sum.
TCallArguments GoffGratchArguments(bool overIce) {
  const TSamples& t = overIce ? IceTemperatures() : WaterTemperatures();
  TCallArguments args;
  for (std::size_t i = 0; i < kSampleCount; ++i) {
    if (overIce) {
      args.Log[i] = kIcePointK / t[i];
      args.Rest[i] = -9.09718L * (kIcePointK / t[i] - 1) + 0.876793L * (1 - t[i] / kIcePointK);
    } else {
      args.Log[i] = kSteamPointK / t[i];
      args.Power1[i] = 11.344L * (1 - t[i] / kSteamPointK);
      args.Power2[i] = -3.49149L * (kSteamPointK / t[i] - 1);
      args.Rest[i] =
          -7.90298L * (kSteamPointK / t[i] - 1) - kWaterPower1Factor - kWaterPower2Factor;
    }
  }
  return args;
}

void BenchWmoFloor(benchmark::State& state, bool overIce) {
  const TCallArguments args = WmoArguments(overIce);
  const long double f = overIce ? kWmoIceFloor.F : kWmoWaterFloor.F;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & kSampleMask;
    long double pressure = expl(f * logl(args.Log[k]) + args.Rest[k]);
    benchmark::DoNotOptimize(pressure);
  }
}

void BenchGoffGratchFloor(benchmark::State& state, bool overIce) {
  const TCallArguments args = GoffGratchArguments(overIce);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & kSampleMask;
    const long double lg = log10l(args.Log[k]);
    long double pressure;
    if (overIce) {
      pressure = exp10l(kIceLogFactor * lg + args.Rest[k]);
    } else {
      const long double p1 = exp10l(args.Power1[k]);
      const long double p2 = exp10l(args.Power2[k]);
      pressure = exp10l(kWaterLogFactor * lg + args.Rest[k] + kWaterPower1Factor * p1 +
                        kWaterPower2Factor * p2);
    }
    benchmark::DoNotOptimize(pressure);
  }
}

// The unchecked floor must compute what SatPressure computes, bit for bit, or its ratio would
// compare other arithmetic: checked on every sample of the benchmarks, before they run.
bool FloorIsTheFormula() {
  bool same = true;
  for (const calc::TFormulaChoice formula : {calc::kFormulaWmo, calc::kFormulaGoffGratch}) {
    for (const bool overIce : {false, true}) {
      const std::uint8_t waterOnly = overIce ? 0 : 1;
      for (const long double tempK : overIce ? IceTemperatures() : WaterTemperatures()) {
        const long double core = calc::SatPressure(formula, waterOnly, tempK).Value();
        const long double floor = UncheckedSatPressure(formula, waterOnly, tempK);
        if (std::memcmp(&core, &floor, 10) != 0) {  // the 80 bits; the padding is undefined
          std::fprintf(stderr,
                       "the unchecked floor differs from SatPressure: formula %u at %.21Lg K\n",
                       static_cast<unsigned>(formula), tempK);
          same = false;
        }
      }
    }
  }
  return same;
}

bool RegisterSatPressureBenchmarks() {
  if (!FloorIsTheFormula()) std::exit(1);
  for (const bool overIce : {false, true}) {
    const std::string phase = overIce ? "ice" : "water";
    const std::string wmo = "SatPressure/wmo/" + phase;
    const std::string goffGratch = "SatPressure/goff_gratch/" + phase;
    benchmark::RegisterBenchmark(wmo.c_str(), BenchSatPressure, calc::kFormulaWmo, overIce);
    benchmark::RegisterBenchmark((wmo + "/chained").c_str(), BenchSatPressureChained,
                                 calc::kFormulaWmo, overIce);
    benchmark::RegisterBenchmark((goffGratch + "/chained").c_str(), BenchSatPressureChained,
                                 calc::kFormulaGoffGratch, overIce);
    benchmark::RegisterBenchmark((wmo + "/floor").c_str(), BenchWmoFloor, overIce);
    benchmark::RegisterBenchmark(goffGratch.c_str(), BenchSatPressure, calc::kFormulaGoffGratch,
                                 overIce);
    benchmark::RegisterBenchmark((goffGratch + "/floor").c_str(), BenchGoffGratchFloor, overIce);
    benchmark::RegisterBenchmark((wmo + "/unchecked").c_str(), BenchUncheckedSatPressure,
                                 calc::kFormulaWmo, overIce);
    benchmark::RegisterBenchmark((goffGratch + "/unchecked").c_str(), BenchUncheckedSatPressure,
                                 calc::kFormulaGoffGratch, overIce);
    AddFigure({"sat/wmo/" + phase, wmo, wmo + "/unchecked", 1, 1.15,
               "SatPressure WMO " + phase + " / the same formula unchecked"});
    AddFigure({"sat/goff_gratch/" + phase, goffGratch, goffGratch + "/unchecked", 1, 1.15,
               "SatPressure Goff-Gratch " + phase + " / the same formula unchecked"});
    AddFigure({"sat/wmo/" + phase + "/calls", wmo, wmo + "/floor", 1, 0,
               "SatPressure WMO " + phase + " / bare logl+expl (yardstick)"});
    AddFigure({"sat/goff_gratch/" + phase + "/calls", goffGratch, goffGratch + "/floor", 1, 0,
               "SatPressure Goff-Gratch " + phase + " / bare log10l+" +
                   (overIce ? "exp10l" : "3 exp10l") + " (yardstick)"});
  }
  return true;
}

const bool kRegistered = RegisterSatPressureBenchmarks();

}  // namespace

}  // namespace humix::bench
