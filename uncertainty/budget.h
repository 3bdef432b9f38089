// The uncertainty budget of one result by the law of propagation of uncertainty, with exact
// sensitivity coefficients.
//
// Source: JCGM 100:2008 (GUM), Evaluation of measurement data — Guide to the expression of
// uncertainty in measurement, clause 5.1.2, eq. (10): for uncorrelated input quantities
// u_c²(y) = Σ (∂f/∂x_i)² u²(x_i); clause 6.2.1: the expanded uncertainty U = k·u_c(y).
// The partial derivatives are taken by forward-mode automatic differentiation, so they are exact
// to rounding: no step size, no truncation error. Two forms: Boost.Math's autodiff, one pass per
// input with a non-zero uncertainty, and TGradient (uncertainty/gradient.h), every partial in
// one pass; the conversions use the second, and the tests hold the two equal.
#pragma once

#include <array>
#include <boost/math/differentiation/autodiff.hpp>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "uncertainty/gradient.h"

namespace humix::uncertainty {

// A first-order forward-mode dual number: a value and its derivative with respect to one input.
using TDual = boost::math::differentiation::autodiff_v1::detail::fvar<double, 1>;

// The distribution that an input's standard uncertainty came from, which a Monte Carlo run draws
// it from (JCGM 101:2008, 6.4): a Gaussian for an estimate known by its standard uncertainty
// alone (6.4.7), a rectangular one for a Type B half-width a, u = a/√3 (6.4.2).
enum class TDistribution : std::uint8_t { tdNormal, tdRectangular };

// No input: an input's CorrelatedWith when it is correlated with none.
inline constexpr std::size_t kUncorrelated = static_cast<std::size_t>(-1);

// One input quantity of a measurement model.
struct TUncertainInput {
  std::string Name;  // how the budget names it, e.g. "t-in"
  double Estimate;   // its best estimate, in its own unit
  double U;          // its standard uncertainty, in the same unit; 0 leaves it out of the budget
  TDistribution Distribution = TDistribution::tdNormal;
  // The one earlier input (its index) that this one is correlated with, and the correlation
  // coefficient r, -1 <= r <= 1 (JCGM 100:2008, 5.2.2); kUncorrelated for none.
  std::size_t CorrelatedWith = kUncorrelated;
  double Correlation = 0;
};

// One line of a budget: what one input contributes to the result's uncertainty.
struct TBudgetLine {
  std::string Name;
  double U;             // u(x_i), the input's unit
  double C;             // c_i = ∂y/∂x_i, the result's unit per the input's unit
  double Contribution;  // c_i·u(x_i), the result's unit (signed: its sign is the sign of c_i)
  // The line's part of u_c²(y): (c_i·u(x_i))² plus half of each covariance term it shares with a
  // correlated input, over u_c²(y); from 0 to 1 for an uncorrelated input, and the parts add up
  // to 1; 0 for every line when u_c = 0.
  double Share;
};

struct TBudget {
  double Value = 0;                // y = f(x_1, …, x_N) at the estimates
  double U = 0;                    // u_c(y), the combined standard uncertainty
  double K = 2;                    // the coverage factor
  double Expanded = 0;             // U = k·u_c(y)
  std::vector<TBudgetLine> Lines;  // one per input with U > 0, in the order given
};

// The estimates as numbers of type T, every one a constant except `active` (if any), which is
// the variable of differentiation.
template <class T>
std::vector<T> InputPoint(std::span<const TUncertainInput> inputs, std::size_t active) {
  std::vector<T> x;
  x.reserve(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if constexpr (std::is_same_v<T, TDual>) {
      x.push_back(i == active
                      ? boost::math::differentiation::make_fvar<double, 1>(inputs[i].Estimate)
                      : TDual(inputs[i].Estimate));
    } else {
      x.push_back(T(inputs[i].Estimate));
    }
  }
  return x;
}

// The budget from the value y and the sensitivity coefficients c_i of the inputs with U > 0
// (`coefficient(i)` gives c_i): u_c² = Σ (c_i·u(x_i))² + 2 Σ r_ij·c_i·u(x_i)·c_j·u(x_j) over the
// correlated pairs (JCGM 100:2008, eqs. (10) and (16)), U = k·u_c. The sum is taken relative to
// the largest contribution, so that contributions whose squares overflow a double still
// combine; u_c is an infinity or NaN only when a contribution is.
template <class Coefficient>
TBudget CombineBudget(double value, const Coefficient& coefficient,
                      std::span<const TUncertainInput> inputs, double k) {
  TBudget budget;
  budget.K = k;
  budget.Value = value;
  budget.Lines.reserve(inputs.size());
  constexpr std::size_t kNoLine = kUncorrelated;
  // Each input's line (kNoLine without one), for the correlated pairs.
  std::array<std::size_t, 16> lineOf;
  lineOf.fill(kNoLine);
  double largest = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!(inputs[i].U > 0)) continue;
    const double c = coefficient(i);
    const double contribution = c * inputs[i].U;
    largest = std::fmax(largest, std::fabs(contribution));
    if (i < lineOf.size()) lineOf[i] = budget.Lines.size();
    budget.Lines.push_back({inputs[i].Name, inputs[i].U, c, contribution, 0.0});
  }
  // Each line's part of Σ, relative; on the stack for the budgets of one pass (at most 16).
  std::array<double, 16> stackPart{};
  std::vector<double> heapPart(budget.Lines.size() > stackPart.size() ? budget.Lines.size() : 0);
  double* part = heapPart.empty() ? stackPart.data() : heapPart.data();
  double relative = 0;  // u_c² / largest²
  if (largest > 0) {
    for (std::size_t l = 0; l < budget.Lines.size(); ++l) {
      const double r = budget.Lines[l].Contribution / largest;
      part[l] = r * r;
    }
    for (std::size_t i = 0; i < inputs.size() && i < lineOf.size(); ++i) {
      const std::size_t j = inputs[i].CorrelatedWith;
      if (lineOf[i] == kNoLine || j >= lineOf.size() || lineOf[j] == kNoLine) continue;
      const double covariance = inputs[i].Correlation *
                                (budget.Lines[lineOf[i]].Contribution / largest) *
                                (budget.Lines[lineOf[j]].Contribution / largest);
      part[lineOf[i]] += covariance;
      part[lineOf[j]] += covariance;
    }
    for (std::size_t l = 0; l < budget.Lines.size(); ++l) relative += part[l];
    // Correlated contributions that cancel leave a rounding, which may fall below 0.
    relative = std::fmax(relative, 0.0);
  }
  budget.U = largest * std::sqrt(relative);
  budget.Expanded = k * budget.U;
  if (relative > 0) {
    for (std::size_t l = 0; l < budget.Lines.size(); ++l) {
      budget.Lines[l].Share = part[l] / relative;
    }
  }
  return budget;
}

// The budget of y = model(x) by Boost's autodiff, one pass per input with U > 0. `model` is
// callable as model(std::span<const T>) -> T for T = double and T = TDual, the inputs in the
// order of `inputs`; it may throw, and then so does this function. k is the coverage factor
// (k > 0). Inputs are taken as uncorrelated.
template <class Model>
TBudget PropagateUncertainty(const Model& model, std::span<const TUncertainInput> inputs,
                             double k) {
  const std::vector<double> point = InputPoint<double>(inputs, inputs.size());
  const double value = model(std::span<const double>(point));
  const auto coefficient = [&](std::size_t i) {
    const std::vector<TDual> x = InputPoint<TDual>(inputs, i);
    return model(std::span<const TDual>(x)).derivative(1);
  };
  return CombineBudget(value, coefficient, inputs, k);
}

// The same budget from one evaluation of the model in TGradient<N>, which carries every partial
// derivative at once: one lane for each input with U > 0, in order, so N need only be at least
// their number (std::invalid_argument otherwise, and for more than 16 inputs). `model` is callable
// as model(std::span<const TGradient<N>>) -> TGradient<N>.
template <std::size_t N, class Model>
TBudget PropagateUncertaintyInOnePass(const Model& model, std::span<const TUncertainInput> inputs,
                                      double k) {
  // On the stack: the pass is a budget's whole cost, and two allocations are a tenth of it.
  constexpr std::size_t kMostInputs = 16;
  if (inputs.size() > kMostInputs) throw std::invalid_argument("more inputs than one pass takes");
  std::array<TGradient<N>, kMostInputs> x;
  std::array<std::size_t, kMostInputs> lane{};
  std::size_t lanes = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!(inputs[i].U > 0)) {
      x[i] = TGradient<N>(inputs[i].Estimate);
      continue;
    }
    if (lanes == N) throw std::invalid_argument("more uncertain inputs than lanes");
    lane[i] = lanes;
    x[i] = TGradient<N>::Variable(inputs[i].Estimate, lanes++);
  }
  const TGradient<N> y = model(std::span<const TGradient<N>>(x.data(), inputs.size()));
  return CombineBudget(
      y.Value(), [&](std::size_t i) { return y.Partial(lane[i]); }, inputs, k);
}

}  // namespace humix::uncertainty
