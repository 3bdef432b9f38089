// The Monte Carlo check of a budget: its figures on models of known distribution, its
// reproducibility, and the validation verdict where the first-order result holds and where not.
#include "uncertainty/monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace humix::uncertainty {
namespace {

double Additive(std::span<const double> x) {
  return x[0] + x[1] + x[2] + x[3];
}

TEST(NumericalTolerance, TwoSignificantDigits) {
  // JCGM 101:2008, 7.9.2: u = 0.028 = 28·10⁻³ gives δ = 0.0005.
  EXPECT_DOUBLE_EQ(NumericalTolerance(0.028, 2), 0.0005);
  EXPECT_DOUBLE_EQ(NumericalTolerance(2.0, 2), 0.05);
  EXPECT_DOUBLE_EQ(NumericalTolerance(0.0996, 2), 0.005);  // rounds to 0.10: one digit more
  EXPECT_DOUBLE_EQ(NumericalTolerance(0.028, 1), 0.005);
  EXPECT_EQ(NumericalTolerance(0, 2), 0);
}

TEST(NormalCoverageFactor, NinetyFivePercent) {
  EXPECT_NEAR(NormalCoverageFactor(0.95), 1.959964, 1e-6);
  EXPECT_NEAR(NormalCoverageFactor(0.6827), 1.0, 1e-4);
}

TEST(ShortestCoverageInterval, PicksTheNarrowestWindow) {
  const std::vector<double> sorted = {0, 1, 1.1, 1.2, 1.3, 5, 9, 10, 11, 12};
  // p = 0.4 of 10 values: 4 values; the narrowest run of four is 1, 1.1, 1.2, 1.3.
  const TInterval interval = ShortestCoverageInterval(sorted, 0.4);
  EXPECT_EQ(interval.Low, 1);
  EXPECT_EQ(interval.High, 1.3);
  const TInterval single = ShortestCoverageInterval(std::vector<double>{4.0}, 0.95);
  EXPECT_EQ(single.Low, 4.0);
  EXPECT_EQ(single.High, 4.0);
}

struct TAdditive {
  template <class T>
  T operator()(std::span<const T> x) const {
    return x[0] + x[1] + x[2] + x[3];
  }
};

TEST(RunMonteCarlo, AdditiveModelAgreesWithTheFirstOrderResult) {
  // JCGM 101:2008, 9.2.2, Table 2: y = 0.00, u(y) = 2.00, shortest 95 % interval [−3.92, 3.92]
  // by both the GUM uncertainty framework and the Monte Carlo method with M = 10⁶.
  const std::vector<TUncertainInput> inputs = {
      {"x1", 0, 1}, {"x2", 0, 1}, {"x3", 0, 1}, {"x4", 0, 1}};
  const TBudget budget = PropagateUncertainty(TAdditive{}, inputs, 2.0);
  TMonteCarloOptions options;
  options.Trials = 1000000;
  const TMonteCarloResult result = RunMonteCarlo(Additive, inputs, budget, options);
  EXPECT_NEAR(result.Mean, 0.0, 0.005);
  EXPECT_NEAR(result.Sd, 2.00, 0.005);
  EXPECT_NEAR(result.Low, -3.92, 0.02);
  EXPECT_NEAR(result.High, 3.92, 0.02);
  EXPECT_NEAR(result.GumLow, -3.92, 0.005);
  EXPECT_EQ(result.Failed, 0u);
  EXPECT_TRUE(result.Agrees) << result.DLow << " " << result.DHigh << " " << result.Tolerance;
}

// y = x² with x ~ N(x0, 1): the first-order budget gives y = x0², u_c = |2·x0| and the interval
// x0² ± 1.96·u_c, while every draw of y is at least 0. The verdict agrees only when no draw
// failed and each endpoint lies within δ (from u_c's two digits; 0 when u_c = 0) widened by twice
// its own numerical standard deviation; each row says which endpoints lie beyond that.
struct TSquareCase {
  std::string Name;
  double X;
  double FirstOrderU;  // |2·x0|·1
  bool LowBeyond;      // |GumLow − Low| > δ + 2·LowSpread
  bool HighBeyond;     // |GumHigh − High| > δ + 2·HighSpread
};

class SquareOfANormalInput : public testing::TestWithParam<TSquareCase> {};

TEST_P(SquareOfANormalInput, DisagreesWithTheFirstOrderResult) {
  const TSquareCase& c = GetParam();
  const std::vector<TUncertainInput> inputs = {{"x", c.X, 1.0}};
  const auto square = [](auto x) { return x[0] * x[0]; };
  const TBudget budget = PropagateUncertainty(square, inputs, 2.0);
  EXPECT_EQ(budget.U, c.FirstOrderU);
  TMonteCarloOptions options;
  options.Trials = 100000;
  const TMonteCarloResult result =
      RunMonteCarlo([&](std::span<const double> x) { return square(x); }, inputs, budget, options);
  EXPECT_EQ(result.Failed, 0u);
  EXPECT_FALSE(result.Agrees);
  EXPECT_EQ(result.DLow > result.Tolerance + 2 * result.LowSpread, c.LowBeyond)
      << result.GumLow << " " << result.Low << " " << result.LowSpread;
  EXPECT_EQ(result.DHigh > result.Tolerance + 2 * result.HighSpread, c.HighBeyond)
      << result.GumHigh << " " << result.High << " " << result.HighSpread;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SquareOfANormalInput,
    testing::Values(
        // x0 = 0: u_c = 0 and δ = 0, the first-order interval the point [0, 0]; the draws are
        // those of a chi-squared variable with one degree of freedom, whose shortest 95 %
        // interval is [0, 3.84] (its lowest draw, a few 1e-9, is within its own spread of 0).
        TSquareCase{"ZeroFirstOrderUncertainty", 0.0, 0.0, false, true},
        // x0 = 0.5: u_c = 1, δ = 0.05, the first-order interval [−1.71, 2.21] against about
        // [0, 4.81]: it reaches down where no draw of x² lies and stops short of the long tail.
        TSquareCase{"HalfAStandardDeviationFromZero", 0.5, 1.0, true, true}),
    [](const testing::TestParamInfo<TSquareCase>& info) { return info.param.Name; });

TEST(RunMonteCarlo, SameSeedSameFiguresAtAnyThreadCount) {
  const std::vector<TUncertainInput> inputs = {
      {"x1", 1, 0.1}, {"x2", 2, 0.2}, {"x3", 3, 0.3}, {"x4", 4, 0.4}};
  const TBudget budget = PropagateUncertainty(TAdditive{}, inputs, 2.0);
  TMonteCarloOptions options;
  options.Trials = 50000;
  options.Threads = 1;
  const TMonteCarloResult one = RunMonteCarlo(Additive, inputs, budget, options);
  options.Threads = 7;
  const TMonteCarloResult seven = RunMonteCarlo(Additive, inputs, budget, options);
  EXPECT_EQ(one.Mean, seven.Mean);
  EXPECT_EQ(one.Sd, seven.Sd);
  EXPECT_EQ(one.Low, seven.Low);
  EXPECT_EQ(one.High, seven.High);
  options.Seed = 2;
  const TMonteCarloResult other = RunMonteCarlo(Additive, inputs, budget, options);
  EXPECT_NE(one.Mean, other.Mean);
}

// The stop is asked before each block of draws that the calling thread takes: one that says
// "stop" ends the run with TMonteCarloStopped, on one thread and on several; one that never does
// leaves the figures as they are without it. On one thread the stop comes at its third call,
// between blocks; on several it comes at its first, which the calling thread always makes before
// its first block: later calls depend on how many blocks the other threads took meanwhile.
TEST(RunMonteCarlo, StopEndsTheRunBetweenBlocks) {
  const std::vector<TUncertainInput> inputs = {
      {"x1", 1, 0.1}, {"x2", 2, 0.2}, {"x3", 3, 0.3}, {"x4", 4, 0.4}};
  const TBudget budget = PropagateUncertainty(TAdditive{}, inputs, 2.0);
  struct TStopCase {
    unsigned Threads;
    int StopAtCall;
  };
  for (const TStopCase stopCase : {TStopCase{1, 3}, TStopCase{4, 1}}) {
    SCOPED_TRACE(testing::Message() << stopCase.Threads << " threads");
    TMonteCarloOptions options;
    options.Trials = 100000;
    options.Threads = stopCase.Threads;
    int calls = 0;
    options.Stop = [&calls, &stopCase] { return ++calls == stopCase.StopAtCall; };
    EXPECT_THROW(RunMonteCarlo(Additive, inputs, budget, options), TMonteCarloStopped);
    EXPECT_EQ(calls, stopCase.StopAtCall);
    options.Stop = nullptr;
    const TMonteCarloResult plain = RunMonteCarlo(Additive, inputs, budget, options);
    options.Stop = [] { return false; };
    const TMonteCarloResult asked = RunMonteCarlo(Additive, inputs, budget, options);
    EXPECT_EQ(plain.Mean, asked.Mean);
    EXPECT_EQ(plain.Low, asked.Low);
    EXPECT_EQ(plain.High, asked.High);
  }
}

TEST(RunMonteCarlo, DrawsWithoutAValueAreCountedAndDenyAgreement) {
  const std::vector<TUncertainInput> inputs = {{"x", 1.0, 0.5}};
  const auto root = [](std::span<const double> x) {
    if (x[0] < 0) throw std::domain_error("no root");
    return std::sqrt(x[0]);
  };
  const TBudget budget{1.0, 0.25, 2.0, 0.5, {}};
  TMonteCarloOptions options;
  options.Trials = 20000;
  const TMonteCarloResult result = RunMonteCarlo(root, inputs, budget, options);
  // P(x < 0) = P(z < −2) ≈ 2.3 %.
  EXPECT_GT(result.Failed, 300u);
  EXPECT_LT(result.Failed, 600u);
  EXPECT_FALSE(result.Agrees);
}

TEST(RunMonteCarlo, RefusesNoTrialsAndBadProbabilities) {
  const std::vector<TUncertainInput> inputs = {{"x", 0, 1}};
  const TBudget budget;
  TMonteCarloOptions options;
  options.Trials = 0;
  EXPECT_THROW(RunMonteCarlo(Additive, inputs, budget, options), std::invalid_argument);
  options.Trials = 10;
  options.CoverageProbability = 1.0;
  EXPECT_THROW(RunMonteCarlo(Additive, inputs, budget, options), std::invalid_argument);
}

}  // namespace
}  // namespace humix::uncertainty
