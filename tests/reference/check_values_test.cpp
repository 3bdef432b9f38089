// Each saturation formulation and the enhancement factor against the check values published
// with it, to the digits given there; each table names its source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reference/reference.h"

namespace humix::reference {
namespace {

struct TCheckRow {
  const char* Name;
  TFormulation Formulation;
  bool OverIce;
  double TemperatureK;
  double PressurePa;  // the published value
  double Tolerance;   // half a unit in the last published digit, Pa
};

class SaturationCheckValue : public ::testing::TestWithParam<TCheckRow> {};

TEST_P(SaturationCheckValue, MatchesThePublishedDigits) {
  const TCheckRow& row = GetParam();
  const double p = row.OverIce ? SaturationIce(row.Formulation, row.TemperatureK)
                               : SaturationWater(row.Formulation, row.TemperatureK);
  EXPECT_NEAR(p, row.PressurePa, row.Tolerance);
}

// IAPWS SR1-86(1992) (Wagner and Pruss 1993), Table 1: the saturation pressure at the triple
// point, the normal boiling point and the critical point, to six significant digits.
// IAPWS R14-08(2011), Table 3: the sublimation pressure at 230 K, 8.947 35e-6 MPa.
INSTANTIATE_TEST_SUITE_P(
    Iapws, SaturationCheckValue,
    ::testing::Values(
        TCheckRow{"WaterTriplePoint", TFormulation::rfIapws, false, 273.16, 611.657, 0.0005},
        TCheckRow{"WaterNormalBoilingPoint", TFormulation::rfIapws, false, 373.1243, 101325.0, 0.5},
        TCheckRow{"WaterCriticalPoint", TFormulation::rfIapws, false, 647.096, 22.064e6, 500.0},
        TCheckRow{"IceAt230K", TFormulation::rfIapws, true, 230.0, 8.94735, 0.000005},
        TCheckRow{"IceTriplePoint", TFormulation::rfIapws, true, 273.16, 611.657, 0.0005}),
    [](const auto& info) { return std::string(info.param.Name); });

// Murphy and Koop 2005, Table C1, "Values recommended for checking computer codes": ice from eq.
// (7), liquid (supercooled included) from eq. (10), to the digits of the table.
INSTANTIATE_TEST_SUITE_P(
    MurphyKoop, SaturationCheckValue,
    ::testing::Values(
        TCheckRow{"IceAt150K", TFormulation::rfMurphyKoop, true, 150.0, 6.106e-6, 0.0005e-6},
        TCheckRow{"IceAt180K", TFormulation::rfMurphyKoop, true, 180.0, 0.0053975, 0.00000005},
        TCheckRow{"IceAt210K", TFormulation::rfMurphyKoop, true, 210.0, 0.70202, 0.000005},
        TCheckRow{"IceAt240K", TFormulation::rfMurphyKoop, true, 240.0, 27.272, 0.0005},
        TCheckRow{"IceAt273_16K", TFormulation::rfMurphyKoop, true, 273.16, 611.657, 0.0005},
        TCheckRow{"WaterAt150K", TFormulation::rfMurphyKoop, false, 150.0, 1.562e-5, 0.0005e-5},
        TCheckRow{"WaterAt180K", TFormulation::rfMurphyKoop, false, 180.0, 0.011239, 0.0000005},
        TCheckRow{"WaterAt210K", TFormulation::rfMurphyKoop, false, 210.0, 1.2335, 0.00005},
        TCheckRow{"WaterAt240K", TFormulation::rfMurphyKoop, false, 240.0, 37.667, 0.0005},
        TCheckRow{"WaterAt273_16K", TFormulation::rfMurphyKoop, false, 273.16, 611.657, 0.0005},
        TCheckRow{"WaterAt300K", TFormulation::rfMurphyKoop, false, 300.0, 3536.8, 0.05}),
    [](const auto& info) { return std::string(info.param.Name); });

// The triple-point pressure 611.657 Pa (Guildner, Johnson and Jones 1976) that Hardy's equations
// keep from Wexler's (Wexler 1976, J. Res. NBS 80A, 775: "611.657 Pa"; Wexler 1977 for ice),
// and that Sonntag 1990 fixes both of his equations to; six digits.
INSTANTIATE_TEST_SUITE_P(
    TriplePoint, SaturationCheckValue,
    ::testing::Values(
        TCheckRow{"HardyWater", TFormulation::rfHardy, false, 273.16, 611.657, 0.0005},
        TCheckRow{"HardyIce", TFormulation::rfHardy, true, 273.16, 611.657, 0.0005},
        TCheckRow{"SonntagWater", TFormulation::rfSonntag, false, 273.16, 611.657, 0.0005},
        TCheckRow{"SonntagIce", TFormulation::rfSonntag, true, 273.16, 611.657, 0.0005}),
    [](const auto& info) { return std::string(info.param.Name); });

// Goff and Gratch in the form of the Smithsonian Meteorological Tables (List, 6th revised
// edition, 1951): Table 94, saturation vapour pressure over water, and the ice point of Table 96,
// in mb at whole degrees Celsius, to the five digits printed (half a unit in the last digit).
// The tables' °C is the model's: 0 °C is 273.15 K here and 273.16 K on the tables' scale. The
// steam point itself, e_ws = 1013.246 mb at 100 °C, holds to rounding.
INSTANTIATE_TEST_SUITE_P(
    GoffGratch, SaturationCheckValue,
    ::testing::Values(
        TCheckRow{"WaterAt100C", TFormulation::rfGoffGratch, false, 373.15, 101325, 0.5},
        TCheckRow{"WaterAt90C", TFormulation::rfGoffGratch, false, 363.15, 70113, 0.5},
        TCheckRow{"WaterAt80C", TFormulation::rfGoffGratch, false, 353.15, 47367, 0.5},
        TCheckRow{"WaterAt70C", TFormulation::rfGoffGratch, false, 343.15, 31169, 0.5},
        TCheckRow{"WaterAt60C", TFormulation::rfGoffGratch, false, 333.15, 19926, 0.5},
        TCheckRow{"WaterAt50C", TFormulation::rfGoffGratch, false, 323.15, 12340, 0.5},
        TCheckRow{"WaterAt40C", TFormulation::rfGoffGratch, false, 313.15, 7377.7, 0.05},
        TCheckRow{"WaterAt30C", TFormulation::rfGoffGratch, false, 303.15, 4243, 0.05},
        TCheckRow{"WaterAt20C", TFormulation::rfGoffGratch, false, 293.15, 2337.3, 0.05},
        TCheckRow{"WaterAt10C", TFormulation::rfGoffGratch, false, 283.15, 1227.2, 0.05},
        TCheckRow{"WaterAt0C", TFormulation::rfGoffGratch, false, 273.15, 610.78, 0.005},
        TCheckRow{"WaterAtMinus10C", TFormulation::rfGoffGratch, false, 263.15, 286.27, 0.005},
        TCheckRow{"WaterAtMinus20C", TFormulation::rfGoffGratch, false, 253.15, 125.4, 0.005},
        TCheckRow{"WaterAtMinus30C", TFormulation::rfGoffGratch, false, 243.15, 50.88, 0.0005},
        TCheckRow{"IceAt0C", TFormulation::rfGoffGratch, true, 273.15, 610.71, 0.005},
        TCheckRow{"SteamPoint", TFormulation::rfGoffGratch, false, 373.15, 101324.6, 1e-8}),
    [](const auto& info) { return std::string(info.param.Name); });

// WMO-No. 8 (2018), Volume I, Chapter 4, Annex 4.B: the Magnus formulas give 6.112 hPa over water
// and over ice at 0 °C, to the digits printed there.
INSTANTIATE_TEST_SUITE_P(
    Magnus, SaturationCheckValue,
    ::testing::Values(TCheckRow{"WaterAt0C", TFormulation::rfMagnus, false, 273.15, 611.2, 0.05},
                      TCheckRow{"IceAt0C", TFormulation::rfMagnus, true, 273.15, 611.2, 0.05}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TRelativeRow {
  const char* Name;
  TFormulation Formulation;
  bool OverIce;
  double TemperatureK;
  double PressurePa;  // the published value
  double Relative;    // the agreement the source states
};

class SaturationTableValue : public ::testing::TestWithParam<TRelativeRow> {};

TEST_P(SaturationTableValue, AgreesAsItsSourceStates) {
  const TRelativeRow& row = GetParam();
  const double p = row.OverIce ? SaturationIce(row.Formulation, row.TemperatureK)
                               : SaturationWater(row.Formulation, row.TemperatureK);
  EXPECT_NEAR(p, row.PressurePa, row.PressurePa * row.Relative);
}

// ASHRAE Handbook - Fundamentals (2017), Chapter 1, Table 3 (saturation pressure, from IAPWS-95
// and IAPWS 2011); the Handbook states that its eqs. (5) and (6), Hyland and Wexler's, agree with
// the table to 300 ppm. Below -20 °C over ice, the table's five digits at -60 °C (1.08 Pa) are
// its precision.
INSTANTIATE_TEST_SUITE_P(
    HylandWexler, SaturationTableValue,
    ::testing::Values(
        TRelativeRow{"IceAtMinus60C", TFormulation::rfHylandWexler, true, 213.15, 1.08, 0.005},
        TRelativeRow{"IceAtMinus20C", TFormulation::rfHylandWexler, true, 253.15, 103.24, 3e-4},
        TRelativeRow{"IceAtMinus5C", TFormulation::rfHylandWexler, true, 268.15, 401.74, 3e-4},
        TRelativeRow{"WaterAt5C", TFormulation::rfHylandWexler, false, 278.15, 872.6, 3e-4},
        TRelativeRow{"WaterAt25C", TFormulation::rfHylandWexler, false, 298.15, 3169.7, 3e-4},
        TRelativeRow{"WaterAt50C", TFormulation::rfHylandWexler, false, 323.15, 12351.3, 3e-4},
        TRelativeRow{"WaterAt100C", TFormulation::rfHylandWexler, false, 373.15, 101418.0, 3e-4},
        TRelativeRow{"WaterAt150C", TFormulation::rfHylandWexler, false, 423.15, 476101.4, 3e-4}),
    [](const auto& info) { return std::string(info.param.Name); });

// The enhancement factor in air at one atmosphere, through the humidity ratio at saturation
// W_s = (M_w / M_air) x_s / (1 - x_s), x_s = f e_s / p: ASHRAE Handbook - Fundamentals (2017),
// Chapter 1, Table 2 (moist air at 101.325 kPa, from IAPWS-95 and the Hyland-Wexler virial
// enhancement), W_s in kg/kg to the digits printed. The tolerance: half a unit in the last
// digit, plus 1e-4 relative for the Handbook's formulation against Hardy's formulations and his
// Greenspan-form enhancement factor (and its molar-mass ratio 0.621945 against 0.621963 here).
// Without the enhancement factor W_s comes out 0.4 % low.
struct THumidityRatioRow {
  const char* Name;
  double TemperatureK;
  double HumidityRatio;  // kg/kg, as printed
  double HalfUnit;       // half a unit in its last digit, kg/kg
};

void PrintTo(const THumidityRatioRow& row, std::ostream* out) {
  *out << row.Name;
}

class SaturationHumidityRatio : public ::testing::TestWithParam<THumidityRatioRow> {};

TEST_P(SaturationHumidityRatio, AgreesWithTheHandbooksTable) {
  const THumidityRatioRow& row = GetParam();
  const TStateT<double> state{row.TemperatureK, 101325.0};
  const TResult result =
      Convert(TMeasure::rmRh, 100, state, TMeasure::rmMassRatio, state, TModel{});
  ASSERT_TRUE(result.Ok) << result.Error;
  const double ws = result.Value * 1e-3;  // g/kg to kg/kg
  EXPECT_NEAR(ws, row.HumidityRatio, row.HalfUnit + 1e-4 * row.HumidityRatio);
}

INSTANTIATE_TEST_SUITE_P(
    Enhancement, SaturationHumidityRatio,
    ::testing::Values(THumidityRatioRow{"IceAtMinus10C", 263.15, 0.001606, 0.5e-6},
                      THumidityRatioRow{"WaterAt0C", 273.15, 0.003789, 0.5e-6},
                      THumidityRatioRow{"WaterAt10C", 283.15, 0.007661, 0.5e-6},
                      THumidityRatioRow{"WaterAt20C", 293.15, 0.014758, 0.5e-6},
                      THumidityRatioRow{"WaterAt30C", 303.15, 0.027329, 0.5e-6},
                      THumidityRatioRow{"WaterAt40C", 313.15, 0.049141, 0.5e-6}),
    [](const auto& info) { return std::string(info.param.Name); });

// Hardy's two fits over water (-50 to 0 °C and 0 to 100 °C, Table 2) describe one enhancement
// factor: at 0 °C they meet to 1e-5 up to one atmosphere and to 1e-4 at 1 and 2 MPa, while his
// set for ice, taken for water by mistake, misses them by 2e-5 at 10 kPa and 2e-3 at 2 MPa.
struct TFitRow {
  const char* Name;
  double PressurePa;
  double Relative;
};

void PrintTo(const TFitRow& row, std::ostream* out) {
  *out << row.Name;
}

class HardyFitsMeet : public ::testing::TestWithParam<TFitRow> {};

TEST_P(HardyFitsMeet, AtZeroCelsius) {
  const TFitRow& row = GetParam();
  // Either side of 0 °C, where EnhancementFactor changes from one set to the other.
  const double below = 273.15 - 1e-9;
  const double above = 273.15;
  const double fBelow = EnhancementFactor(TEnhancement::reHardy, false, below, row.PressurePa,
                                          SaturationWater(TFormulation::rfHardy, below));
  const double fAbove = EnhancementFactor(TEnhancement::reHardy, false, above, row.PressurePa,
                                          SaturationWater(TFormulation::rfHardy, above));
  EXPECT_NEAR(fBelow, fAbove, row.Relative * fAbove);
}

INSTANTIATE_TEST_SUITE_P(Pressures, HardyFitsMeet,
                         ::testing::Values(TFitRow{"At10kPa", 1e4, 1e-5},
                                           TFitRow{"AtOneAtmosphere", 101325.0, 1e-5},
                                           TFitRow{"At1MPa", 1e6, 1e-4},
                                           TFitRow{"At2MPa", 2e6, 2e-4}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace humix::reference
