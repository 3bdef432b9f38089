// ShortDecimalValue: the fast path gives the C library's correctly rounded value wherever it
// gives one, and refuses what it cannot give exactly.
#include "calc/short_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace humix::calc {
namespace {

// The C library's conversion of digits × 10^exponent10 (correctly rounded: glibc's strtold,
// mingw-w64's __mingw_strtold).
long double LibraryValue(const std::string& digits, std::int64_t exponent10) {
  const std::string text = digits + "e" + std::to_string(exponent10);
#ifdef __MINGW32__
  return __mingw_strtold(text.c_str(), nullptr);
#else
  return std::strtold(text.c_str(), nullptr);
#endif
}

struct TShortRow {
  const char* Name;
  const char* Digits;
  std::int64_t Exponent10;
  bool Fast;  // whether the fast path gives the value
};

class ShortDecimal : public ::testing::TestWithParam<TShortRow> {};

TEST_P(ShortDecimal, GivesTheLibrarysValueOrNone) {
  const TShortRow& row = GetParam();
  const auto value = ShortDecimalValue(row.Digits, row.Exponent10);
  ASSERT_EQ(value.has_value(), row.Fast);
  if (value) {
    EXPECT_EQ(*value, LibraryValue(row.Digits, row.Exponent10));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShortDecimal,
    ::testing::Values(TShortRow{"OneDigit", "5", 0, true}, TShortRow{"Tenth", "1", -1, true},
                      TShortRow{"LoggerReading", "215", -1, true},
                      TShortRow{"NineteenDigits", "9999999999999999999", -3, true},
                      TShortRow{"TwentyDigits", "12345678901234567891", 0, false},
                      TShortRow{"TrailingZerosMovedIntoTheExponent", "15000000000000000000000", -22,
                                true},
                      TShortRow{"LargestExactPower", "3", 27, true},
                      TShortRow{"PowerBeyondExact", "3", 28, false},
                      TShortRow{"SmallestExactPower", "7", -27, true},
                      TShortRow{"DivisorBeyondExact", "7", -28, false},
                      TShortRow{"ZerosMakeTheExponentTooLarge", "10", 27, false},
                      TShortRow{"LargestSignificand", "18446744073709551615", -5, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Random short decimals of every length and exponent in the fast path's range, against the
// library; the fixed seed makes every run the same.
TEST(ShortDecimalSweep, AgreesWithTheLibraryOnRandomDecimals) {
  std::mt19937_64 random(20261226);
  std::uniform_int_distribution<int> length(1, 19);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-27, 27);
  int fast = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string digits(1, static_cast<char>('1' + digit(random) % 9));
    const int size = length(random);
    while (static_cast<int>(digits.size()) < size)
      digits.push_back(static_cast<char>('0' + digit(random)));
    const int e = exponent(random);
    const auto value = ShortDecimalValue(digits, e);
    if (!value) {
      // Only trailing zeros moved into the exponent take it beyond the fast path's range.
      ASSERT_EQ(digits.back(), '0') << digits << "e" << e;
      continue;
    }
    ++fast;
    ASSERT_EQ(*value, LibraryValue(digits, e)) << digits << "e" << e;
  }
  EXPECT_GT(fast, 190000);
}

}  // namespace
}  // namespace humix::calc
