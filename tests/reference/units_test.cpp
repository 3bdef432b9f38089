// Units and names: every pressure unit's factor, the temperature scales, the names both ways.
#include <gtest/gtest.h>

#include <string>

#include "reference/reference.h"

namespace humix::reference {
namespace {

struct TPressureRow {
  const char* Name;
  const char* Unit;
  double Pascals;
};

class PressureUnit : public ::testing::TestWithParam<TPressureRow> {};

TEST_P(PressureUnit, ConvertsByItsFactor) {
  const TPressureRow& row = GetParam();
  const auto unit = PressureUnitByName(row.Unit);
  ASSERT_TRUE(unit.has_value());
  EXPECT_DOUBLE_EQ(ToPascals(1.0, *unit), row.Pascals);
  EXPECT_DOUBLE_EQ(FromPascals(row.Pascals * 3.0, *unit), 3.0);
}

// NIST SP 811 (2008), Appendix B.
INSTANTIATE_TEST_SUITE_P(
    Units, PressureUnit,
    ::testing::Values(TPressureRow{"Pa", "Pa", 1.0}, TPressureRow{"hPa", "hPa", 100.0},
                      TPressureRow{"kPa", "kPa", 1000.0}, TPressureRow{"MPa", "MPa", 1e6},
                      TPressureRow{"mbar", "mbar", 100.0}, TPressureRow{"bar", "bar", 1e5},
                      TPressureRow{"atm", "atm", 101325.0},
                      TPressureRow{"mmHg", "mmHg", 133.322387415},
                      TPressureRow{"inHg", "inHg", 3386.388640341},
                      TPressureRow{"psi", "psi", 6894.757293168},
                      TPressureRow{"kgfPerCm2", "kgf/cm2", 98066.5},
                      TPressureRow{"kgfPerCm2Caret", "kgf/cm^2", 98066.5},
                      TPressureRow{"AnyCase", "KPA", 1000.0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PressureUnit, UnknownNameIsRefused) {
  EXPECT_FALSE(PressureUnitByName("torr!").has_value());
  EXPECT_FALSE(PressureUnitByName("").has_value());
}

TEST(TemperatureUnit, ScalesMeetAtTheirFixedPoints) {
  EXPECT_DOUBLE_EQ(ToKelvin(0.0, TTemperatureUnit::tuCelsius), 273.15);
  EXPECT_DOUBLE_EQ(ToKelvin(32.0, TTemperatureUnit::tuFahrenheit), 273.15);
  EXPECT_DOUBLE_EQ(ToKelvin(212.0, TTemperatureUnit::tuFahrenheit), 373.15);
  EXPECT_DOUBLE_EQ(ToKelvin(-40.0, TTemperatureUnit::tuFahrenheit),
                   ToKelvin(-40.0, TTemperatureUnit::tuCelsius));
  EXPECT_DOUBLE_EQ(FromKelvin(373.15, TTemperatureUnit::tuFahrenheit), 212.0);
  EXPECT_DOUBLE_EQ(FromKelvin(300.0, TTemperatureUnit::tuKelvin), 300.0);
  EXPECT_EQ(TemperatureUnitByName("F"), TTemperatureUnit::tuFahrenheit);
  EXPECT_FALSE(TemperatureUnitByName("r").has_value());
}

TEST(Names, EveryMeasureFormulationAndEnhancementReadsBack) {
  for (int i = 0; i < kMeasureCount; ++i) {
    const auto m = static_cast<TMeasure>(i);
    EXPECT_EQ(MeasureByName(MeasureName(m)), m) << i;
  }
  for (const TFormulationInfo& info : Formulations()) {
    EXPECT_EQ(FormulationByName(info.Name), info.Formulation);
    EXPECT_EQ(FormulationName(info.Formulation), info.Name);
    EXPECT_FALSE(info.Source.empty());
    EXPECT_FALSE(info.Range.empty());
  }
  EXPECT_EQ(Formulations().size(), static_cast<std::size_t>(kFormulationCount));
  for (const TEnhancementInfo& info : Enhancements()) {
    EXPECT_EQ(EnhancementByName(info.Name), info.Enhancement);
  }
  EXPECT_EQ(BulbByName("ice"), TBulb::rbIce);
  EXPECT_FALSE(MeasureByName("dewpoint").has_value());
  EXPECT_FALSE(FormulationByName("Hardy").has_value());
}

TEST(Gases, NamesAndFormulasGiveTheCitedMolarMasses) {
  EXPECT_DOUBLE_EQ(GasByName("air")->MolarMass, kDryAirMolarMass);
  EXPECT_DOUBLE_EQ(GasByName("N2")->MolarMass, 28.0134);
  EXPECT_DOUBLE_EQ(GasByName("nitrogen")->MolarMass, 28.0134);
  EXPECT_DOUBLE_EQ(GasByName("sf6")->MolarMass, 146.0554);
  EXPECT_EQ(Gases().size(), 9u);
  EXPECT_FALSE(GasByName("xenon").has_value());
}

}  // namespace
}  // namespace humix::reference
