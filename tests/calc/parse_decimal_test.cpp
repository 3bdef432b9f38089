// ParseDecimal: the accepted syntax, the values, the failure message, and independence from the
// process locale.
#include "calc/parse_decimal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace humix::calc {
namespace {

struct TParseRow {
  const char* Name;
  const char* Text;
  bool Reads;
  long double Value = 0;
};

class ParseDecimalSyntax : public ::testing::TestWithParam<TParseRow> {};

// Every "." and "," becomes the separator first, so the result is the same whatever the
// locale's separator: a point, a comma, or another character.
TEST_P(ParseDecimalSyntax, WithEverySeparator) {
  const TParseRow& row = GetParam();
  for (const char* separator : {".", ",", "\u066B"}) {
    const auto value = TryParseDecimal(row.Text, separator);
    ASSERT_EQ(value.has_value(), row.Reads) << '"' << row.Text << "\" with " << separator;
    if (row.Reads) {
      EXPECT_EQ(*value, row.Value) << "with " << separator;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalSyntax,
    ::testing::Values(
        TParseRow{"Comma", "1,5", true, 1.5L}, TParseRow{"Point", "1.5", true, 1.5L},
        TParseRow{"SpacesAround", " 20 ", true, 20.0L}, TParseRow{"Plus", "+20", true, 20.0L},
        TParseRow{"Minus", "-5", true, -5.0L}, TParseRow{"Exponent", "2e1", true, 20.0L},
        TParseRow{"SignedExponent", "2E+1", true, 20.0L},
        TParseRow{"NegativeExponent", "25e-1", true, 2.5L},
        TParseRow{"LeadingSeparator", ".5", true, 0.5L},
        TParseRow{"TrailingSeparator", "5.", true, 5.0L},
        TParseRow{"SeparatorAlone", ".", true, 0.0L}, TParseRow{"CommaAlone", ",", true, 0.0L},
        TParseRow{"ExponentWithoutDigits", "1e", true, 1.0L},
        TParseRow{"ExponentSignWithoutDigits", "1e-", true, 1.0L},
        TParseRow{"LeadingZeros", "0007.50", true, 7.5L},
        TParseRow{"ManyDigits", "123456789012345678901234567890", true,
                  123456789012345678901234567890.0L},
        TParseRow{"CorrectlyRounded", "0.1", true, 0.1L},
        TParseRow{"ExponentJustBelowTheLimit", "1e499", true, 1e499L},
        TParseRow{"ExponentReachingTheLimit", "1e500", true, 1e500L},
        TParseRow{"ExponentLeadingZerosAreRead", "1e0000000000002", true, 100.0L},
        TParseRow{"FractionShiftsTheExponent", "0.000001e-4940", true, 1e-4946L},
        TParseRow{"UnderflowIsZero", "1e-4999", true, 0.0L},
        TParseRow{"LargeButInRange", "1e4931", true, 1e4931L}, TParseRow{"Empty", "", false},
        TParseRow{"SpacesOnly", "   ", false}, TParseRow{"SignAlone", "-", false},
        TParseRow{"ExponentAlone", "e5", false}, TParseRow{"SpaceInside", "1 000", false},
        TParseRow{"ThousandsAndPoint", "1,000.5", false}, TParseRow{"TwoSeparators", "1..5", false},
        TParseRow{"DegreeSign", "20°", false}, TParseRow{"Hexadecimal", "0x10", false},
        TParseRow{"LeadingTab", "\t20", false}, TParseRow{"TrailingTab", "20\t", false},
        TParseRow{"NoBreakSpace", "\u00A020", false},
        TParseRow{"SignAfterSpaceInside", "- 5", false}, TParseRow{"TwoSigns", "+-5", false},
        TParseRow{"ExponentBeyondTheLimit", "1e5000", false},
        TParseRow{"TooLargeForTheType", "1e4999", false},
        TParseRow{"TooLargeByItsDigits", "2e4932", false},
        TParseRow{"SecondExponent", "1e5e5", false}, TParseRow{"Letter", "12a", false},
        TParseRow{"Infinity", "inf", false}, TParseRow{"NotANumber", "nan", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ParseDecimal, FailureNamesTheCopyWithTheSeparatorReplaced) {
  try {
    ParseDecimal("1,000.5", ".");
    FAIL() << "no failure";
  } catch (const TConvertError& error) {
    EXPECT_STREQ(error.what(), "'1.000.5' is not a valid floating point value");
  }
  try {
    ParseDecimal("20°", ",");
    FAIL() << "no failure";
  } catch (const TConvertError& error) {
    EXPECT_STREQ(error.what(), "'20°' is not a valid floating point value");
  }
}

TEST(ParseDecimal, TheLocalesOwnSeparatorCanBeTyped) {
  EXPECT_EQ(ParseDecimal("1\u066B5", "\u066B"), 1.5L);
  EXPECT_FALSE(TryParseDecimal("1\u066B5", ".").has_value());
}

TEST(ParseDecimal, AnEmptySeparatorMeansAPoint) {
  EXPECT_EQ(ParseDecimal("1,5", ""), 1.5L);
}

TEST(ParseDecimal, NegativeZeroIsZero) {
  EXPECT_EQ(ParseDecimal("-0", "."), 0.0L);
}

TEST(ParseDecimal, DoesNotDependOnTheProcessLocale) {
  // Under a Russian locale strtod("12.5") reads 12; ParseDecimal must read 12.5 still.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
    GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine";
  }
  const auto point = TryParseDecimal("12.5", ".");
  const auto comma = TryParseDecimal("12,5", ",");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(point, 12.5L);
  EXPECT_EQ(comma, 12.5L);
}

}  // namespace
}  // namespace humix::calc
