#include "bench/unchecked_sat_pressure.h"

#include <math.h>

namespace humix::bench {

namespace {

constexpr long double kIcePointK = 273.16L;  // over ice strictly below it, K

// exp(a/T + b + c·T + d·T² + f·ln T), exponent in ln(Pa).
struct TWmoCoefficients {
  long double A, B, C, D, F;
};
constexpr TWmoCoefficients kWmoWater = {-6094.4692L, 21.1249952L, -0.027245552L, 1.6853396e-5L,
                                        2.4575506L};
constexpr TWmoCoefficients kWmoIce = {-5504.4088L, -3.5704628L, -0.017337458L, 6.5204209e-6L,
                                      6.1295027L};
constexpr long double kPaPerMbar = 100.0L;

[[gnu::always_inline]] inline long double Wmo(const TWmoCoefficients& k, long double t) {
  const long double logTerm = k.F * logl(t);
  const long double polynomial = ((k.A / t + k.B) + k.C * t) + k.D * t * t;
  return expl(logTerm + polynomial) / kPaPerMbar;
}

constexpr long double kSteamPointK = 373.16L;       // K
constexpr long double kSteamPointMbar = 1013.246L;  // mbar
constexpr long double kIcePointMbar = 6.112L;       // mbar

long double GoffGratchWater(long double tempK) {
  const long double ts = kSteamPointK;
  const long double l = log10l(ts / tempK);
  const long double s1 = 5.02808L * l + (-7.90298L) * (ts / tempK - 1.0L);
  const long double s2 = s1 + (-1.3816e-7L) * (exp10l(11.344L * (1.0L - tempK / ts)) - 1.0L);
  const long double s3 = s2 + 8.1328e-3L * (exp10l(-3.49149L * (ts / tempK - 1.0L)) - 1.0L);
  return exp10l(s3) * kSteamPointMbar;
}

long double GoffGratchIce(long double tempK) {
  const long double t0 = kIcePointK;
  const long double l = log10l(t0 / tempK);
  const long double s =
      (-3.56654L) * l + (-9.09718L) * (t0 / tempK - 1.0L) + 0.876793L * (1.0L - tempK / t0);
  return exp10l(s) * kIcePointMbar;
}

}  // namespace

long double UncheckedSatPressure(std::uint8_t formula, std::uint8_t waterOnly, long double tempK) {
  const bool overIce = tempK < kIcePointK && waterOnly == 0;
  switch (formula) {
    case 0:
      return overIce ? Wmo(kWmoIce, tempK) : Wmo(kWmoWater, tempK);
    case 1:
      return overIce ? GoffGratchIce(tempK) : GoffGratchWater(tempK);
    default:
      return 0.0L;
  }
}

}  // namespace humix::bench
