#include "uncertainty/monte_carlo.h"

#include <algorithm>
#include <atomic>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <exception>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/usable_cores.h"

namespace humix::uncertainty {
namespace {

// Draws are made in blocks of this many; block b always takes the same generator state, so the
// draws do not depend on how many threads share the blocks.
constexpr std::size_t kBlockTrials = 4096;

// Fills values[first, last) with the model's values of block `block`; NaN marks a failed draw.
void RunBlock(const TDrawModel& model, std::span<const TUncertainInput> inputs, std::uint64_t seed,
              std::size_t block, std::span<double> values) {
  // The block number as 64 bits whatever the width of size_t, so that every target draws alike.
  const auto wideBlock = static_cast<std::uint64_t>(block);
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(wideBlock),
                    static_cast<std::uint32_t>(wideBlock >> 32)};
  std::mt19937_64 generator(seq);
  std::normal_distribution<double> standard(0.0, 1.0);
  // A rectangular distribution of mean 0 and standard deviation 1: half-width √3.
  const double root3 = std::sqrt(3.0);
  std::uniform_real_distribution<double> rectangular(-root3, root3);
  std::vector<double> x(inputs.size());
  std::vector<double> z(inputs.size());  // the standardised draws
  for (double& value : values) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const TUncertainInput& input = inputs[i];
      if (!(input.U > 0)) {
        z[i] = 0;
        x[i] = input.Estimate;
        continue;
      }
      z[i] = input.Distribution == TDistribution::tdRectangular ? rectangular(generator)
                                                                : standard(generator);
      double draw = z[i];
      const std::size_t j = input.CorrelatedWith;
      if (j < i && inputs[j].U > 0) {
        const double r = input.Correlation;
        draw = r * z[j] + std::sqrt(std::fmax(0.0, 1.0 - r * r)) * z[i];
      }
      x[i] = input.Estimate + input.U * draw;
    }
    try {
      const double y = model(std::span<const double>(x));
      value = std::isfinite(y) ? y : std::numeric_limits<double>::quiet_NaN();
    } catch (const std::exception&) {
      value = std::numeric_limits<double>::quiet_NaN();
    }
  }
}

// The mean and the sample standard deviation of values (at least one) in two passes (JCGM
// 101:2008, 7.6), each taken relative to the largest magnitude, so that values near the largest
// double give finite figures (their squares would overflow).
struct TMoments {
  double Mean;
  double Sd;
};
TMoments Moments(std::span<const double> v) {
  double scale = 0;
  for (double x : v) scale = std::fmax(scale, std::fabs(x));
  if (!(scale > 0)) return {0, 0};
  double mean = 0;  // relative to scale
  for (double x : v) mean += x / scale;
  mean /= static_cast<double>(v.size());
  if (v.size() < 2) return {mean * scale, 0};
  double squares = 0;
  for (double x : v) {
    const double d = x / scale - mean;
    squares += d * d;
  }
  return {mean * scale, std::sqrt(squares / static_cast<double>(v.size() - 1)) * scale};
}

// The sample standard deviation of a few values.
double SampleDeviation(const std::vector<double>& v) {
  return Moments(v).Sd;
}

}  // namespace

std::string_view VerdictText(TMonteCarloVerdict verdict) {
  switch (verdict) {
    case TMonteCarloVerdict::mvAgrees:
      return "agrees";
    case TMonteCarloVerdict::mvDisagrees:
      return "does not agree";
    case TMonteCarloVerdict::mvCannotJudge:
      return "cannot judge";
  }
  return "cannot judge";
}

double NormalCoverageFactor(double p) {
  return boost::math::quantile(boost::math::normal_distribution<double>(), (1.0 + p) / 2.0);
}

double NumericalTolerance(double u, int digits) {
  if (!(u > 0) || !std::isfinite(u)) return 0;
  const double l = std::floor(std::log10(u)) - (digits - 1);
  // c·10^l must have exactly `digits` digits; rounding u to them may carry into one more.
  double exponent = l;
  if (std::round(u / std::pow(10.0, exponent)) >= std::pow(10.0, digits)) exponent += 1;
  return 0.5 * std::pow(10.0, exponent);
}

TInterval ShortestCoverageInterval(std::span<const double> sorted, double p) {
  const std::size_t m = sorted.size();
  std::size_t q = static_cast<std::size_t>(std::floor(p * static_cast<double>(m) + 0.5));
  q = std::clamp<std::size_t>(q, 1, m) - 1;  // the interval spans q + 1 values
  std::size_t best = 0;
  for (std::size_t r = 1; r + q < m; ++r) {
    if (sorted[r + q] - sorted[r] < sorted[best + q] - sorted[best]) best = r;
  }
  return {sorted[best], sorted[best + q]};
}

TMonteCarloResult RunMonteCarlo(const TDrawModel& model, std::span<const TUncertainInput> inputs,
                                const TBudget& budget, const TMonteCarloOptions& options) {
  if (options.Trials == 0) throw std::invalid_argument("the Monte Carlo method needs a trial");
  if (!(options.CoverageProbability > 0 && options.CoverageProbability < 1)) {
    throw std::invalid_argument("the coverage probability lies between 0 and 1");
  }
  std::vector<double> values(options.Trials);
  const std::size_t blocks = (options.Trials + kBlockTrials - 1) / kBlockTrials;
  const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(
      options.Threads > 0 ? options.Threads : platform::UsableCores(), blocks));
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  auto work = [&](bool calling) {
    while (!stopped.load()) {
      if (calling && options.Stop && options.Stop()) {
        stopped.store(true);
        break;
      }
      const std::size_t b = next++;
      if (b >= blocks) break;
      const std::size_t first = b * kBlockTrials;
      const std::size_t count = std::min(kBlockTrials, options.Trials - first);
      RunBlock(model, inputs, options.Seed, b, std::span<double>(values).subspan(first, count));
    }
  };
  {
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work, false);
    work(true);
  }
  if (stopped.load()) throw TMonteCarloStopped();

  TMonteCarloResult result;
  result.Trials = options.Trials;
  const auto failed =
      std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); });
  result.Failed = static_cast<std::size_t>(values.end() - failed);
  values.erase(failed, values.end());

  const double k = NormalCoverageFactor(options.CoverageProbability);
  result.GumLow = budget.Value - k * budget.U;
  result.GumHigh = budget.Value + k * budget.U;
  result.Tolerance = NumericalTolerance(budget.U, options.SignificantDigits);
  if (values.empty()) {
    result.Verdict = TMonteCarloVerdict::mvDisagrees;  // every draw failed (Trials > 0)
    return result;
  }

  const TMoments moments = Moments(values);
  result.Mean = moments.Mean;
  result.Sd = moments.Sd;

  // The endpoints' own numerical standard deviation, from ten sub-runs of consecutive draws
  // (JCGM 101:2008, 7.9.4): a run too short to resolve δ cannot judge the first-order result.
  double lowSpread = 0;
  double highSpread = 0;
  constexpr std::size_t kSubRuns = 10;
  const std::size_t part = values.size() / kSubRuns;
  const bool subRuns = part >= 2;
  if (subRuns) {
    std::vector<double> lows;
    std::vector<double> highs;
    for (std::size_t s = 0; s < kSubRuns; ++s) {
      std::vector<double> sub(values.begin() + static_cast<std::ptrdiff_t>(s * part),
                              values.begin() + static_cast<std::ptrdiff_t>((s + 1) * part));
      std::sort(sub.begin(), sub.end());
      const TInterval interval = ShortestCoverageInterval(sub, options.CoverageProbability);
      lows.push_back(interval.Low);
      highs.push_back(interval.High);
    }
    lowSpread = SampleDeviation(lows) / std::sqrt(static_cast<double>(kSubRuns));
    highSpread = SampleDeviation(highs) / std::sqrt(static_cast<double>(kSubRuns));
  }

  std::sort(values.begin(), values.end());
  const TInterval interval = ShortestCoverageInterval(values, options.CoverageProbability);
  result.Low = interval.Low;
  result.High = interval.High;
  result.DLow = std::fabs(result.GumLow - result.Low);
  result.DHigh = std::fabs(result.GumHigh - result.High);
  result.LowSpread = lowSpread;
  result.HighSpread = highSpread;
  const double figures[] = {result.Mean,      result.Sd,         result.Low,      result.High,
                            result.GumLow,    result.GumHigh,    result.DLow,     result.DHigh,
                            result.LowSpread, result.HighSpread, result.Tolerance};
  const bool finite = std::all_of(std::begin(figures), std::end(figures),
                                  [](double v) { return std::isfinite(v); });
  const double delta = result.Tolerance;
  if (result.Failed > 0) {
    // Draws without a value: the first-order result describes a distribution that the model
    // does not have.
    result.Verdict = TMonteCarloVerdict::mvDisagrees;
  } else if (!finite || !(delta > 0) || !subRuns || !(2 * lowSpread <= delta) ||
             !(2 * highSpread <= delta)) {
    result.Verdict = TMonteCarloVerdict::mvCannotJudge;
  } else {
    result.Verdict = result.DLow <= delta && result.DHigh <= delta
                         ? TMonteCarloVerdict::mvAgrees
                         : TMonteCarloVerdict::mvDisagrees;
  }
  result.Agrees = result.Verdict == TMonteCarloVerdict::mvAgrees;
  return result;
}

}  // namespace humix::uncertainty
