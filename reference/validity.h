// The published ranges of validity of the saturation formulations and of the enhancement
// factors, and the wider domains over which the model evaluates and inverts the formulas.
#pragma once

#include "reference/model.h"

namespace humix::reference {

// A temperature range, K, both ends included.
struct TRange {
  double LowK;
  double HighK;
  bool Contains(double k) const { return k >= LowK && k <= HighK; }
  // The same with the ends widened by kRangeRoundingK: a dew point solved to rounding at an
  // end (saturated air at exactly 0 °C, whose dew point comes out a few 1e-14 K either side)
  // is inside.
  bool ContainsToRounding(double k) const;
};

// 1 nK: far below any temperature a user states, far above the searches' rounding.
inline constexpr double kRangeRoundingK = 1e-9;

inline bool TRange::ContainsToRounding(double k) const {
  return k >= LowK - kRangeRoundingK && k <= HighK + kRangeRoundingK;
}

// The range of validity that the formulation's source states (reference/saturation.h cites
// them), over water and over ice.
TRange WaterValidity(TFormulation formulation);
TRange IceValidity(TFormulation formulation);

// The domain over which the formula is finite and strictly increasing, so that its inverse is
// unique: the dew, frost and wet-bulb searches stay inside it, and a temperature outside it is
// an error. It contains the range of validity; between the two the model warns.
TRange WaterDomain(TFormulation formulation);
TRange IceDomain(TFormulation formulation);

// 0 °C, K: saturation over ice applies strictly below it (the rh and frost-point measures, the
// automatic ice bulb).
inline constexpr double kIcePointK = 273.15;

// Hardy's enhancement factor holds to 2 MPa (Hardy 1998, section on enhancement factors).
inline constexpr double kHardyEnhancementMaxPa = 2.0e6;

// The range of validity of the enhancement factor over water or ice at pressure p: false when
// (t, p) lies outside it.
bool EnhancementValid(TEnhancement enhancement, bool overIce, double temperatureK,
                      double pressurePa);

}  // namespace humix::reference
