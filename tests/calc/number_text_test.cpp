// The general number format with 15 significant digits.
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace humix::calc {
namespace {

struct TTextRow {
  const char* Name;
  long double Value;
  const char* Expected;  // with "." as the separator
};

class GeneralFormat : public ::testing::TestWithParam<TTextRow> {};

TEST_P(GeneralFormat, Writes) {
  EXPECT_EQ(FormatGeneral15(GetParam().Value, "."), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFormat,
    ::testing::Values(
        TTextRow{"Zero", 0.0L, "0"}, TTextRow{"NegativeZero", -0.0L, "0"},
        TTextRow{"Integer", 50.0L, "50"}, TTextRow{"Negative", -20.0L, "-20"},
        TTextRow{"ThreeDecimals", 9.271L, "9.271"}, TTextRow{"TrailingZerosDropped", 11.7L, "11.7"},
        TTextRow{"BelowOne", 0.999L, "0.999"},
        // k, the decimal point's place relative to the first digit, from -3 to 15 is plain.
        TTextRow{"KIsMinus3", 0.0001234L, "0.0001234"},
        TTextRow{"KIsMinus4", 0.00001234L, "1.234E-5"},
        TTextRow{"KIsMinus4OneDigit", 0.00001L, "1E-5"},
        TTextRow{"KIs15", 123456789012345.0L, "123456789012345"},
        TTextRow{"KIs15WithFraction", 12345678901234.5L, "12345678901234.5"},
        TTextRow{"KIs16", 1234567890123456.0L, "1.23456789012346E15"},
        TTextRow{"KIs16OneDigit", 1e15L, "1E15"},
        TTextRow{"NegativeScientific", -2.5e20L, "-2.5E20"},
        TTextRow{"ZerosAppendedToTheIntegerPart", 1.2e14L, "120000000000000"},
        // The sixteenth digit decides the fifteenth, with carry.
        TTextRow{"SixteenthDigitFiveRaises", 1.000000000000005L, "1.00000000000001"},
        TTextRow{"SixteenthDigitFourKeeps", 1.000000000000004L, "1"},
        TTextRow{"CarryThroughNines", 9.999999999999996L, "10"},
        TTextRow{"CarryIntoScientific", 999999999999999.6L, "1E15"},
        TTextRow{"LargestExtended", 1.18973149535723176502e4932L, "1.18973149535723E4932"},
        TTextRow{"SmallestSubnormal", std::numeric_limits<long double>::denorm_min(),
                 "3.64519953188247E-4951"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GeneralFormat, SeparatorIsTheCallers) {
  EXPECT_EQ(FormatGeneral15(-9.271L, ","), "-9,271");
  EXPECT_EQ(FormatGeneral15(0.05L, ","), "0,05");
  EXPECT_EQ(FormatGeneral15(1.5e-7L, "\u066B"), "1\u066B5E-7");
  EXPECT_EQ(FormatGeneral15(42.0L, ","), "42");
}

}  // namespace
}  // namespace humix::calc
