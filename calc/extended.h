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

namespace humix::calc {

// A failed recalculation step: division by zero, invalid operation, overflow, or a value outside
// the signed 64-bit range at the rounding.
class TCalcFailure : public std::exception {
 public:
  const char* what() const noexcept override { return "calculation failure"; }
};

[[noreturn]] void ThrowCalcFailure();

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
  friend TExtended Exp(TExtended x) { return std::exp(x.v_); }
  friend TExtended Log10(TExtended x) { return std::log10(x.v_); }
  // glibc's exp10l: within about 1.4 units in the last place, like powl(10, x) within 0.9, and
  // eight times faster; the Goff-Gratch formulas take three powers of ten per evaluation.
  friend TExtended Pow10(TExtended x) { return ::exp10l(x.v_); }

 private:
  long double v_;
};

}  // namespace humix::calc
