// The saturation of a gas sample: the effective saturation vapour pressure f(p, T) e_s(T) over
// water or ice, with the perturbations of an uncertainty budget.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "reference/enhancement.h"
#include "reference/model.h"
#include "reference/saturation.h"
#include "reference/validity.h"

namespace humix::reference {

// t held in [lowK, highK] (lowK < highK), a NaN at lowK: what std::fmin(std::fmax(t, lowK),
// highK) gives, without the two library calls that they are at -O2 (every evaluation of the
// searches asks).
inline double HeldInFitRange(double t, double lowK, double highK) {
  if (!(t >= lowK)) return lowK;
  return t > highK ? highK : t;
}

// f(p, t) e_s(t) (1 + SaturationRel) (1 + EnhancementRel), Pa: the partial pressure of water
// vapour in the carrier gas at saturation over water or ice, at temperature t (K) and total
// pressure p (Pa).
template <class T>
T EffectiveSaturation(const TModel& model, const TModelDeltas<T>& deltas, bool overIce, const T& t,
                      const T& p) {
  auto saturation = [&](const T& at) {
    return overIce ? SaturationIce(model.Formulation, at) : SaturationWater(model.Formulation, at);
  };
  const T es = saturation(t);
  double lowK = 0, highK = 0;
  EnhancementFitRange(model.Enhancement, overIce, Value(t), lowK, highK);
  const double held = HeldInFitRange(Value(t), lowK, highK);
  const T f = held == Value(t)
                  ? EnhancementFactor(model.Enhancement, overIce, t, p, es)
                  : EnhancementFactor(model.Enhancement, overIce, T(held), p, saturation(T(held)));
  return f * es * (1.0 + deltas.SaturationRel) * (1.0 + deltas.EnhancementRel);
}

// ln of EffectiveSaturation without its perturbation factors (ln(f e_s) / Pa): the residual of
// the dew and frost points' search. The same terms as EffectiveSaturation, but ln e_s straight
// from its formula and ln f from the enhancement factor's own form.
template <class T>
T LnEnhancedSaturation(const TModel& model, bool overIce, const T& t, const T& p) {
  using std::exp;
  using std::log;
  auto lnSaturation = [&](const T& at) {
    return overIce ? LnSaturationIce(model.Formulation, at)
                   : LnSaturationWater(model.Formulation, at);
  };
  const T lnEs = lnSaturation(t);
  if (model.Enhancement == TEnhancement::reNone) return lnEs;
  double lowK = 0, highK = 0;
  EnhancementFitRange(model.Enhancement, overIce, Value(t), lowK, highK);
  const double held = HeldInFitRange(Value(t), lowK, highK);
  if (held == Value(t))
    return lnEs + LnEnhancementFactor(model.Enhancement, overIce, t, p, exp(lnEs));
  const T heldT(held);
  return lnEs + LnEnhancementFactor(model.Enhancement, overIce, heldT, p, exp(lnSaturation(heldT)));
}

// Sets the outside-validity warning when the saturation formula or the enhancement factor is
// used at (t, p) outside its published range, and where the total pressure p is not above the
// saturation pressure at t: no saturated gas exists there (the relative humidity is still
// e' / e_s, with f taken to 1, but it is no longer a fraction of anything attainable).
inline void CheckValidity(const TModel& model, bool overIce, double t, double p,
                          std::uint8_t& warnings) {
  const TRange range = overIce ? IceValidity(model.Formulation) : WaterValidity(model.Formulation);
  bool valid = range.ContainsToRounding(t) && EnhancementValid(model.Enhancement, overIce, t, p);
  if (valid) {
    // Uncounted by SaturationEvaluations: a check, not a step of a search.
    const double lnEs = overIce ? saturation::LnSaturationIceByFormulation(model.Formulation, t)
                                : saturation::LnSaturationWaterByFormulation(model.Formulation, t);
    valid = std::log(p) > lnEs && !(model.Enhancement == TEnhancement::reWmo &&
                                    EnhancementTakenToOne(model.Enhancement, p, 0.0));
  }
  if (!valid) warnings |= static_cast<std::uint8_t>(TWarning::rwOutsideValidity);
}

// Throws unless t lies in the formula's domain; what names the temperature.
inline void CheckDomain(const TModel& model, bool overIce, double t, const char* what) {
  const TRange domain = overIce ? IceDomain(model.Formulation) : WaterDomain(model.Formulation);
  if (!domain.Contains(t)) {
    throw TReferenceError(std::string(what) + " outside the formulation's domain");
  }
}

}  // namespace humix::reference
