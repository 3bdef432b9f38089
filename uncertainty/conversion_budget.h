// The uncertainty of one reference-model conversion: its measurement model written over the
// quantities as the user states them (the value in its measure's unit, the temperatures in the
// chosen temperature unit, each pressure in its own unit), its first-order budget and its Monte
// Carlo check.
//
// The inputs, taken as uncorrelated: the input value, both temperatures, both pressures, and two
// relative deviations with estimate 0, one of the saturation formulation (it multiplies every
// saturation pressure of the conversion by 1 + δ_s, at the input and the output state alike, so
// that its effect at both states is fully correlated, as a formulation's error is) and one of the
// enhancement factor (1 + δ_f likewise).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "reference/reference.h"
#include "uncertainty/budget.h"
#include "uncertainty/monte_carlo.h"

namespace humix::uncertainty {

// One conversion as the user states it.
struct TConversionQuantities {
  reference::TMeasure From = reference::TMeasure::rmRhWater;
  double Value = 0;  // in the unit of From (temperatures in TemperatureUnit, e' in PvUnit)
  reference::TMeasure To = reference::TMeasure::rmDewPoint;
  double TIn = 20;       // the input temperature, TemperatureUnit
  double TOut = 20;      // the output temperature, TemperatureUnit
  double PIn = 101325;   // the input pressure, PInUnit
  double POut = 101325;  // the output pressure, POutUnit
  reference::TTemperatureUnit TemperatureUnit = reference::TTemperatureUnit::tuCelsius;
  reference::TPressureUnit PInUnit{"Pa", 1.0};
  reference::TPressureUnit POutUnit{"Pa", 1.0};
  reference::TPressureUnit PvUnit{"hPa", 100.0};  // the unit of a partial pressure
  reference::TModel Model;
};

// The standard uncertainties of the stated quantities, each in the quantity's own unit; 0 (the
// default) leaves a quantity out. Formulation: include the formulation's and the enhancement
// factor's relative standard uncertainties (FormulationUncertainty, EnhancementUncertainty).
struct TConversionUncertainties {
  double Value = 0;
  double TIn = 0;
  double TOut = 0;
  double PIn = 0;
  double POut = 0;
  bool Formulation = true;
};

// The order of the budget's inputs and the names it gives them.
enum TConversionInput : std::size_t {
  ciValue,
  ciTIn,
  ciTOut,
  ciPIn,
  ciPOut,
  ciFormulation,
  ciEnhancement,
  kConversionInputCount,
};
inline constexpr std::string_view kConversionInputNames[kConversionInputCount] = {
    "value", "t-in", "t-out", "p-in", "p-out", "formulation", "enhancement"};

// The relative half-width a and standard uncertainty u = a/√3 of a formulation's saturation
// pressure over water (supercooled below 0 °C) or ice at temperature tK; the figures and their
// derivation are in formulation_uncertainty.cpp.
double FormulationHalfWidth(reference::TFormulation formulation, bool overIce, double tK);
double FormulationUncertainty(reference::TFormulation formulation, bool overIce, double tK);
// The same for an enhancement factor at (tK, pPa), over water or ice.
double EnhancementHalfWidth(reference::TEnhancement enhancement, bool overIce, double tK,
                            double pPa);
double EnhancementUncertainty(reference::TEnhancement enhancement, bool overIce, double tK,
                              double pPa);

// The budget's inputs for a conversion: estimates and standard uncertainties, in the order of
// TConversionInput (every one present, those without uncertainty with U = 0).
std::vector<TUncertainInput> ConversionInputs(const TConversionQuantities& quantities,
                                              const TConversionUncertainties& uncertainties);

// The result of the conversion at the inputs x (in the order of TConversionInput), in the unit
// of To as the user reads it. Throws reference::TReferenceError; ORs warnings into `warnings`.
template <class T>
T ConversionModel(const TConversionQuantities& q, std::span<const T> x, std::uint8_t& warnings);

// A budget with the warnings of the conversion at the estimates.
struct TConversionBudget {
  TBudget Budget;
  std::uint8_t Warnings = 0;
};

// The number type that carries every partial derivative of a conversion's budget at once.
using TConversionGradient = TGradient<kConversionInputCount>;

// The first-order budget of a conversion, from one evaluation of the model in a TGradient with a
// lane per uncertain input (four lanes when at most four are, TConversionGradient otherwise).
// Throws reference::TReferenceError when the conversion has no result at the estimates, or when
// the expanded uncertainty is not a finite number.
TConversionBudget ConversionBudget(const TConversionQuantities& quantities,
                                   const TConversionUncertainties& uncertainties, double k);

// The Monte Carlo check of a conversion's budget.
TMonteCarloResult ConversionMonteCarlo(const TConversionQuantities& quantities,
                                       const TConversionUncertainties& uncertainties,
                                       const TBudget& budget, const TMonteCarloOptions& options);

}  // namespace humix::uncertainty
