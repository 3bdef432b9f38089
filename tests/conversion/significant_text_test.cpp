// The reference model's result texts: value with its significant digits as to_chars writes it
// in its general form (printf's %.*g), checked against to_chars itself on values of every
// magnitude, on exact halves and on values that round up to a power of ten, and the decimal
// separator and "-0".
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "conversion/numbers.h"

namespace humix::conversion {
namespace {

std::string ToChars(double value, int digits) {
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  EXPECT_EQ(error, std::errc{});
  return std::string(buffer, end);
}

struct TTextCase {
  const char* Name;
  double Value;
  int Digits;
  char Separator;
  const char* Text;
};

void PrintTo(const TTextCase& c, std::ostream* out) {
  *out << c.Name;
}

class SignificantTextOf : public ::testing::TestWithParam<TTextCase> {};

TEST_P(SignificantTextOf, IsTheGeneralForm) {
  const TTextCase& c = GetParam();
  EXPECT_EQ(SignificantText(c.Value, c.Digits, c.Separator), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SignificantTextOf,
    ::testing::Values(TTextCase{"DewPoint", 25.528213, 6, '.', "25.5282"},
                      TTextCase{"TrailingZerosDropped", 25.5, 6, '.', "25.5"},
                      TTextCase{"PointDroppedToo", 100, 6, '.', "100"},
                      TTextCase{"Negative", -3.14159265, 3, '.', "-3.14"},
                      TTextCase{"Comma", 1013.25, 6, ',', "1013,25"},
                      // An exact half: to the even digit.
                      TTextCase{"HalfToEven", 2.5, 1, '.', "2"},
                      TTextCase{"RoundsUpToAPowerOfTen", 9.9999996, 6, '.', "10"},
                      TTextCase{"RoundsUpToTheScientificForm", 999999.7, 6, '.', "1e+06"},
                      TTextCase{"Large", 1234567.0, 6, '.', "1.23457e+06"},
                      TTextCase{"Small", 0.000123456789, 4, '.', "0.0001235"},
                      TTextCase{"NegativeZero", -0.0, 6, '.', "0"},
                      TTextCase{"SeventeenDigits", 0.1, 17, '.', "0.10000000000000001"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Random values of every magnitude from 1e-6 to 1e18 at every number of digits, decimals of
// a few digits (a batch's usual results, many of them halves at the next digit) and values
// just beside the halves: each as to_chars writes it.
TEST(SignificantTextAgainstToChars, EveryMagnitudeAndNumberOfDigits) {
  std::mt19937_64 random(1224);
  std::uniform_real_distribution<double> exponent(-6, 18);
  std::uniform_int_distribution<int> digitsOf(1, 17);
  for (int i = 0; i < 200000; ++i) {
    const int digits = digitsOf(random);
    double value = std::pow(10.0, exponent(random));
    switch (i % 4) {
      case 1:  // a decimal with one digit more than asked: often a near half
        value = std::round(value * std::pow(10.0, digits)) / std::pow(10.0, digits) + 5e-15;
        break;
      case 2:  // a decimal of a few places, as a typed value
        value = std::round(value * 1e4) / 1e4;
        break;
      case 3:
        value = std::nextafter(value, 0.0);
        break;
      default:
        break;
    }
    if (random() % 2 == 0) value = -value;
    if (value == 0) continue;
    ASSERT_EQ(SignificantText(value, digits, '.'), ToChars(value, digits))
        << value << " at " << digits << " digits";
  }
}

TEST(SignificantTextAgainstToChars, HalvesAndTheirNeighbours) {
  for (int digits = 1; digits <= 15; ++digits) {
    for (int k = 0; k < 2000; ++k) {
      // n + 1/2 at the digit after the last: exact in binary for small n scaled by 2^-m.
      const double half = (static_cast<double>(k) * 37 + 0.5) * std::pow(10.0, digits % 7 - 3);
      for (double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)}) {
        if (value == 0) continue;
        ASSERT_EQ(SignificantText(value, digits, '.'), ToChars(value, digits))
            << value << " at " << digits << " digits";
      }
    }
  }
}

}  // namespace
}  // namespace humix::conversion
