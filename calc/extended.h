// An 80-bit extended number that is always finite.
//
// Every arithmetic operation of the calculator goes through this type. Its operands are finite,
// so a result that is an infinity or a not-a-number can only come from a division by zero
// (0 / 0 included), an invalid operation (the logarithm of zero or of a negative number) or an
// overflow: exactly the failures of a recalculation. Each operation checks its result and throws
// TCalcFailure, so no infinity or NaN can ever reach a comparison, the rounding or a text, and a
// new formula cannot forget the check. An underflow yields 0 or a subnormal value, which is
// finite and therefore no failure.
#pragma once

#include <math.h>

#include <cmath>
#include <compare>
#include <exception>

#if defined(__EMSCRIPTEN__) || defined(__MINGW32__)
#include "calc/binary128.h"
#include "calc/binary128_math.h"
#endif

namespace humix::calc {

// A failed recalculation step: division by zero, invalid operation, overflow, or a value outside
// the signed 64-bit range at the rounding.
class TCalcFailure : public std::exception {
 public:
  const char* what() const noexcept override { return "calculation failure"; }
};

[[noreturn]] void ThrowCalcFailure();

#ifndef __EMSCRIPTEN__

#ifndef __MINGW32__

// e^x and 10^x of the C library: glibc's expl gives the subnormal result below the normal range,
// and its exp10l is within about 1.4 units in the last place, like powl(10, x) within 0.9, and
// eight times faster; the Goff-Gratch formulas take three powers of ten per evaluation.
inline long double ExtendedExp(long double x) {
  return std::exp(x);
}
inline long double ExtendedExp10(long double x) {
  return ::exp10l(x);
}

#else  // Windows (mingw-w64)

__extension__ typedef __float128 TQuad;  // binary128 in software (libgcc)

// ln of the smallest normal extended number, 2^-16382: below it mingw-w64's expl gives 0 where
// the result is subnormal.
inline constexpr long double kLnSmallestNormalExtended = -11355.137111933024058873L;

// e^x: mingw-w64's expl in the normal range, below it binary128's e^x (calc/binary128_math.h)
// rounded to the extended format, which is the subnormal result as glibc gives it.
inline long double ExtendedExp(long double x) {
  if (x >= kLnSmallestNormalExtended) return std::exp(x);
  return static_cast<long double>(Binary128Exp(static_cast<TQuad>(x)));
}

// 10^x: mingw-w64 has no exp10l, and powl(10, x) is tens of units in the last place off.
// Binary128's 10^x, within a few units of binary128's last place, rounded once to the extended
// format: the correctly rounded extended result but for an exact value within a few units of
// binary128's last place of a midpoint between two extended numbers.
inline long double ExtendedExp10(long double x) {
  return static_cast<long double>(Binary128Exp10(static_cast<TQuad>(x)));
}

#endif

class TExtended {
 public:
  // Throws TCalcFailure for an infinity or a NaN.
  TExtended(long double v)
      : v_(v) {  // NOLINT(google-explicit-constructor): numbers read as numbers
    if (!std::isfinite(v)) ThrowCalcFailure();
  }

  long double Value() const { return v_; }

  friend TExtended operator+(TExtended a, TExtended b) { return a.v_ + b.v_; }
  friend TExtended operator-(TExtended a, TExtended b) { return a.v_ - b.v_; }
  friend TExtended operator*(TExtended a, TExtended b) { return a.v_ * b.v_; }
  friend TExtended operator/(TExtended a, TExtended b) { return a.v_ / b.v_; }
  TExtended operator-() const { return -v_; }

  friend auto operator<=>(TExtended a, TExtended b) { return a.v_ <=> b.v_; }
  friend bool operator==(TExtended a, TExtended b) { return a.v_ == b.v_; }

  // Natural logarithm, natural exponential, decimal logarithm and ten to the power x.
  friend TExtended Ln(TExtended x) { return std::log(x.v_); }
  friend TExtended Exp(TExtended x) { return ExtendedExp(x.v_); }
  friend TExtended Log10(TExtended x) { return std::log10(x.v_); }
  friend TExtended Pow10(TExtended x) { return ExtendedExp10(x.v_); }

 private:
  long double v_;
};

#else  // WebAssembly: long double is binary128

// The same type where long double is IEEE binary128: every value is held rounded to the extended
// format's 64-bit significand (the exponent range is the same), and every operation gives the
// extended result, correctly rounded from the exact one (calc/binary128.h). The logarithms and
// exponentials are computed in binary128 (calc/binary128_math.h) and rounded once, never through
// double, so that the results are x86-64's to within the accuracy of its C library.
class TExtended {
 public:
  // v rounded to the extended format. Throws TCalcFailure for an infinity or a NaN, also one that
  // the rounding makes (a value beyond the extended range).
  TExtended(long double v)  // NOLINT(google-explicit-constructor): numbers read as numbers
      : TExtended(RoundToExtended(v), kRounded) {}

  long double Value() const { return v_; }

  friend TExtended operator+(TExtended a, TExtended b) {
    return {ExtendedSum(a.v_, b.v_), kRounded};
  }
  friend TExtended operator-(TExtended a, TExtended b) {
    return {ExtendedDifference(a.v_, b.v_), kRounded};
  }
  friend TExtended operator*(TExtended a, TExtended b) {
    return {ExtendedProduct(a.v_, b.v_), kRounded};
  }
  friend TExtended operator/(TExtended a, TExtended b) {
    return {ExtendedQuotient(a.v_, b.v_), kRounded};
  }
  TExtended operator-() const { return {-v_, kRounded}; }

  friend auto operator<=>(TExtended a, TExtended b) { return a.v_ <=> b.v_; }
  friend bool operator==(TExtended a, TExtended b) { return a.v_ == b.v_; }

  friend TExtended Ln(TExtended x) { return Binary128Ln(x.v_); }
  friend TExtended Exp(TExtended x) { return Binary128Exp(x.v_); }
  friend TExtended Log10(TExtended x) { return Binary128Log10(x.v_); }
  friend TExtended Pow10(TExtended x) { return Binary128Exp10(x.v_); }

 private:
  enum TRounded { kRounded };
  // v is already an extended number.
  TExtended(long double v, TRounded) : v_(v) {
    if (!std::isfinite(v)) ThrowCalcFailure();
  }

  long double v_;
};

#endif

}  // namespace humix::calc
