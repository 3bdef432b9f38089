// The Monte Carlo run's draws from each input's distribution and its verdict after JCGM
// 101:2008, 8.2: too few trials for the numerical tolerance cannot judge, huge values give
// finite figures, correlated inputs are drawn correlated.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "uncertainty/conversion_budget.h"

namespace humix::uncertainty {
namespace {

using reference::TMeasure;

// 50 % ± 0.5 % at 23 °C ± 0.05 °C to a dew point: with 20 trials the ends of the interval are
// known to no better than a tenth of a kelvin, far beyond δ = 0.005 °C; it said "agrees".
TEST(MonteCarloVerdict, TooFewTrialsCannotJudge) {
  TConversionQuantities q;
  q.From = TMeasure::rmRhWater;
  q.Value = 50;
  q.To = TMeasure::rmDewPoint;
  q.TIn = q.TOut = 23;
  TConversionUncertainties u;
  u.Value = 0.5;
  u.TIn = 0.05;
  const TConversionBudget budget = ConversionBudget(q, u, 2.0);
  TMonteCarloOptions options;
  options.Trials = 20;
  const TMonteCarloResult mc = ConversionMonteCarlo(q, u, budget.Budget, options);
  EXPECT_EQ(mc.Verdict, TMonteCarloVerdict::mvCannotJudge);
  EXPECT_FALSE(mc.Agrees);
  EXPECT_EQ(VerdictText(mc.Verdict), "cannot judge");
}

// y = x at 1e302 with u = 1e301 (a partial pressure of 1e302 Pa): the mean and the standard
// deviation are finite (their sums of squares overflowed: "-nan", and "agrees").
TEST(MonteCarloVerdict, HugeValuesGiveFiniteFigures) {
  const std::vector<TUncertainInput> inputs{{"x", 1e302, 1e301}};
  const TBudget budget = PropagateUncertainty([](auto x) { return x[0]; },
                                              std::span<const TUncertainInput>(inputs), 2.0);
  TMonteCarloOptions options;
  options.Trials = 20000;
  const TMonteCarloResult mc =
      RunMonteCarlo([](std::span<const double> x) { return x[0]; }, inputs, budget, options);
  for (double figure : {mc.Mean, mc.Sd, mc.Low, mc.High, mc.LowSpread, mc.HighSpread}) {
    EXPECT_TRUE(std::isfinite(figure)) << figure;
  }
  EXPECT_NEAR(mc.Sd, 1e301, 0.05e301);
  EXPECT_NE(mc.Verdict, TMonteCarloVerdict::mvAgrees);  // 20 000 draws know δ = 5e298 poorly
}

// A Type B input is drawn from the rectangular distribution its u came from: every draw within
// the half-width a = √3·u (a Gaussian of that u exceeds it in 8 % of the draws), the mean and
// the standard deviation those of the distribution.
TEST(MonteCarloDraws, RectangularInputStaysInsideItsHalfWidth) {
  std::vector<TUncertainInput> inputs{{"b", 10.0, 1.0}};
  inputs[0].Distribution = TDistribution::tdRectangular;
  const TBudget budget = PropagateUncertainty([](auto x) { return x[0]; },
                                              std::span<const TUncertainInput>(inputs), 2.0);
  TMonteCarloOptions options;
  options.Trials = 100000;
  const TMonteCarloResult mc = RunMonteCarlo(
      [](std::span<const double> x) {
        if (std::fabs(x[0] - 10.0) > std::sqrt(3.0)) throw std::runtime_error("outside");
        return x[0];
      },
      inputs, budget, options);
  EXPECT_EQ(mc.Failed, 0u);
  EXPECT_NEAR(mc.Sd, 1.0, 0.01);
  // The shortest 95 % interval of a rectangular distribution: ±0.95·a.
  EXPECT_NEAR(mc.High - mc.Low, 2 * 0.95 * std::sqrt(3.0), 0.02);
}

// Two inputs correlated by r = 1 enter y = x1 − x2 with equal draws: y does not scatter, and the
// budget's u_c (JCGM 100:2008, eq. (16)) is 0 as well; r = 0 gives √2·u.
TEST(MonteCarloDraws, CorrelatedInputsAreDrawnCorrelated) {
  for (double r : {1.0, 0.0}) {
    std::vector<TUncertainInput> inputs{{"x1", 1.0, 0.1}, {"x2", 1.0, 0.1}};
    inputs[1].CorrelatedWith = 0;
    inputs[1].Correlation = r;
    const TBudget budget = PropagateUncertainty([](auto x) { return x[0] - x[1]; },
                                                std::span<const TUncertainInput>(inputs), 2.0);
    EXPECT_NEAR(budget.U, std::sqrt(2.0 * (1.0 - r)) * 0.1, 1e-12) << r;
    double shares = 0;
    for (const TBudgetLine& line : budget.Lines) shares += line.Share;
    if (r < 1) {
      EXPECT_NEAR(shares, 1.0, 1e-12);
    }
    TMonteCarloOptions options;
    options.Trials = 20000;
    const TMonteCarloResult mc = RunMonteCarlo(
        [](std::span<const double> x) { return x[0] - x[1]; }, inputs, budget, options);
    EXPECT_NEAR(mc.Sd, std::sqrt(2.0 * (1.0 - r)) * 0.1, 0.003) << r;
  }
}

}  // namespace
}  // namespace humix::uncertainty
