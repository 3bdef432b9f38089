// The natural and decimal logarithms and exponentials in binary128 arithmetic, to within a few
// units in its last place (113-bit significand), for rounding to the 80-bit extended format.
//
// Where `long double` is binary128 (WebAssembly), the C library computes logl and expl in double
// precision, and its exponential overflows at e^709 instead of e^11356. These functions use
// nothing but binary128 +, -, ×, ÷ and bit access: an argument reduction by powers of two with
// ln 2 held in three parts, then a series; their error is about 2^-108 relative, so the extended
// result rounded from them is the correctly rounded one except within 2^-44 of an extended
// midpoint. Templates over the binary128 type Q (see binary128.h).
#pragma once

#include <cstdint>
#include <limits>

#include "calc/binary128.h"

namespace humix::calc {

namespace binary128_detail {

// A constant to binary128 precision as the sum of three doubles (each the nearest double to
// what the earlier ones leave).
template <class Q>
Q ThreeParts(double a, double b, double c) {
  return (Q(a) + Q(b)) + Q(c);
}

// ln 2 in three parts; the first two have 53 bits, so k × part is exact for |k| < 2^60.
inline constexpr double kLn2Part1 = 0x1.62e42fefa39efp-1;
inline constexpr double kLn2Part2 = 0x1.abc9e3b39803fp-56;
inline constexpr double kLn2Part3 = 0x1.7b57a079a1934p-111;
// ln 10 and 1 / ln 10, 1 / ln 2.
inline constexpr double kLn10Part1 = 0x1.26bb1bbb55516p+1;
inline constexpr double kLn10Part2 = -0x1.f48ad494ea3e9p-53;
inline constexpr double kLn10Part3 = -0x1.9ebae3ae0260cp-107;
inline constexpr double kInvLn10Part1 = 0x1.bcb7b1526e50ep-2;
inline constexpr double kInvLn10Part2 = 0x1.95355baaafad3p-57;
inline constexpr double kInvLn10Part3 = 0x1.ee191f71a3012p-112;
inline constexpr double kInvLn2 = 0x1.71547652b82fep+0;

// Beyond these arguments e^x overflows, or falls below half the smallest extended subnormal
// (2^-16446, e^-11399.5), in binary128 as in the extended format.
inline constexpr double kExpOverflowArgument = 11357.0;
inline constexpr double kExpUnderflowArgument = -11450.0;

inline constexpr int kExpHalvings = 8;        // e^r = (e^(r/256))^256
inline constexpr int kExpSeriesTerms = 12;    // |r/256| < 0.00136: r^13/13! < 2^-150
inline constexpr int kAtanhSeriesTerms = 23;  // |s| <= 0.1716: s^47/47 < 2^-125 |s|

template <class Q>
Q Infinity() {
  return FromBits<Q>({0, static_cast<std::uint64_t>(kBinary128MaxExponentField) << 48});
}

template <class Q>
Q NotANumber() {
  return FromBits<Q>({0, (static_cast<std::uint64_t>(kBinary128MaxExponentField) << 48) |
                             (std::uint64_t{1} << 47)});
}

// Nearest integer of x, |x| < 2^62.
template <class Q>
std::int64_t NearestInteger(Q x) {
  return static_cast<std::int64_t>(x < 0 ? x - Q(0.5) : x + Q(0.5));
}

// e^(hi + lo) for |lo| much smaller than 1 (lo carries the low part of a product).
template <class Q>
Q ExpOfSum(Q hi, Q lo) {
  if (hi != hi) return hi;
  if (hi > Q(kExpOverflowArgument)) return Infinity<Q>();
  if (hi < Q(kExpUnderflowArgument)) return Q(0);
  // hi + lo = k ln 2 + r, |r| <= ln 2 / 2 (a little more through lo). k × part 1 is exact, and
  // hi − k × part 1 is exact too (the two lie within a factor of 2 of each other for k ≠ 0).
  const std::int64_t k = NearestInteger(hi * Q(kInvLn2));
  const Q kq = Q(k);
  const Q r = (((hi - kq * Q(kLn2Part1)) - kq * Q(kLn2Part2)) - kq * Q(kLn2Part3)) + lo;

  // e^t − 1 for t = r / 256 by its series, then eight squarings in the form (e^t − 1)(e^t + 1).
  static const auto inverseFactorials = [] {
    struct {
      Q Values[kExpSeriesTerms + 1];
    } table;
    Q factorial = 1;
    for (int n = 1; n <= kExpSeriesTerms; ++n) {
      factorial *= Q(n);
      table.Values[n] = Q(1) / factorial;
    }
    return table;
  }();
  const Q t = r * PowerOfTwo<Q>(-kExpHalvings);
  Q series = inverseFactorials.Values[kExpSeriesTerms];
  for (int n = kExpSeriesTerms - 1; n >= 1; --n) series = series * t + inverseFactorials.Values[n];
  Q expm1 = series * t;
  for (int i = 0; i < kExpHalvings; ++i) expm1 = expm1 * (expm1 + Q(2));
  const Q mantissa = Q(1) + expm1;

  // × 2^k; below the normal range in two steps, so that only the last one rounds.
  if (k > 16383)
    return mantissa * PowerOfTwo<Q>(16383) * PowerOfTwo<Q>(static_cast<int>(k) - 16383);
  if (k < -16382) {
    return mantissa * PowerOfTwo<Q>(static_cast<int>(k) + 200) * PowerOfTwo<Q>(-200);
  }
  return mantissa * PowerOfTwo<Q>(static_cast<int>(k));
}

// ln x = e ln 2 + ln m with x = m × 2^e, √½ <= m < √2, and ln m = 2 atanh((m − 1)/(m + 1)).
template <class Q>
Q NaturalLog(Q x) {
  if (x != x) return x;
  if (x < 0) return NotANumber<Q>();
  if (x == 0) return -Infinity<Q>();
  if (x == Infinity<Q>()) return x;

  int e = BinaryExponent(x);
  Q m = ScaleByPowerOfTwo(x, -e);  // 1 <= m < 2, exact
  constexpr double kSqrt2 = 0x1.6a09e667f3bcdp+0;
  if (m > Q(kSqrt2)) {
    m *= Q(0.5);
    ++e;
  }
  static const auto inverseOdd = [] {
    struct {
      Q Values[kAtanhSeriesTerms];
    } table;
    for (int n = 0; n < kAtanhSeriesTerms; ++n) table.Values[n] = Q(1) / Q(2 * n + 1);
    return table;
  }();
  const Q f = m - Q(1);  // exact
  const Q s = f / (m + Q(1));
  const Q s2 = s * s;
  Q series = inverseOdd.Values[kAtanhSeriesTerms - 1];
  for (int n = kAtanhSeriesTerms - 2; n >= 1; --n) series = series * s2 + inverseOdd.Values[n];
  // 2s + 2s·s²·(1/3 + s²/5 + …): the leading term apart keeps its rounding small.
  const Q logM = Q(2) * s + Q(2) * s * (s2 * series);
  const Q eq = Q(e);
  return eq * Q(kLn2Part1) + ((eq * Q(kLn2Part2) + eq * Q(kLn2Part3)) + logM);
}

}  // namespace binary128_detail

// e^x. Overflows to an infinity beyond e^11356.5; below the extended range gives 0 or a subnormal.
template <class Q>
Q Binary128Exp(Q x) {
  return binary128_detail::ExpOfSum(x, Q(0));
}

// ln x: NaN for x < 0, −∞ for 0.
template <class Q>
Q Binary128Ln(Q x) {
  return binary128_detail::NaturalLog(x);
}

// log10 x = ln x / ln 10.
template <class Q>
Q Binary128Log10(Q x) {
  using namespace binary128_detail;
  return NaturalLog(x) * ThreeParts<Q>(kInvLn10Part1, kInvLn10Part2, kInvLn10Part3);
}

// 10^x = e^(x ln 10), the product x ln 10 formed in two parts so that a large x loses nothing.
template <class Q>
Q Binary128Exp10(Q x) {
  using namespace binary128_detail;
  if (x != x) return x;
  if (x > Q(5000)) return Infinity<Q>();
  if (x < Q(-5000)) return Q(0);
  const Q xh = x == 0 ? x : LeadingBits(x, 32);
  const Q xl = x - xh;
  const Q hi = xh * Q(kLn10Part1);  // 32 × 53 bits: exact
  const Q lo = xl * Q(kLn10Part1) + x * (Q(kLn10Part2) + Q(kLn10Part3));
  return ExpOfSum(hi + lo, (hi - (hi + lo)) + lo);
}

}  // namespace humix::calc
