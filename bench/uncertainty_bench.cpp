// The cost of a conversion's uncertainty budget against the conversion alone, and the Monte Carlo
// check's trials per second on one thread and on all cores.
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/figures.h"
#include "reference/reference.h"
#include "uncertainty/conversion_budget.h"

namespace humix::bench {
namespace {

using reference::TMeasure;

// A hygrometer's 50 % ± 0.5 % at 23 °C ± 0.05 °C and 1 atm, to dew point.
uncertainty::TConversionQuantities Example(double value) {
  uncertainty::TConversionQuantities q;
  q.From = TMeasure::rmRhWater;
  q.Value = value;
  q.To = TMeasure::rmDewPoint;
  q.TIn = q.TOut = 23;
  q.PIn = q.POut = 101325;
  return q;
}

uncertainty::TConversionUncertainties ExampleUncertainties() {
  uncertainty::TConversionUncertainties u;
  u.Value = 0.5;
  u.TIn = 0.05;
  return u;
}

void BenchConversion(benchmark::State& state) {
  const reference::TModel model;
  int i = 0;
  for (auto _ : state) {
    const double value = 40 + (i++ & 31);
    const reference::TResult r = reference::Convert(TMeasure::rmRhWater, value, {296.15, 101325},
                                                    TMeasure::rmDewPoint, {296.15, 101325}, model);
    benchmark::DoNotOptimize(r.Value);
  }
}
BENCHMARK(BenchConversion)->Name("Uncertainty/conversion");

void BenchBudget(benchmark::State& state) {
  const uncertainty::TConversionUncertainties u = ExampleUncertainties();
  int i = 0;
  for (auto _ : state) {
    const uncertainty::TConversionBudget b =
        uncertainty::ConversionBudget(Example(40 + (i++ & 31)), u, 2.0);
    benchmark::DoNotOptimize(b.Budget.U);
  }
}
BENCHMARK(BenchBudget)->Name("Uncertainty/budget");

void BenchMonteCarlo(benchmark::State& state, unsigned threads) {
  const uncertainty::TConversionQuantities q = Example(50);
  const uncertainty::TConversionUncertainties u = ExampleUncertainties();
  const uncertainty::TConversionBudget b = uncertainty::ConversionBudget(q, u, 2.0);
  uncertainty::TMonteCarloOptions options;
  options.Trials = 100000;
  options.Threads = threads;
  for (auto _ : state) {
    const uncertainty::TMonteCarloResult r =
        uncertainty::ConversionMonteCarlo(q, u, b.Budget, options);
    benchmark::DoNotOptimize(r.Mean);
  }
  state.counters["trials_per_second"] = benchmark::Counter(
      static_cast<double>(options.Trials) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

bool RegisterUncertaintyFigures() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  benchmark::RegisterBenchmark("Uncertainty/monte_carlo/1_thread", BenchMonteCarlo, 1u)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Uncertainty/monte_carlo/all_cores", BenchMonteCarlo, cores)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  AddFigure({"uncertainty/budget", "Uncertainty/budget", "Uncertainty/conversion", 1, 3.0,
             "A dew point with its budget (value, t-in, formulation, enhancement) / the dew "
             "point alone"});
  TFigure scaling{"uncertainty/monte_carlo",
                  "Uncertainty/monte_carlo/all_cores",
                  "Uncertainty/monte_carlo/1_thread",
                  1,
                  0,
                  "10^5 Monte Carlo trials on all cores / on one thread (wall time)"};
  scaling.RealTime = true;
  AddFigure(scaling);
  return true;
}
const bool kRegistered = RegisterUncertaintyFigures();

}  // namespace
}  // namespace humix::bench
