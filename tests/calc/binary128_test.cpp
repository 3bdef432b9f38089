// The extended arithmetic on binary128 that the WebAssembly build uses, checked natively: with
// __float128 standing in for WebAssembly's long double, every rounding and operation must give
// x86-64's extended result bit for bit, and the logarithms and exponentials must agree with
// libquadmath to within a few units of binary128's last place.
#include "calc/binary128.h"
#include "calc/binary128_math.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace humix::calc {
namespace {

__extension__ typedef __float128 TQuad;

// The bits of an extended value, for messages and exact comparison.
std::string Hex(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%La", x);
  return buffer;
}

::testing::AssertionResult SameExtended(TQuad actual, long double expected) {
  const long double a = static_cast<long double>(actual);
  if (static_cast<TQuad>(a) != actual) {
    return ::testing::AssertionFailure() << "not an extended number: " << Hex(a);
  }
  if (std::memcmp(&a, &expected, 10) == 0 || (std::isnan(a) && std::isnan(expected))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Hex(a) << " is not " << Hex(expected);
}

// Random extended numbers: random 64-bit significands over a range of binary exponents.
class TExtendedSource {
 public:
  explicit TExtendedSource(unsigned seed) : generator_(seed) {}
  long double Next(int lowExponent, int highExponent) {
    std::uniform_int_distribution<int> exponent(lowExponent, highExponent);
    const std::uint64_t significand = generator_() | (std::uint64_t{1} << 63);
    const long double x =
        std::ldexp(static_cast<long double>(significand), exponent(generator_) - 63);
    return (generator_() & 1) != 0 ? -x : x;
  }
  std::uint64_t Bits() { return generator_(); }

 private:
  std::mt19937_64 generator_;
};

TEST(RoundToExtended, AgreesWithTheHardwareConversion) {
  std::mt19937_64 generator(7);
  for (int i = 0; i < 200000; ++i) {
    // Random binary128 bit patterns over the whole range, subnormals and the top included.
    TBinary128Bits bits{generator(), generator()};
    if (ExponentField(bits) == kBinary128MaxExponentField) continue;
    if (i % 4 == 0) {  // halfway patterns, the case that ties decide
      bits.Low = (bits.Low & ~((std::uint64_t{1} << 49) - 1)) | (std::uint64_t{1} << 48);
    }
    const TQuad q = FromBits<TQuad>(bits);
    ASSERT_TRUE(SameExtended(RoundToExtended(q), static_cast<long double>(q))) << i;
  }
}

TEST(RoundToExtended, OverflowBeyondTheExtendedRange) {
  const TQuad largest = static_cast<TQuad>(LDBL_MAX);
  EXPECT_TRUE(SameExtended(RoundToExtended(largest), LDBL_MAX));
  // Half an extended unit above the largest rounds away, to an infinity.
  const TQuad beyond = largest + ScaleByPowerOfTwo(TQuad(1), 16383 - 64);
  EXPECT_TRUE(std::isinf(static_cast<long double>(RoundToExtended(beyond))));
}

// The operations against x86-64's extended arithmetic over random operands of one scale.
struct TOperandScale {
  const char* Name;
  int LowExponent, HighExponent;
};

class ExtendedOperations : public ::testing::TestWithParam<TOperandScale> {};

TEST_P(ExtendedOperations, AgreeWithX86) {
  const TOperandScale& scale = GetParam();
  TExtendedSource source(11);
  for (int i = 0; i < 100000; ++i) {
    const long double a = source.Next(scale.LowExponent, scale.HighExponent);
    long double b = source.Next(scale.LowExponent, scale.HighExponent);
    if (i % 3 == 0) b = std::ldexp(b, -70 + static_cast<int>(source.Bits() % 140));
    const TQuad qa = a;
    const TQuad qb = b;
    ASSERT_TRUE(SameExtended(ExtendedSum(qa, qb), a + b)) << Hex(a) << " + " << Hex(b);
    ASSERT_TRUE(SameExtended(ExtendedDifference(qa, qb), a - b)) << Hex(a) << " - " << Hex(b);
    ASSERT_TRUE(SameExtended(ExtendedProduct(qa, qb), a * b)) << Hex(a) << " * " << Hex(b);
    ASSERT_TRUE(SameExtended(ExtendedQuotient(qa, qb), a / b)) << Hex(a) << " / " << Hex(b);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ExtendedOperations,
                         ::testing::Values(TOperandScale{"Ordinary", -20, 20},
                                           TOperandScale{"Wide", -8000, 8000},
                                           TOperandScale{"NearOverflow", 16300, 16383},
                                           TOperandScale{"Subnormal", -16445, -16300}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Exact results just beside an extended midpoint, which binary128 rounds onto the midpoint.
TEST(ExtendedSum, ResidualDecidesAHalfwaySum) {
  const long double one = 1.0L;
  const long double above = std::ldexp(1.0L, -64) + std::ldexp(1.0L, -120);
  const long double below = std::ldexp(1.0L, -64) - std::ldexp(1.0L, -121);
  for (const long double b : {above, below, -above, -below}) {
    const TQuad r = TQuad(one) + TQuad(b);
    EXPECT_TRUE(IsExtendedHalfway(r) || b < 0);
    EXPECT_TRUE(SameExtended(ExtendedSum(TQuad(one), TQuad(b)), one + b)) << Hex(b);
  }
}

// Products whose 128-bit exact significand has its low half just above 2^63 (the midpoint),
// built from a random odd significand and its inverse modulo 2^64.
TEST(ExtendedProduct, ResidualDecidesAHalfwayProduct) {
  TExtendedSource source(5);
  int halfway = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t a = source.Bits() | 1 | (std::uint64_t{1} << 63);
    std::uint64_t inverse = a;  // Newton's iteration for a⁻¹ mod 2^64
    for (int step = 0; step < 6; ++step) inverse *= 2 - a * inverse;
    const std::uint64_t delta = (source.Bits() % 8000) + 1;
    const std::uint64_t low = (std::uint64_t{1} << 63) + ((i & 1) != 0 ? delta : -delta);
    const std::uint64_t b = low * inverse;
    if ((b >> 63) == 0) continue;  // b must be a full 64-bit significand
    const long double x = std::ldexp(static_cast<long double>(a), -63);
    const long double y = std::ldexp(static_cast<long double>(b), -63);
    const TQuad r = TQuad(x) * TQuad(y);
    if (IsExtendedHalfway(r)) ++halfway;
    ASSERT_TRUE(SameExtended(ExtendedProduct(TQuad(x), TQuad(y)), x * y)) << Hex(x) << Hex(y);
  }
  EXPECT_GT(halfway, 1000);  // the construction reaches the case it is for
}

// Quotients: the residual sign against the quotient's binary128 value at the nearest midpoint.
TEST(ExtendedQuotient, ResidualSignAtAMidpoint) {
  TExtendedSource source(3);
  for (int i = 0; i < 20000; ++i) {
    const long double a = source.Next(-10, 10);
    const long double b = source.Next(-10, 10);
    const TQuad q = TQuad(a) / TQuad(b);
    TBinary128Bits bits = BitsOf(q);
    bits.Low = (bits.Low & ~((std::uint64_t{1} << 49) - 1)) | (std::uint64_t{1} << 48);
    const TQuad midpoint = FromBits<TQuad>(bits);
    const int expected = q > midpoint ? 1 : (q < midpoint ? -1 : 0);
    ASSERT_EQ(QuotientResidualSign(TQuad(a), TQuad(b), midpoint), expected) << Hex(a) << Hex(b);
  }
}

// The transcendental functions against libquadmath, relative error over each function's range.
struct TFunctionRow {
  const char* Name;
  TQuad (*Ours)(TQuad);
  TQuad (*Library)(TQuad);
  double Low, High;  // the argument range, or the range of the exponent for Ln and Log10
  bool LogarithmicArgument;
};

TQuad Exp10ByPow(TQuad x) {
  return powq(10, x);
}

class Binary128Functions : public ::testing::TestWithParam<TFunctionRow> {};

TEST_P(Binary128Functions, WithinFourUnitsOfTheLastPlace) {
  const TFunctionRow& row = GetParam();
  std::mt19937_64 generator(17);
  std::uniform_real_distribution<double> uniform(row.Low, row.High);
  const TQuad tolerance = ScaleByPowerOfTwo(TQuad(1), -110);  // 4 units of 2^-112
  for (int i = 0; i < 50000; ++i) {
    TQuad x = TQuad(uniform(generator)) + TQuad(uniform(generator)) * TQuad(1e-20);
    if (row.LogarithmicArgument) x = expq(x);
    const TQuad expected = row.Library(x);
    if (expected == 0 || BinaryExponent(expected) < -16300) continue;
    const TQuad error = fabsq((row.Ours(x) - expected) / expected);
    ASSERT_LE(static_cast<double>(error), static_cast<double>(tolerance))
        << row.Name << " at " << static_cast<double>(x);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Functions, Binary128Functions,
    ::testing::Values(TFunctionRow{"Exp", Binary128Exp<TQuad>, expq, -11300, 11350, false},
                      TFunctionRow{"ExpNearZero", Binary128Exp<TQuad>, expq, -1e-3, 1e-3, false},
                      TFunctionRow{"Ln", Binary128Ln<TQuad>, logq, -11000, 11000, true},
                      TFunctionRow{"LnNearOne", Binary128Ln<TQuad>, logq, -1e-4, 1e-4, true},
                      TFunctionRow{"Log10", Binary128Log10<TQuad>, log10q, -11000, 11000, true},
                      TFunctionRow{"Exp10", Binary128Exp10<TQuad>, Exp10ByPow, -4900, 4900, false},
                      TFunctionRow{"Exp10Small", Binary128Exp10<TQuad>, Exp10ByPow, -20, 20,
                                   false}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TSpecialRow {
  const char* Name;
  TQuad (*Function)(TQuad);
  double Argument;
  double Expected;  // NaN: a NaN expected
};

class Binary128Specials : public ::testing::TestWithParam<TSpecialRow> {};

TEST_P(Binary128Specials, ExactOrNonFinite) {
  const TSpecialRow& row = GetParam();
  const TQuad result = row.Function(row.Argument);
  if (std::isnan(row.Expected)) {
    EXPECT_TRUE(isnanq(result));
  } else {
    EXPECT_TRUE(result == TQuad(row.Expected)) << static_cast<double>(result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Binary128Specials,
    ::testing::Values(TSpecialRow{"LnOfOne", Binary128Ln<TQuad>, 1.0, 0.0},
                      TSpecialRow{"LnOfZero", Binary128Ln<TQuad>, 0.0, -HUGE_VAL},
                      TSpecialRow{"LnOfNegative", Binary128Ln<TQuad>, -1.0, NAN},
                      TSpecialRow{"Log10OfOne", Binary128Log10<TQuad>, 1.0, 0.0},
                      TSpecialRow{"Log10OfZero", Binary128Log10<TQuad>, 0.0, -HUGE_VAL},
                      TSpecialRow{"ExpOfZero", Binary128Exp<TQuad>, 0.0, 1.0},
                      TSpecialRow{"ExpOverflows", Binary128Exp<TQuad>, 11400.0, HUGE_VAL},
                      TSpecialRow{"ExpUnderflows", Binary128Exp<TQuad>, -11500.0, 0.0},
                      TSpecialRow{"Exp10OfZero", Binary128Exp10<TQuad>, 0.0, 1.0},
                      TSpecialRow{"Exp10Overflows", Binary128Exp10<TQuad>, 4940.0, HUGE_VAL},
                      TSpecialRow{"Exp10Underflows", Binary128Exp10<TQuad>, -5100.0, 0.0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::calc
