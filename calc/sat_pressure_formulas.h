// The saturation-pressure formulas and the choice between them, defined inline: SatPressure is
// made of them, and the searches inline them into their steps, where a call would pass each
// midpoint's temperature through memory (an 80-bit store and load on the path of every step).
// The same operations in the same order wherever they are inlined.
#pragma once

#include <cstdint>

#include "calc/calc_state.h"
#include "calc/constants.h"
#include "calc/extended.h"

namespace humix::calc::formulas {

// Coefficients of the WMO-adopted form exp(a/T + b + c·T + d·T² + f·ln T), exponent in ln(Pa).
struct TWmoCoefficients {
  long double A;  // multiplies 1/T, K
  long double B;  // constant
  long double C;  // multiplies T, 1/K
  long double D;  // multiplies T², 1/K²
  long double F;  // multiplies ln T
};

constexpr TWmoCoefficients kWmoWater = {-6094.4692L, 21.1249952L, -0.027245552L, 1.6853396e-5L,
                                        2.4575506L};
constexpr TWmoCoefficients kWmoIce = {-5504.4088L, -3.5704628L, -0.017337458L, 6.5204209e-6L,
                                      6.1295027L};

// Pa per mbar.
constexpr long double kPaPerMbar = 100.0L;

// The exponent is summed as f·ln T + (((a/T + b) + c·T) + d·T·T); the division by 100 turns Pa
// into mbar and comes last.
// Inlined into each formula, so that the coefficients are compile-time constants there.
[[gnu::always_inline]] inline TExtended SatPressWmo(const TWmoCoefficients& k, TExtended t) {
  // ln T first: the logarithm then runs while the polynomial's division is still under way.
  const TExtended logTerm = k.F * Ln(t);
  const TExtended polynomial = ((k.A / t + k.B) + k.C * t) + k.D * t * t;
  return Exp(logTerm + polynomial) / kPaPerMbar;
}

// Goff-Gratch over water: steam-point temperature, K, and pressure, mbar (the standard
// atmosphere, 1013.246).
constexpr long double kSteamPointK = 373.16L;
constexpr long double kSteamPointMbar = kStandardAtmosphereMbar;

// Goff-Gratch over ice: ice-point temperature, K, and pressure, mbar (6.112, not 6.1071).
constexpr long double kIcePointMbar = 6.112L;

// Goff-Gratch over water and over ice.
[[gnu::always_inline]] inline TExtended GoffGratchWater(TExtended tempK) {
  const TExtended ts = kSteamPointK;
  const TExtended l = Log10(ts / tempK);
  const TExtended s1 = 5.02808L * l + (-7.90298L) * (ts / tempK - 1.0L);
  const TExtended s2 = s1 + (-1.3816e-7L) * (Pow10(11.344L * (1.0L - tempK / ts)) - 1.0L);
  const TExtended s3 = s2 + 8.1328e-3L * (Pow10(-3.49149L * (ts / tempK - 1.0L)) - 1.0L);
  return Pow10(s3) * kSteamPointMbar;
}

[[gnu::always_inline]] inline TExtended GoffGratchIce(TExtended tempK) {
  const TExtended t0 = kCelsiusToKelvin;
  const TExtended l = Log10(t0 / tempK);
  const TExtended s =
      (-3.56654L) * l + (-9.09718L) * (t0 / tempK - 1.0L) + 0.876793L * (1.0L - tempK / t0);
  return Pow10(s) * kIcePointMbar;
}

// SatPressure (see sat_pressure.h), inlined where it is called.
[[gnu::always_inline]] inline TExtended SatPressureInline(TFormulaChoice formula,
                                                          std::uint8_t waterOnly, TExtended tempK) {
  const bool overIce = tempK < kCelsiusToKelvin && waterOnly == 0;
  switch (formula) {
    case kFormulaWmo:
      return overIce ? SatPressWmo(kWmoIce, tempK) : SatPressWmo(kWmoWater, tempK);
    case kFormulaGoffGratch:
      return overIce ? GoffGratchIce(tempK) : GoffGratchWater(tempK);
    default:
      return 0.0L;  // no formula selected
  }
}

}  // namespace humix::calc::formulas
