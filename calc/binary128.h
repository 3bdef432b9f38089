// IEEE binary128 (quadruple precision) numbers rounded to the 80-bit extended format.
//
// Where `long double` is binary128 (WebAssembly), the calculator reproduces the 80-bit extended
// arithmetic of x86-64 on it: binary128 has the same exponent range as the extended format and a
// 113-bit significand against its 64 bits, so every extended number is a binary128 number, and an
// extended operation is the binary128 operation rounded once more to 64 bits. Rounding twice is
// not always rounding once: a binary128 result that lies exactly halfway between two extended
// numbers may come from an exact result on either side of that midpoint. The functions here
// therefore round with the sign of the exact result's residual, which they compute exactly
// (error-free transformations) in the rare halfway case only, and give the correctly rounded
// extended result of +, -, × and ÷ of extended operands, subnormal results included.
//
// Templates over the binary128 type Q (`long double` on WebAssembly, `__float128` where the
// native tests check them against x86-64's extended arithmetic). Q must be 16 bytes holding the
// IEEE binary128 layout in little-endian order.
#pragma once

#include <cstdint>
#include <cstring>

namespace humix::calc {

// The two 64-bit halves of a binary128 number: High holds the sign (bit 63), the biased exponent
// (bits 48..62) and the top 48 fraction bits; Low holds the low 64 fraction bits.
struct TBinary128Bits {
  std::uint64_t Low;
  std::uint64_t High;
};

template <class Q>
TBinary128Bits BitsOf(Q x) {
  static_assert(sizeof(Q) == 16, "binary128 is 16 bytes");
  TBinary128Bits bits;
  std::memcpy(&bits, &x, sizeof x);
  return bits;
}

template <class Q>
Q FromBits(TBinary128Bits bits) {
  Q x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

inline constexpr int kBinary128Bias = 16383;               // exponent bias
inline constexpr int kBinary128MaxExponentField = 0x7FFF;  // infinities and NaNs
inline constexpr int kExtendedDroppedBits = 113 - 64;      // fraction bits that extended lacks
inline constexpr std::uint64_t kExponentMask = 0x7FFF000000000000ULL;
inline constexpr std::uint64_t kSignMask = 0x8000000000000000ULL;

inline int ExponentField(TBinary128Bits bits) {
  return static_cast<int>((bits.High & kExponentMask) >> 48);
}

// 2^k as Q for the normal range, -16382 <= k <= 16383.
template <class Q>
Q PowerOfTwo(int k) {
  return FromBits<Q>({0, static_cast<std::uint64_t>(k + kBinary128Bias) << 48});
}

// x × 2^k, exact whenever the result is a normal number or zero (the steps move toward it).
template <class Q>
Q ScaleByPowerOfTwo(Q x, int k) {
  constexpr int kStep = 8000;
  while (k > kStep) {
    x *= PowerOfTwo<Q>(kStep);
    k -= kStep;
  }
  while (k < -kStep) {
    x *= PowerOfTwo<Q>(-kStep);
    k += kStep;
  }
  return x * PowerOfTwo<Q>(k);
}

// The binary exponent e of a finite non-zero x, 2^e <= |x| < 2^(e+1), subnormals included.
template <class Q>
int BinaryExponent(Q x) {
  const TBinary128Bits bits = BitsOf(x);
  const int field = ExponentField(bits);
  if (field != 0) return field - kBinary128Bias;
  // Subnormal: the value is fraction × 2^-16494.
  const std::uint64_t high = bits.High & 0x0000FFFFFFFFFFFFULL;
  const int leading = high != 0 ? 63 - __builtin_clzll(high) + 64 : 63 - __builtin_clzll(bits.Low);
  return leading - 16494;
}

// x with its significand cut to its leading `bits` bits (truncation toward zero). x normal.
template <class Q>
Q LeadingBits(Q x, int bits) {
  TBinary128Bits b = BitsOf(x);
  const int dropped = 113 - bits;  // of the 112 fraction bits
  if (dropped >= 64) {
    b.Low = 0;
    b.High &= ~((std::uint64_t{1} << (dropped - 64)) - 1);
  } else {
    b.Low &= ~((std::uint64_t{1} << dropped) - 1);
  }
  return FromBits<Q>(b);
}

// Whether x, rounded to the extended format, would be a halfway case: its dropped fraction
// bits are exactly 100…0. Only then does the residual of an operation decide the rounding.
template <class Q>
bool IsExtendedHalfway(Q x) {
  const TBinary128Bits bits = BitsOf(x);
  if (ExponentField(bits) == kBinary128MaxExponentField) return false;
  constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kExtendedDroppedBits) - 1;
  return (bits.Low & kDroppedMask) == std::uint64_t{1} << (kExtendedDroppedBits - 1);
}

// x rounded to the nearest extended number (64-bit significand; the same quantum 2^-16445 for
// subnormals, since binary128's subnormal quantum is 2^-16494). residualSign is the sign of the
// exact value minus x (-1, 0, 1): where x lies exactly halfway, a residual moves the result to the
// exact value's side; without one, ties go to the even significand. A result beyond the extended
// range becomes an infinity; infinities and NaNs pass unchanged.
template <class Q>
Q RoundToExtended(Q x, int residualSign = 0) {
  TBinary128Bits bits = BitsOf(x);
  if (ExponentField(bits) == kBinary128MaxExponentField) return x;
  constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kExtendedDroppedBits) - 1;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kExtendedDroppedBits - 1);
  constexpr std::uint64_t kUnit = std::uint64_t{1} << kExtendedDroppedBits;
  const std::uint64_t dropped = bits.Low & kDroppedMask;
  bool up = dropped > kHalf;
  if (dropped == kHalf) {
    const bool negative = (bits.High & kSignMask) != 0;
    const int magnitudeResidual = negative ? -residualSign : residualSign;
    up = magnitudeResidual > 0 || (magnitudeResidual == 0 && (bits.Low & kUnit) != 0);
  }
  bits.Low &= ~kDroppedMask;
  if (up) {
    // The magnitude grows by one unit in the last kept place; a carry runs into the exponent
    // field (the significand 1.11…1 becomes 10.0…0), up to the infinity's bit pattern.
    bits.Low += kUnit;
    if (bits.Low == 0) ++bits.High;
  }
  return FromBits<Q>(bits);
}

template <class Q>
int SignOf(Q x) {
  return (x > 0) - (x < 0);
}

// The sign of a + b − r for r = fl(a + b): Knuth's two-sum, exact for every finite input.
template <class Q>
int SumResidualSign(Q a, Q b, Q r) {
  const Q bVirtual = r - a;
  const Q aVirtual = r - bVirtual;
  return SignOf((a - aVirtual) + (b - bVirtual));
}

// The sign of a × b − r for extended a, b (64-bit significands) and r = fl(a × b), non-zero.
// Each operand is brought near 1 by a power of two and split into two 32-bit halves; the four
// partial products then fit binary128 exactly, and so does every partial sum below.
template <class Q>
int ProductResidualSign(Q a, Q b, Q r) {
  const int ea = BinaryExponent(a);
  const int eb = BinaryExponent(b);
  a = ScaleByPowerOfTwo(a, -ea);
  b = ScaleByPowerOfTwo(b, -eb);
  r = ScaleByPowerOfTwo(r, -ea - eb);
  const Q ah = LeadingBits(a, 32);
  const Q al = a - ah;
  const Q bh = LeadingBits(b, 32);
  const Q bl = b - bh;
  return SignOf((((ah * bh - r) + ah * bl) + al * bh) + al * bl);
}

// The sign of a ÷ b − r for extended a, b and a halfway r = fl(a ÷ b) (65 significant bits),
// non-zero: the sign of a − r × b, times the sign of b, with r × b formed exactly from halves.
template <class Q>
int QuotientResidualSign(Q a, Q b, Q r) {
  const int ea = BinaryExponent(a);
  const int er = BinaryExponent(r);
  const int sign = SignOf(b);
  a = ScaleByPowerOfTwo(a, -ea);
  r = ScaleByPowerOfTwo(r, -er);
  b = ScaleByPowerOfTwo(b, er - ea);  // then a − r × b scales by 2^-ea
  const Q rh = LeadingBits(r, 33);
  const Q rl = r - rh;
  const Q bh = LeadingBits(b, 32);
  const Q bl = b - bh;
  return sign * SignOf((((a - rh * bh) - rh * bl) - rl * bh) - rl * bl);
}

// The extended results of the four operations on extended operands, correctly rounded.
template <class Q>
Q ExtendedSum(Q a, Q b) {
  const Q r = a + b;
  return RoundToExtended(r, IsExtendedHalfway(r) ? SumResidualSign(a, b, r) : 0);
}

template <class Q>
Q ExtendedDifference(Q a, Q b) {
  return ExtendedSum(a, -b);
}

template <class Q>
Q ExtendedProduct(Q a, Q b) {
  const Q r = a * b;
  return RoundToExtended(r, IsExtendedHalfway(r) && r != 0 ? ProductResidualSign(a, b, r) : 0);
}

template <class Q>
Q ExtendedQuotient(Q a, Q b) {
  const Q r = a / b;
  return RoundToExtended(r, IsExtendedHalfway(r) && r != 0 ? QuotientResidualSign(a, b, r) : 0);
}

}  // namespace humix::calc
