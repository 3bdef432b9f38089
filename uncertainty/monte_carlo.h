// The propagation of distributions by a Monte Carlo method, as a check of the first-order budget.
//
// Source: JCGM 101:2008, Evaluation of measurement data — Supplement 1 to the "Guide to the
// expression of uncertainty in measurement" — Propagation of distributions using a Monte Carlo
// method: clause 7 (the method: draws from the inputs' distributions, the model's values, their
// mean, standard deviation and the shortest coverage interval, 7.7.2) and clause 8 (validation of
// the GUM uncertainty framework against it, with the numerical tolerance of 7.9.2).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "uncertainty/budget.h"

namespace humix::uncertainty {

struct TMonteCarloOptions {
  std::size_t Trials = 100000;        // M, the number of draws (at least 1)
  std::uint64_t Seed = 1;             // the same seed gives the same draws, at any thread count
  unsigned Threads = 0;               // 0: every core the process may use
  double CoverageProbability = 0.95;  // p of the coverage interval, 0 < p < 1
  int SignificantDigits = 2;          // n_dig, the digits of u_c(y) regarded as meaningful
  // Called on the calling thread before each block of draws that it takes; once it returns
  // true no block starts, and RunMonteCarlo throws TMonteCarloStopped when the blocks under way
  // are done. Empty: the run goes to its end.
  std::function<bool()> Stop;
};

// A run that options.Stop ended.
class TMonteCarloStopped : public std::runtime_error {
 public:
  TMonteCarloStopped() : std::runtime_error("the Monte Carlo run was stopped") {}
};

// What the comparison of JCGM 101:2008, 8.2 finds (TMonteCarloResult).
enum class TMonteCarloVerdict : std::uint8_t { mvAgrees, mvDisagrees, mvCannotJudge };

struct TMonteCarloResult {
  std::size_t Trials = 0;  // draws made
  std::size_t Failed = 0;  // draws for which the model gave no value (they enter no figure)
  double Mean = 0;         // the mean of the model's values, the Monte Carlo estimate of y
  double Sd = 0;           // their standard deviation, the Monte Carlo u(y)
  double Low = 0;          // the shortest coverage interval for probability p: [Low, High]
  double High = 0;
  // The validation of the first-order result (JCGM 101:2008, 8.2): the endpoints of
  // y ± k_p·u_c(y) (k_p for a normal distribution and probability p) against [Low, High]. The
  // comparison can judge only when the run's own endpoints are known to the numerical tolerance
  // δ = ½·10^l (u_c(y) = c·10^l with n_dig digits in c, 7.9.2), that is when twice each
  // endpoint's numerical standard deviation (LowSpread, HighSpread, from ten sub-runs, 7.9.4) is
  // at most δ, every figure is finite and no draw failed; then they agree when each endpoint
  // differs by at most δ (8.2), else they do not. Too few trials, or figures beyond a double:
  // the run cannot judge.
  double GumLow = 0;
  double GumHigh = 0;
  double Tolerance = 0;   // δ
  double DLow = 0;        // |GumLow − Low|
  double DHigh = 0;       // |GumHigh − High|
  double LowSpread = 0;   // the numerical standard deviation of Low
  double HighSpread = 0;  // and of High
  TMonteCarloVerdict Verdict = TMonteCarloVerdict::mvCannotJudge;
  bool Agrees = false;  // Verdict == mvAgrees
};

// The verdict as a report words it: "agrees", "does not agree", "cannot judge".
std::string_view VerdictText(TMonteCarloVerdict verdict);

// A model evaluated at one draw: the inputs in the order of the budget's inputs; it returns the
// result or throws when it has none for that draw.
using TDrawModel = std::function<double(std::span<const double>)>;

// Draws every input with U > 0 from its distribution with mean Estimate and standard deviation U
// (a Gaussian or a rectangular one, TUncertainInput::Distribution; an input correlated with an
// earlier one as r·z_j + √(1 − r²)·z_i of their standardised draws; the others stay at their
// estimates), evaluates the model for each draw on options.Threads threads and compares
// the outcome with `budget`, the first-order result for the same inputs.
TMonteCarloResult RunMonteCarlo(const TDrawModel& model, std::span<const TUncertainInput> inputs,
                                const TBudget& budget, const TMonteCarloOptions& options);

// The shortest interval holding a fraction p of the sorted values (JCGM 101:2008, 7.7.2):
// [y_(r), y_(r+q)] with q = ⌊pM + ½⌋ and r chosen so that the width is least. `sorted` holds at
// least one value, in ascending order.
struct TInterval {
  double Low;
  double High;
};
TInterval ShortestCoverageInterval(std::span<const double> sorted, double p);

// The numerical tolerance of u (JCGM 101:2008, 7.9.2): u written as c·10^l with `digits`
// significant digits in c gives δ = ½·10^l. 0 for u = 0.
double NumericalTolerance(double u, int digits);

// The coverage factor of a normal distribution for the two-sided probability p.
double NormalCoverageFactor(double p);

}  // namespace humix::uncertainty
