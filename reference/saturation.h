// Saturation vapour pressure of water over a plane surface of liquid water and of ice, by seven
// published formulations. Every function takes the temperature in K (ITS-90, 0 °C = 273.15 K);
// the formulas in namespace saturation give the natural logarithm of the pressure in Pa, and
// SaturationWater and SaturationIce the pressure itself. Each comment names the source and its
// range of validity.
// Outside the range a formula is still evaluated (the model warns); reference/validity.h holds
// the ranges and the wider domain over which each formula is finite and increasing.
//
// The formulas are templates over the number type so that autodiff's fvar carries derivatives.
#pragma once

#include <cmath>
#include <cstdint>

#include "reference/model.h"
#include "reference/number.h"

namespace humix::reference {

// Counts evaluations of the saturation pressure by the dispatchers below in this thread, for the
// benchmark of the inverses. An fvar evaluation (value and derivative together) counts once.
std::uint64_t& SaturationEvaluations();

namespace saturation {

// --- iapws --------------------------------------------------------------------------------
// Over water: W. Wagner and A. Pruss, "International equations for the saturation properties of
// ordinary water substance. Revised according to the International Temperature Scale of 1990",
// J. Phys. Chem. Ref. Data 22 (1993) 783, eq. (1) (IAPWS Supplementary Release SR1-86(1992)).
// Valid from the triple point 273.16 K to the critical point 647.096 K.
template <class T>
T LnIapwsWater(const T& t) {
  using std::exp;
  using std::sqrt;
  constexpr double kTc = 647.096;  // critical temperature, K
  constexpr double a1 = -7.85951783, a2 = 1.84408259, a3 = -11.7866497, a4 = 22.6807411,
                   a5 = -15.9618719, a6 = 1.80122502;
  const T tau = 1.0 - t / kTc;
  const T tau2 = tau * tau;
  const T tau3 = tau2 * tau;
  const T root = sqrt(tau);
  const T sum = a1 * tau + a2 * tau * root + a3 * tau3 + a4 * tau3 * root + a5 * tau2 * tau2 +
                a6 * tau3 * tau3 * tau * root;
  constexpr double kLnPc = 16.90945787901522;  // ln of the critical pressure 22.064 MPa, in Pa
  return kLnPc + kTc / t * sum;
}

// Over ice Ih: IAPWS R14-08(2011), "Revised Release on the Pressure along the Melting and
// Sublimation Curves of Ordinary Water Substance", eq. (6); valid from 50 K to 273.16 K.
template <class T>
T LnIapwsIce(const T& t) {
  using std::exp;
  using std::log;
  constexpr double kTt = 273.16;  // triple-point temperature, K
  constexpr double a1 = -0.212144006e2, a2 = 0.273203819e2, a3 = -0.610598130e1;
  constexpr double b1 = 0.333333333e-2, b2 = 0.120666667e1, b3 = 0.170333333e1;
  const T theta = t / kTt;
  const T lnTheta = log(theta);
  const T sum = a1 * exp(b1 * lnTheta) + a2 * exp(b2 * lnTheta) + a3 * exp(b3 * lnTheta);
  constexpr double kLnPt = 6.416171667880966;  // ln of the triple-point pressure 611.657 Pa
  return kLnPt + sum / theta;
}

// --- hardy --------------------------------------------------------------------------------
// B. Hardy, "ITS-90 formulations for vapor pressure, frostpoint temperature, dewpoint
// temperature, and enhancement factors in the range -100 to +100 C", Proceedings of the Third
// International Symposium on Humidity and Moisture, London, 1998, 214-222.
// Over water, eq. (2): ln e_w = sum g_i T^(i-2), i = 0..6, + g7 ln T; valid -100 to +100 °C.
template <class T>
T LnHardyWater(const T& t) {
  using std::exp;
  using std::log;
  constexpr double g0 = -2.8365744e3, g1 = -6.028076559e3, g2 = 1.954263612e1, g3 = -2.737830188e-2,
                   g4 = 1.6261698e-5, g5 = 7.0229056e-10, g6 = -1.8680009e-13, g7 = 2.7150305;
  const T inv = 1.0 / t;
  const T poly = (g0 * inv + g1) * inv + g2 + t * (g3 + t * (g4 + t * (g5 + t * g6)));
  return poly + g7 * log(t);
}

// Over ice, eq. (4): ln e_i = sum k_i T^(i-1), i = 0..4, + k5 ln T; valid -100 to +0.01 °C.
template <class T>
T LnHardyIce(const T& t) {
  using std::exp;
  using std::log;
  constexpr double k0 = -5.8666426e3, k1 = 2.232870244e1, k2 = 1.39387003e-2, k3 = -3.4262402e-5,
                   k4 = 2.7040955e-8, k5 = 6.7063522e-1;
  const T poly = k0 / t + k1 + t * (k2 + t * (k3 + t * k4));
  return poly + k5 * log(t);
}

// --- hyland-wexler -------------------------------------------------------------------------
// R. W. Hyland and A. Wexler, "Formulations for the thermodynamic properties of the saturated
// phases of H2O from 173.15 K to 473.15 K", ASHRAE Transactions 89(2A) (1983) 500-519, as given
// in the ASHRAE Handbook - Fundamentals (2009), Chapter 1, eqs. (5) and (6).
// Over water, eq. (6): valid 0 to 200 °C.
template <class T>
T LnHylandWexlerWater(const T& t) {
  using std::exp;
  using std::log;
  constexpr double c8 = -5.8002206e3, c9 = 1.3914993, c10 = -4.8640239e-2, c11 = 4.1764768e-5,
                   c12 = -1.4452093e-8, c13 = 6.5459673;
  const T poly = c8 / t + c9 + t * (c10 + t * (c11 + t * c12));
  return poly + c13 * log(t);
}

// Over ice, eq. (5): valid -100 to 0 °C.
template <class T>
T LnHylandWexlerIce(const T& t) {
  using std::exp;
  using std::log;
  constexpr double c1 = -5.6745359e3, c2 = 6.3925247, c3 = -9.677843e-3, c4 = 6.2215701e-7,
                   c5 = 2.0747825e-9, c6 = -9.484024e-13, c7 = 4.1635019;
  const T poly = c1 / t + c2 + t * (c3 + t * (c4 + t * (c5 + t * c6)));
  return poly + c7 * log(t);
}

// --- sonntag -------------------------------------------------------------------------------
// D. Sonntag, "Important new values of the physical constants of 1986, vapour pressure
// formulations based on the ITS-90, and psychrometer formulae", Z. Meteorol. 40 (1990) 340-344.
// Over water: ln(e_w/Pa) = -6096.9385/T + 21.2409642 - 2.711193e-2 T + 1.673952e-5 T^2
// + 2.433502 ln T; valid -100 to +100 °C.
template <class T>
T LnSonntagWater(const T& t) {
  using std::exp;
  using std::log;
  const T poly = -6096.9385 / t + 21.2409642 + t * (-2.711193e-2 + t * 1.673952e-5);
  return poly + 2.433502 * log(t);
}

// Over ice: ln(e_i/Pa) = -6024.5282/T + 29.32707 + 1.0613868e-2 T - 1.3198825e-5 T^2
// - 0.49382577 ln T; valid -100 to +0.01 °C.
template <class T>
T LnSonntagIce(const T& t) {
  using std::exp;
  using std::log;
  const T poly = -6024.5282 / t + 29.32707 + t * (1.0613868e-2 + t * -1.3198825e-5);
  return poly - 0.49382577 * log(t);
}

// --- murphy-koop ---------------------------------------------------------------------------
// D. M. Murphy and T. Koop, "Review of the vapour pressures of ice and supercooled water for
// atmospheric applications", Q. J. R. Meteorol. Soc. 131 (2005) 1539-1565.
// Over liquid and supercooled water, eq. (10): valid 123 K to 332 K.
template <class T>
T LnMurphyKoopWater(const T& t) {
  using std::exp;
  using std::log;
  using std::tanh;
  const T lnT = log(t);
  const T lnP = 54.842763 - 6763.22 / t - 4.210 * lnT + 0.000367 * t +
                tanh(0.0415 * (t - 218.8)) * (53.878 - 1331.22 / t - 9.44523 * lnT + 0.014025 * t);
  return lnP;
}

// Over hexagonal ice, eq. (7): valid above 110 K (to the triple point).
template <class T>
T LnMurphyKoopIce(const T& t) {
  using std::exp;
  using std::log;
  return 9.550426 - 5723.265 / t + 3.53068 * log(t) - 0.00728332 * t;
}

// --- goff-gratch ---------------------------------------------------------------------------
// J. A. Goff and S. Gratch, "Low-pressure properties of water from -160 to 212 F", Trans. Am.
// Soc. Heat. Vent. Eng. 52 (1946) 95-122, in the form that the Smithsonian Meteorological Tables
// (R. J. List, 6th revised edition, 1951, p. 350; Tables 94 and 96) publish and tabulate, and
// that WMO's Technical Regulations took over: over water the steam point T_s = 373.16 K with
// e_ws = 1013.246 hPa, over ice the ice point T_0 = 273.16 K with e_i0 = 6.1071 hPa.
// Those absolute temperatures are of the scale of 1946, on which 0 °C was 273.16 K: the tables
// give e_w(0 °C) = 6.1078 hPa and e_i(0 °C) = 6.1071 hPa. The formulas are therefore evaluated
// at T_GG = t(°C) + 273.16 K, that is the ITS-90 temperature plus 0.01 K (kGoffGratchShiftK).
// Reading T_GG as the ITS-90 kelvin instead would move the whole table by 0.01 K (7e-4 in e
// near 0 °C) and, mixed with the water form's 373.15 K / 1013.25 hPa, puts the ice curve above
// the water curve between -0.095 and 0 °C.
inline constexpr double kGoffGratchShiftK = 0.01;  // K: t(°C) + 273.16 = T(ITS-90) + 0.01 K

// Over water: valid -50 to +102 °C (the range over water of the same tables).
template <class T>
T LnGoffGratchWater(const T& t) {
  constexpr double kTs = 373.16;  // steam-point temperature on the 1946 scale, K
  const T tg = t + kGoffGratchShiftK;
  const T ratio = kTs / tg;
  const T log10E = -7.90298 * (ratio - 1.0) + 5.02808 * Log10(ratio) -
                   1.3816e-7 * (Pow10(11.344 * (1.0 - tg / kTs)) - 1.0) +
                   8.1328e-3 * (Pow10(-3.49149 * (ratio - 1.0)) - 1.0);
  // ln of the saturation pressure at the steam point, 1013.246 hPa, in Pa
  constexpr double kLnEsPa = 11.52608450379565;
  return kLnEsPa + log10E * 2.302585092994045684;
}

// Over ice: valid -100 to 0 °C (the range over ice of the same tables).
template <class T>
T LnGoffGratchIce(const T& t) {
  constexpr double kT0 = 273.16;  // ice-point temperature on the 1946 scale, K
  const T tg = t + kGoffGratchShiftK;
  const T ratio = kT0 / tg;
  const T log10E = -9.09718 * (ratio - 1.0) - 3.56654 * Log10(ratio) + 0.876793 * (1.0 - tg / kT0);
  // ln of the saturation pressure over ice at the ice point, 6.1071 hPa, in Pa
  constexpr double kLnE0Pa = 6.414622214747064;
  return kLnE0Pa + log10E * 2.302585092994045684;
}

// --- magnus --------------------------------------------------------------------------------
// The Magnus form of the WMO Guide to Instruments and Methods of Observation (WMO-No. 8, 2018
// edition, Volume I, Chapter 4, Annex 4.B), with t in °C:
// over water e_w = 6.112 hPa exp(17.62 t / (243.12 + t)), valid -45 to +60 °C;
template <class T>
T LnMagnusWater(const T& t) {
  using std::exp;
  const T celsius = t - 273.15;
  constexpr double kLn611_2 = 6.415424237852311;  // ln of 6.112 hPa, in Pa
  return kLn611_2 + 17.62 * celsius / (243.12 + celsius);
}

// over ice e_i = 6.112 hPa exp(22.46 t / (272.62 + t)), valid -65 to +0.01 °C.
template <class T>
T LnMagnusIce(const T& t) {
  using std::exp;
  const T celsius = t - 273.15;
  constexpr double kLn611_2 = 6.415424237852311;  // ln of 6.112 hPa, in Pa
  return kLn611_2 + 22.46 * celsius / (272.62 + celsius);
}

// The formulation's own formula over water, ln(e_w / Pa).
template <class T>
T LnSaturationWaterByFormulation(TFormulation formulation, const T& t) {
  switch (formulation) {
    case TFormulation::rfIapws:
      return saturation::LnIapwsWater(t);
    case TFormulation::rfHardy:
      return saturation::LnHardyWater(t);
    case TFormulation::rfHylandWexler:
      return saturation::LnHylandWexlerWater(t);
    case TFormulation::rfSonntag:
      return saturation::LnSonntagWater(t);
    case TFormulation::rfMurphyKoop:
      return saturation::LnMurphyKoopWater(t);
    case TFormulation::rfGoffGratch:
      return saturation::LnGoffGratchWater(t);
    case TFormulation::rfMagnus:
      return saturation::LnMagnusWater(t);
  }
  throw TReferenceError("unknown saturation formulation");
}

}  // namespace saturation

// The natural logarithm of the saturation pressure over water (ln(e_w / Pa)) by the chosen
// formulation; temperature in K. Each formula is written in this form (its own, or its
// logarithm), so that an inverse can solve in ln e without an exp and a log that cancel.
template <class T>
T LnSaturationWater(TFormulation formulation, const T& t) {
  ++SaturationEvaluations();
  return OfOneVariable(t, [formulation](const auto& at) {
    return saturation::LnSaturationWaterByFormulation(formulation, at);
  });
}

namespace saturation {

// The formulation's own formula over ice, ln(e_i / Pa).
template <class T>
T LnSaturationIceByFormulation(TFormulation formulation, const T& t) {
  switch (formulation) {
    case TFormulation::rfIapws:
      return saturation::LnIapwsIce(t);
    case TFormulation::rfHardy:
      return saturation::LnHardyIce(t);
    case TFormulation::rfHylandWexler:
      return saturation::LnHylandWexlerIce(t);
    case TFormulation::rfSonntag:
      return saturation::LnSonntagIce(t);
    case TFormulation::rfMurphyKoop:
      return saturation::LnMurphyKoopIce(t);
    case TFormulation::rfGoffGratch:
      return saturation::LnGoffGratchIce(t);
    case TFormulation::rfMagnus:
      return saturation::LnMagnusIce(t);
  }
  throw TReferenceError("unknown saturation formulation");
}

}  // namespace saturation

// The same over ice: ln(e_i / Pa).
template <class T>
T LnSaturationIce(TFormulation formulation, const T& t) {
  ++SaturationEvaluations();
  return OfOneVariable(t, [formulation](const auto& at) {
    return saturation::LnSaturationIceByFormulation(formulation, at);
  });
}

// Saturation pressure over water by the chosen formulation, Pa; temperature in K.
template <class T>
T SaturationWater(TFormulation formulation, const T& t) {
  using std::exp;
  return exp(LnSaturationWater(formulation, t));
}

// Saturation pressure over ice by the chosen formulation, Pa; temperature in K.
template <class T>
T SaturationIce(TFormulation formulation, const T& t) {
  using std::exp;
  return exp(LnSaturationIce(formulation, t));
}

}  // namespace humix::reference
