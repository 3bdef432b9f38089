// The enhancement factor f(p, T): the ratio of the saturation mole fraction of water vapour in
// a carrier gas at total pressure p to that of pure water vapour, e_s(T) / p.
#pragma once

#include <cmath>

#include "reference/model.h"
#include "reference/number.h"

namespace humix::reference {

namespace enhancement {

// Coefficients of Greenspan's form (L. Greenspan, "Functional equations for the enhancement
// factors for CO2-free moist air", J. Res. Natl. Bur. Stand. 80A (1976) 41-44),
//   f = exp[alpha (1 - e_s/p) + beta (p/e_s - 1)],
//   alpha = sum A_i T^i, ln beta = sum B_i T^i, i = 0..3, T in K,
// with the ITS-90 coefficients of Hardy 1998, Table 2 (to 2 MPa).
struct TGreenspanCoefficients {
  double A[4];
  double B[4];
};
// Over water, -50 to 0 °C.
inline constexpr TGreenspanCoefficients kHardyWaterBelowZero = {
    {-5.5898101e-2, 6.7140389e-4, -2.7492721e-6, 3.8268958e-9},
    {-8.1985393e1, 5.8230823e-1, -1.6340527e-3, 1.6725084e-6}};
// Over water, 0 to 100 °C.
inline constexpr TGreenspanCoefficients kHardyWaterAboveZero = {
    {-1.6302041e-1, 1.8071570e-3, -6.7703064e-6, 8.5813609e-9},
    {-5.9890467e1, 3.4378043e-1, -7.7326396e-4, 6.3405286e-7}};
// Over ice, -100 to 0 °C.
inline constexpr TGreenspanCoefficients kHardyIce = {
    {-6.0190570e-2, 7.3984060e-4, -3.0897838e-6, 4.3669918e-9},
    {-9.4868712e1, 7.2392075e-1, -2.1963437e-3, 2.4668279e-6}};

// ln f of Greenspan's form with the given coefficients; t in K, p and es in Pa.
template <class T>
T LnGreenspan(const TGreenspanCoefficients& k, const T& t, const T& p, const T& es) {
  using std::exp;
  const T alpha = OfOneVariable(
      t, [&k](const auto& at) { return k.A[0] + at * (k.A[1] + at * (k.A[2] + at * k.A[3])); });
  const T beta = OfOneVariable(t, [&k](const auto& at) {
    using std::exp;
    return exp(k.B[0] + at * (k.B[1] + at * (k.B[2] + at * k.B[3])));
  });
  return alpha * (1.0 - es / p) + beta * (p / es - 1.0);
}

// Greenspan's form itself.
template <class T>
T Greenspan(const TGreenspanCoefficients& k, const T& t, const T& p, const T& es) {
  using std::exp;
  return exp(LnGreenspan(k, t, p, es));
}

// WMO-No. 8 (2018 edition), Volume I, Chapter 4, Annex 4.B:
// f(p) = 1.0016 + 3.15e-6 p - 0.074 / p with p in hPa, over water and over ice alike.
template <class T>
T Wmo(const T& p) {
  const T hPa = p / 100.0;
  return 1.0016 + 3.15e-6 * hPa - 0.074 / hPa;
}

}  // namespace enhancement

// The temperature range (K) over which the enhancement factor was fitted; outside it the model
// holds f at the nearest end of the range (extrapolated, Greenspan's cubic in ln beta soon makes
// f absurd, 1e150 at 550 K) and warns.
inline void EnhancementFitRange(TEnhancement kind, bool overIce, double t, double& lowK,
                                double& highK) {
  lowK = 0;
  highK = 1e300;
  if (kind != TEnhancement::reHardy) return;
  if (overIce) {
    lowK = 173.15;
    highK = 273.15;
  } else if (t < 273.15) {
    lowK = 223.15;
    highK = 273.15;
  } else {
    lowK = 273.15;
    highK = 373.15;
  }
}

// Hardy's coefficients for the phase and the temperature t (K).
inline const enhancement::TGreenspanCoefficients& HardyCoefficients(bool overIce, double t) {
  if (overIce) return enhancement::kHardyIce;
  return t < 273.15 ? enhancement::kHardyWaterBelowZero : enhancement::kHardyWaterAboveZero;
}

// The enhancement factor over water or ice at temperature t (K) and total pressure p (Pa);
// es is the saturation pressure (Pa) of pure water vapour over the same phase at t, inside the
// fit range (EnhancementFitRange).
template <class T>
T EnhancementFactor(TEnhancement kind, bool overIce, const T& t, const T& p, const T& es) {
  switch (kind) {
    case TEnhancement::reNone:
      return T(1.0);
    case TEnhancement::reWmo:
      return enhancement::Wmo(p);
    case TEnhancement::reHardy:
      return enhancement::Greenspan(HardyCoefficients(overIce, Value(t)), t, p, es);
  }
  throw TReferenceError("unknown enhancement factor");
}

// ln f, as EnhancementFactor takes its arguments: Greenspan's exponent without its exp.
template <class T>
T LnEnhancementFactor(TEnhancement kind, bool overIce, const T& t, const T& p, const T& es) {
  using std::log;
  switch (kind) {
    case TEnhancement::reNone:
      return T(0.0);
    case TEnhancement::reWmo:
      return log(enhancement::Wmo(p));
    case TEnhancement::reHardy:
      return enhancement::LnGreenspan(HardyCoefficients(overIce, Value(t)), t, p, es);
  }
  throw TReferenceError("unknown enhancement factor");
}

}  // namespace humix::reference
