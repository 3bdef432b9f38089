// The names and indexes that the converter accepts for measures, pressure units, formula sets
// and fields, and the lists of choices its messages show.
#include "conversion/field_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace humix::conversion {
namespace {

struct TNameRow {
  const char* Name;
  const char* Text;
  std::optional<int> Expected;  // nothing: the text is refused
};

void PrintTo(const TNameRow& row, std::ostream* out) {
  *out << row.Name;
}

std::string RowName(const ::testing::TestParamInfo<TNameRow>& info) {
  return info.param.Name;
}

class MeasureNames : public ::testing::TestWithParam<TNameRow> {};

TEST_P(MeasureNames, Parse) {
  const auto measure = ParseMeasure(GetParam().Text);
  ASSERT_EQ(measure.has_value(), GetParam().Expected.has_value()) << GetParam().Text;
  if (measure) {
    EXPECT_EQ(*measure, *GetParam().Expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MeasureNames,
    ::testing::Values(
        TNameRow{"Rh", "rh", 0}, TNameRow{"RhWater", "rh-water", 1},
        TNameRow{"FrostPoint", "frost-point", 2}, TNameRow{"DewPoint", "dew-point", 3},
        TNameRow{"MassConc", "mass-conc", 4}, TNameRow{"PartialPressure", "partial-pressure", 5},
        TNameRow{"Ppmv", "ppmv", 6}, TNameRow{"MassRatio", "mass-ratio", 7},
        TNameRow{"WetBulb", "wet-bulb", 8}, TNameRow{"UpperCase", "DEW-Point", 3},
        TNameRow{"SpacesAround", "  ppmv ", 6}, TNameRow{"IndexZero", "0", 0},
        TNameRow{"IndexEight", "8", 8}, TNameRow{"NoSelection", "-1", -1},
        TNameRow{"IndexWithSpaces", " 4 ", 4}, TNameRow{"LeadingZero", "05", 5},
        TNameRow{"IndexNine", "9", std::nullopt}, TNameRow{"IndexMinusTwo", "-2", std::nullopt},
        TNameRow{"PlusSign", "+1", std::nullopt}, TNameRow{"Fraction", "1.0", std::nullopt},
        TNameRow{"Empty", "", std::nullopt}, TNameRow{"OnlySpaces", "  ", std::nullopt},
        TNameRow{"NamePrefix", "dew", std::nullopt},
        TNameRow{"NameWithSuffix", "rh-waterx", std::nullopt},
        TNameRow{"Underscore", "rh_water", 1}, TNameRow{"Tab", "\trh", std::nullopt},
        TNameRow{"HugeIndex", "99999999999", std::nullopt}),
    RowName);

class PressureUnitNames : public ::testing::TestWithParam<TNameRow> {};

TEST_P(PressureUnitNames, Parse) {
  const auto unit = ParsePressureUnit(GetParam().Text);
  ASSERT_EQ(unit.has_value(), GetParam().Expected.has_value()) << GetParam().Text;
  if (unit) {
    EXPECT_EQ(*unit, *GetParam().Expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PressureUnitNames,
    ::testing::Values(TNameRow{"KgfCm2", "kgf-cm2", 0}, TNameRow{"MmHg", "mmhg", 1},
                      TNameRow{"Mbar", "mbar", 2}, TNameRow{"KPa", "kPa", 3},
                      TNameRow{"Atm", "ATM", 4}, TNameRow{"IndexZero", "0", 0},
                      TNameRow{"IndexFour", "4", 4}, TNameRow{"IndexFive", "5", std::nullopt},
                      TNameRow{"NoSelection", "-1", std::nullopt},
                      TNameRow{"MixedCaseAndSpace", "mBar ", 2},
                      TNameRow{"Psi", "psi", std::nullopt}, TNameRow{"Empty", "", std::nullopt}),
    RowName);

class FormulaNames : public ::testing::TestWithParam<TNameRow> {};

TEST_P(FormulaNames, Parse) {
  const auto formula = ParseFormula(GetParam().Text);
  ASSERT_EQ(formula.has_value(), GetParam().Expected.has_value()) << GetParam().Text;
  if (formula) {
    EXPECT_EQ(int{*formula}, *GetParam().Expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaNames,
    ::testing::Values(TNameRow{"Wmo", "wmo", 0}, TNameRow{"GoffGratch", "Goff-Gratch", 1},
                      TNameRow{"ByteZero", "0", 0}, TNameRow{"ByteOne", "1", 1},
                      TNameRow{"ByteTwo", "2", 2}, TNameRow{"LastByte", "255", 255},
                      TNameRow{"BeyondByte", "256", std::nullopt},
                      TNameRow{"Negative", "-1", std::nullopt},
                      TNameRow{"GoffGratchWithSpace", "goff gratch", std::nullopt},
                      TNameRow{"Empty", "", std::nullopt}),
    RowName);

class FieldNames : public ::testing::TestWithParam<TNameRow> {};

TEST_P(FieldNames, ByName) {
  const auto field = FieldByName(GetParam().Text);
  ASSERT_EQ(field.has_value(), GetParam().Expected.has_value()) << GetParam().Text;
  if (field) {
    EXPECT_EQ(static_cast<int>(*field), *GetParam().Expected);
    EXPECT_EQ(FieldName(*field), GetParam().Text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldNames,
    ::testing::Values(TNameRow{"From", "from", 0}, TNameRow{"Value", "value", 1},
                      TNameRow{"To", "to", 2}, TNameRow{"TIn", "t-in", 3},
                      TNameRow{"TOut", "t-out", 4}, TNameRow{"PIn", "p-in", 5},
                      TNameRow{"PInUnit", "p-in-unit", 6}, TNameRow{"POut", "p-out", 7},
                      TNameRow{"POutUnit", "p-out-unit", 8}, TNameRow{"Formula", "formula", 9},
                      TNameRow{"Model", "model", 10}, TNameRow{"Enhancement", "enhancement", 11},
                      TNameRow{"Gas", "gas", 12}, TNameRow{"TUnit", "t-unit", 13},
                      TNameRow{"PvUnit", "pv-unit", 14},
                      TNameRow{"PsychrometerCoefficient", "psychrometer-coefficient", 15},
                      TNameRow{"Bulb", "bulb", 16}, TNameRow{"Digits", "digits", 17},
                      TNameRow{"TheResultIsNoField", "result", std::nullopt},
                      TNameRow{"UpperCaseIsNoField", "Value", std::nullopt}),
    RowName);

// Each list names every entry with its index, so that an error message shows all choices.
struct TChoicesRow {
  const char* Name;
  std::string (*Choices)();
  const char* Expected;
};

class NameChoices : public ::testing::TestWithParam<TChoicesRow> {};

TEST_P(NameChoices, ListEveryNameWithItsIndex) {
  EXPECT_EQ(GetParam().Choices(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NameChoices,
    ::testing::Values(
        TChoicesRow{"Measures", MeasureChoices,
                    "rh (0), rh-water (1), frost-point (2), dew-point (3), mass-conc (4), "
                    "partial-pressure (5), ppmv (6), mass-ratio (7), wet-bulb (8), or -1 for none"},
        TChoicesRow{"PressureUnits", PressureUnitChoices,
                    "kgf-cm2 (0), mmhg (1), mbar (2), kpa (3), atm (4)"},
        TChoicesRow{"Formulas", FormulaChoices,
                    "wmo (0), goff-gratch (1), or another byte 2 to 255 for none"}),
    [](const ::testing::TestParamInfo<TChoicesRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::conversion
