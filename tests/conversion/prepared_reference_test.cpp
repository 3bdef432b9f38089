// The reference model's batch rows with their fixed fields read once: every row converts as
// ConvertReference converts the same texts (result, status, message and errors), the number
// cells read to the double that from_chars reads, and a batch whose columns give more than
// numbers, or whose fixed fields do not read, is not prepared.
#include "conversion/prepared_reference.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "conversion/numbers.h"
#include "conversion/reference_request.h"
#include "conversion/result_words.h"

namespace humix::conversion {
namespace {

// A row's texts as the batch gives them: every field its default (not given), the model
// reference, then the options, then the cells of the column fields.
struct TRowTexts {
  std::vector<std::pair<TField, std::string>> Options;
  std::vector<std::pair<TField, std::string>> Cells;
};

TFieldTexts TextsOf(const TRowTexts& row, TColumnFields& fromColumn) {
  TFieldTexts texts = DefaultFieldTexts();
  texts[static_cast<std::size_t>(TField::Model)] = GivenText("reference");
  for (const auto& [field, text] : row.Options) {
    texts[static_cast<std::size_t>(field)] = GivenText(text);
  }
  fromColumn = {};
  for (const auto& [field, text] : row.Cells) {
    texts[static_cast<std::size_t>(field)] = GivenText(text);
    fromColumn[static_cast<std::size_t>(field)] = true;
  }
  return texts;
}

struct TPreparedCase {
  const char* Name;
  TRowTexts Row;
};

void PrintTo(const TPreparedCase& c, std::ostream* out) {
  *out << c.Name;
}

class PreparedReference : public ::testing::TestWithParam<TPreparedCase> {};

TEST_P(PreparedReference, ConvertsAsTheRowsTextsDo) {
  TColumnFields fromColumn{};
  const TFieldTexts texts = TextsOf(GetParam().Row, fromColumn);
  const std::optional<TPreparedReference> prepared = TPreparedReference::Prepare(texts, fromColumn);
  ASSERT_TRUE(prepared.has_value());
  const TConversionResult expected = ConvertReference(texts, ",");
  const TConversionResult got = prepared->Convert(texts, ",");
  EXPECT_EQ(got.Text, expected.Text);
  EXPECT_EQ(StatusWord(got), StatusWord(expected));
  EXPECT_EQ(ResultMessage(got), ResultMessage(expected));
  EXPECT_EQ(got.Status, expected.Status);
  EXPECT_EQ(got.Value, expected.Value);
  EXPECT_EQ(got.Warnings, expected.Warnings);
  ASSERT_EQ(got.Errors.size(), expected.Errors.size());
  for (std::size_t i = 0; i < got.Errors.size(); ++i) {
    EXPECT_EQ(got.Errors[i].Field, expected.Errors[i].Field) << i;
    EXPECT_EQ(got.Errors[i].Message, expected.Errors[i].Message) << i;
  }
}

using F = TField;
const std::vector<std::pair<TField, std::string>> kRhToDewPoint = {{F::From, "rh-water"},
                                                                   {F::To, "dew-point"}};

std::vector<std::pair<TField, std::string>> With(
    std::vector<std::pair<TField, std::string>> options,
    const std::vector<std::pair<TField, std::string>>& more) {
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PreparedReference,
    ::testing::Values(
        TPreparedCase{"ValueCellAtTheDefaults", {kRhToDewPoint, {{F::Value, "50"}}}},
        // A defaulted temperature is 20 °C in any unit; a typed one is in --t-unit.
        TPreparedCase{"DefaultTemperaturesInKelvin",
                      {With(kRhToDewPoint, {{F::TUnit, "k"}}), {{F::Value, "50"}}}},
        TPreparedCase{"TypedTemperatureInKelvin",
                      {With(kRhToDewPoint, {{F::TUnit, "k"}, {F::TOut, "300"}}),
                       {{F::Value, "50"}, {F::TIn, "300"}}}},
        TPreparedCase{"EveryNumberACellInFahrenheit",
                      {With(kRhToDewPoint, {{F::TUnit, "f"}, {F::PInUnit, "psi"}}),
                       {{F::Value, "65.2"},
                        {F::TIn, "90"},
                        {F::TOut, "80"},
                        {F::PIn, "14.7"},
                        {F::POut, "1"}}}},
        TPreparedCase{"PartialPressureInItsUnit",
                      {{{F::From, "partial-pressure"}, {F::To, "frost-point"}, {F::PvUnit, "Pa"}},
                       {{F::Value, "100"}}}},
        TPreparedCase{"TemperatureMeasureOut",
                      {{{F::From, "ppmv"}, {F::To, "wet-bulb"}, {F::TUnit, "f"}},
                       {{F::Value, "5000"}, {F::TIn, "77"}}}},
        TPreparedCase{"OptionsOfEveryKind",
                      {{{F::From, "rh"},
                        {F::To, "mass-ratio"},
                        {F::Formula, "IAPWS"},
                        {F::Enhancement, "wmo"},
                        {F::Gas, "44.0095"},
                        {F::Digits, "9"}},
                       {{F::Value, " 50,5 "}, {F::TIn, "-5"}}}},
        TPreparedCase{"NumbersInOtherForms",
                      {kRhToDewPoint, {{F::Value, "5e1"}, {F::TIn, ".5E1"}, {F::TOut, "+20"}}}},
        TPreparedCase{"WarningsInTheStatus", {kRhToDewPoint, {{F::Value, "120"}, {F::TIn, "80"}}}},
        TPreparedCase{"ErrorOfTheModel", {kRhToDewPoint, {{F::Value, "-1"}}}},
        TPreparedCase{"BadCellsNamedInFieldOrder",
                      {kRhToDewPoint, {{F::Value, "x"}, {F::TIn, "1.2.3"}, {F::POut, ""}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TUnpreparedCase {
  const char* Name;
  TRowTexts Row;
};

void PrintTo(const TUnpreparedCase& c, std::ostream* out) {
  *out << c.Name;
}

class UnpreparedReference : public ::testing::TestWithParam<TUnpreparedCase> {};

TEST_P(UnpreparedReference, IsLeftToTheRowsTexts) {
  TColumnFields fromColumn{};
  const TFieldTexts texts = TextsOf(GetParam().Row, fromColumn);
  EXPECT_FALSE(TPreparedReference::Prepare(texts, fromColumn).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnpreparedReference,
    ::testing::Values(
        TUnpreparedCase{"MeasureColumn", {{{F::From, "rh-water"}}, {{F::To, "ppmv"}}}},
        TUnpreparedCase{"UnitColumn", {kRhToDewPoint, {{F::PInUnit, "kPa"}}}},
        TUnpreparedCase{"ReferenceFieldColumn", {kRhToDewPoint, {{F::Digits, "3"}}}},
        // The classic model's measure index, which every row of the reference model refuses.
        TUnpreparedCase{"FixedFieldThatDoesNotRead",
                        {{{F::From, "rh-water"}, {F::To, "4"}}, {{F::Value, "50"}}}},
        TUnpreparedCase{"FixedNumberThatDoesNotRead",
                        {With(kRhToDewPoint, {{F::PIn, "one"}}), {{F::Value, "50"}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The double that from_chars reads from text with "," read as ".".
std::optional<double> FromChars(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct TNumberCase {
  const char* Name;
  const char* Text;
  std::optional<double> Value;
};

void PrintTo(const TNumberCase& c, std::ostream* out) {
  *out << c.Name;
}

class ReferenceNumber : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(ReferenceNumber, ReadsAsFromChars) {
  double number = 0;
  ASSERT_EQ(ReadNumber(GetParam().Text, number), GetParam().Value.has_value());
  if (GetParam().Value) {
    EXPECT_EQ(number, *GetParam().Value);
    EXPECT_EQ(std::signbit(number), std::signbit(*GetParam().Value));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReferenceNumber,
    ::testing::Values(
        TNumberCase{"Integer", "56", 56.0}, TNumberCase{"Decimal", "-12.34", -12.34},
        TNumberCase{"DecimalComma", "12,5", 12.5}, TNumberCase{"NegativeZero", "-0", -0.0},
        TNumberCase{"SpacesAround", "  7.25 ", 7.25},
        // 0.1 + 0.2 is not 0.3: the reading must round the decimal itself.
        TNumberCase{"TenthsThatDoNotAdd", "0.3", 0.3},
        TNumberCase{"FifteenDigits", "123456789.012345", 123456789.012345},
        TNumberCase{"SixteenDigits", "1234567890.123456", 1234567890.123456},
        TNumberCase{"Exponent", "1.5e-3", 1.5e-3}, TNumberCase{"LeadingSeparator", ".5", 0.5},
        TNumberCase{"TrailingSeparator", "5.", 5.0}, TNumberCase{"Empty", "", std::nullopt},
        TNumberCase{"SignAlone", "-", std::nullopt},
        TNumberCase{"TwoSeparators", "1.2.3", std::nullopt},
        TNumberCase{"Letters", "1O", std::nullopt}, TNumberCase{"Overflow", "1e999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

// Decimals of every length up to 17 digits with every count of decimals, as a batch's cells
// hold them: each the double that from_chars reads (the short ones are read by a division, which
// rounds correctly only while its integer and its power of ten are exact).
TEST(ReferenceNumberDecimals, ReadAsFromCharsAtEveryLength) {
  std::mt19937_64 random(20261224);
  for (int digits = 1; digits <= 17; ++digits) {
    for (int decimals = 0; decimals < digits; ++decimals) {
      for (int i = 0; i < 200; ++i) {
        std::string text = random() % 2 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
          if (d == digits - decimals) text += random() % 2 == 0 ? "." : ",";
          text += static_cast<char>('0' + random() % 10);
        }
        const std::optional<double> expected = FromChars(text);
        double number = 0;
        ASSERT_TRUE(expected.has_value()) << text;
        ASSERT_TRUE(ReadNumber(text, number)) << text;
        ASSERT_EQ(number, *expected) << text;
      }
    }
  }
}

}  // namespace
}  // namespace humix::conversion
