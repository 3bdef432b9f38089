#include "uncertainty/conversion_budget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>

namespace humix::uncertainty {
namespace {

using reference::TMeasure;
using reference::TTemperatureUnit;

// The lanes of the budget's pass when few inputs are uncertain.
constexpr std::size_t kCompactLanes = 4;

}  // namespace

template <class T>
T ConversionModel(const TConversionQuantities& q, std::span<const T> x, std::uint8_t& warnings) {
  const reference::TStateT<T> in{ToKelvin(x[ciTIn], q.TemperatureUnit),
                                 x[ciPIn] * q.PInUnit.Pascals};
  const reference::TStateT<T> out{ToKelvin(x[ciTOut], q.TemperatureUnit),
                                  x[ciPOut] * q.POutUnit.Pascals};
  const reference::TModelDeltas<T> deltas{x[ciFormulation], x[ciEnhancement]};
  const T result = reference::ConvertValue(
      q.From, reference::MeasureToSi(q.From, x[ciValue], q.TemperatureUnit, q.PvUnit), in, q.To,
      out, q.Model, deltas, warnings);
  return reference::MeasureFromSi(q.To, result, q.TemperatureUnit, q.PvUnit);
}

template double ConversionModel<double>(const TConversionQuantities&, std::span<const double>,
                                        std::uint8_t&);
template TDual ConversionModel<TDual>(const TConversionQuantities&, std::span<const TDual>,
                                      std::uint8_t&);
template TConversionGradient ConversionModel<TConversionGradient>(
    const TConversionQuantities&, std::span<const TConversionGradient>, std::uint8_t&);

namespace {

// The budget from one evaluation of the model in TGradient<N>: a lane for each of value, t-in,
// t-out, p-in and p-out with an uncertainty, and one lane for the formulation's and the
// enhancement factor's deviations together. The model applies them only as the product
// (1 + δ_s)(1 + δ_f) (reference::EffectiveSaturation), so at δ_s = δ_f = 0 their coefficients
// are one and the same; the tests hold each against finite differences and Boost's autodiff.
template <std::size_t N>
TBudget OnePassBudget(const TConversionQuantities& q, std::span<const TUncertainInput> inputs,
                      double k, std::uint8_t& warnings) {
  std::array<TGradient<N>, kConversionInputCount> x;
  std::array<std::size_t, kConversionInputCount> lane{};
  std::size_t lanes = 0;
  for (std::size_t i = 0; i < kConversionInputCount; ++i) {
    const bool deviation = i == ciFormulation || i == ciEnhancement;
    const bool active =
        deviation ? inputs[ciFormulation].U > 0 || inputs[ciEnhancement].U > 0 : inputs[i].U > 0;
    if (!active || i == ciEnhancement) {
      x[i] = TGradient<N>(inputs[i].Estimate);
      lane[i] = lane[ciFormulation];
      continue;
    }
    lane[i] = lanes;
    x[i] = TGradient<N>::Variable(inputs[i].Estimate, lanes++);
  }
  const TGradient<N> y =
      ConversionModel<TGradient<N>>(q, std::span<const TGradient<N>>(x.data(), x.size()), warnings);
  return CombineBudget(
      y.Value(), [&](std::size_t i) { return y.Partial(lane[i]); }, inputs, k);
}

}  // namespace

std::vector<TUncertainInput> ConversionInputs(const TConversionQuantities& q,
                                              const TConversionUncertainties& u) {
  // One relative deviation each for the formulation and the enhancement factor, acting at both
  // states; its standard uncertainty is the larger of the two states' figures, each over ice
  // where the model takes ice there (below 0 °C).
  double formulation = 0;
  double enhancement = 0;
  if (u.Formulation) {
    const double states[2][2] = {
        {reference::ToKelvin(q.TIn, q.TemperatureUnit), reference::ToPascals(q.PIn, q.PInUnit)},
        {reference::ToKelvin(q.TOut, q.TemperatureUnit), reference::ToPascals(q.POut, q.POutUnit)}};
    // The second state is the first again in a conversion at one state: its figures are the same.
    const bool oneState = states[0][0] == states[1][0] && states[0][1] == states[1][1];
    for (const auto& [tK, pPa] : std::span(states, oneState ? 1 : 2)) {
      const bool ice = tK < reference::kIcePointK;
      formulation = std::max(formulation, FormulationUncertainty(q.Model.Formulation, ice, tK));
      formulation = std::max(formulation, FormulationUncertainty(q.Model.Formulation, false, tK));
      enhancement =
          std::max(enhancement, EnhancementUncertainty(q.Model.Enhancement, ice, tK, pPa));
    }
  }
  std::vector<TUncertainInput> inputs(kConversionInputCount);
  const double estimates[kConversionInputCount] = {q.Value, q.TIn, q.TOut, q.PIn, q.POut, 0, 0};
  const double uncertainties[kConversionInputCount] = {u.Value, u.TIn,       u.TOut,     u.PIn,
                                                       u.POut,  formulation, enhancement};
  for (std::size_t i = 0; i < kConversionInputCount; ++i) {
    inputs[i] = {std::string(kConversionInputNames[i]), estimates[i], uncertainties[i]};
  }
  return inputs;
}

TConversionBudget ConversionBudget(const TConversionQuantities& q,
                                   const TConversionUncertainties& u, double k) {
  TConversionBudget result;
  const std::vector<TUncertainInput> inputs = ConversionInputs(q, u);
  std::uint8_t warnings = 0;
  // A typical budget (the value, a temperature and the two deviations on one lane) carries three
  // partials; fewer lanes make every operation of the pass cheaper.
  const auto uncertain = static_cast<std::size_t>(
      std::count_if(inputs.begin(), inputs.begin() + ciFormulation,
                    [](const TUncertainInput& input) { return input.U > 0; }));
  result.Budget = uncertain + 1 <= kCompactLanes
                      ? OnePassBudget<kCompactLanes>(q, inputs, k, warnings)
                      : OnePassBudget<kConversionInputCount - 1>(q, inputs, k, warnings);
  if (!std::isfinite(result.Budget.Value) || !std::isfinite(result.Budget.Expanded)) {
    throw reference::TReferenceError("an uncertainty too large for a first-order budget");
  }
  result.Warnings = warnings;
  return result;
}

TMonteCarloResult ConversionMonteCarlo(const TConversionQuantities& q,
                                       const TConversionUncertainties& u, const TBudget& budget,
                                       const TMonteCarloOptions& options) {
  const std::vector<TUncertainInput> inputs = ConversionInputs(q, u);
  return RunMonteCarlo(
      [&q](std::span<const double> x) {
        std::uint8_t warnings = 0;
        return ConversionModel<double>(q, x, warnings);
      },
      inputs, budget, options);
}

}  // namespace humix::uncertainty
