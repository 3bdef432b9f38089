// Saturation vapour pressure: the four formulas over their table, the dispatcher's phase choice,
// and the failures outside the formulas' domain.
//
// Where the expected values come from. Each is its formula (calc/sat_pressure_formulas.h, with the
// coefficients as the engine states them) evaluated again, independently of the engine, at 40
// significant digits and rounded to seven: classic_check_values.py (beside this file, mpmath;
// the test calc.classic_check_values checks every row of FormulaTable and Dispatcher). Some
// follow by hand or from a published value: Goff-Gratch gives its reference pressures at its
// reference temperatures, where every term of its sums vanishes (1013.246 mbar at 373.16 K over
// water, 6.112 mbar at 273.16 K over ice); WMO's formula over ice gives 6.116570 mbar at
// 273.16 K, the triple-point pressure 611.657 Pa (IAPWS SR1-86(1992), Table 1), and over water
// 6.116458 mbar there.
#include "calc/sat_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace humix::calc {
namespace {

// Relative agreement to seven significant digits.
::testing::AssertionResult SevenDigits(long double actual, long double expected) {
  const long double tolerance = std::fabs(expected) * 5e-7L;
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::to_string(static_cast<double>(actual)) << " is not "
         << std::to_string(static_cast<double>(expected)) << " to seven digits";
}

struct TFormulaRow {
  const char* Name;
  long double TempK;
  long double WmoWater, WmoIce, GoffGratchWater, GoffGratchIce;  // mbar
};

class FormulaTable : public ::testing::TestWithParam<TFormulaRow> {};

TEST_P(FormulaTable, EachFormulaToSevenDigits) {
  const TFormulaRow& row = GetParam();
  EXPECT_TRUE(SevenDigits(SatPressWmoWater(row.TempK).Value(), row.WmoWater));
  EXPECT_TRUE(SevenDigits(SatPressWmoIce(row.TempK).Value(), row.WmoIce));
  EXPECT_TRUE(SevenDigits(SatPressGoffGratchWater(row.TempK).Value(), row.GoffGratchWater));
  EXPECT_TRUE(SevenDigits(SatPressGoffGratchIce(row.TempK).Value(), row.GoffGratchIce));
}

INSTANTIATE_TEST_SUITE_P(
    Temperatures, FormulaTable,
    ::testing::Values(TFormulaRow{"K253_16", 253.16L, 1.257376L, 1.031593L, 1.254006L, 1.032560L},
                      TFormulaRow{"K273_15", 273.15L, 6.112017L, 6.111530L, 6.103361L, 6.106969L},
                      TFormulaRow{"K273_16", 273.16L, 6.116458L, 6.116570L, 6.107798L, 6.112000L},
                      TFormulaRow{"K293_16", 293.16L, 23.39953L, 28.38769L, 23.37294L, 28.31813L},
                      TFormulaRow{"K373_16", 373.16L, 1013.598L, 2467.197L, 1013.246L, 2433.694L}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SatPressureFormulas, GoffGratchIsExactAtItsReferencePoints) {
  // Every term of the sums vanishes there.
  EXPECT_EQ(SatPressGoffGratchWater(373.16L).Value(), 1013.246L);
  EXPECT_EQ(SatPressGoffGratchIce(273.16L).Value(), 6.112L);
}

struct TDispatchRow {
  const char* Name;
  TFormulaChoice Formula;
  std::uint8_t WaterOnly;
  long double TempK;
  long double Expected;  // mbar, seven digits
};

class Dispatcher : public ::testing::TestWithParam<TDispatchRow> {};

TEST_P(Dispatcher, ChoosesThePhaseAndTheSet) {
  const TDispatchRow& row = GetParam();
  EXPECT_TRUE(
      SevenDigits(SatPressure(row.Formula, row.WaterOnly, row.TempK).Value(), row.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    PhaseChoice, Dispatcher,
    ::testing::Values(
        // At exactly 273.16 K the comparison is strict: water, whatever the flag.
        TDispatchRow{"WmoIcePointFlagFalse", 0, 0, 273.16L, 6.116458L},
        TDispatchRow{"WmoIcePointFlagTrue", 0, 1, 273.16L, 6.116458L},
        TDispatchRow{"GoffGratchIcePointFlagFalse", 1, 0, 273.16L, 6.107798L},
        TDispatchRow{"WmoJustBelowIceOverIce", 0, 0, 273.15L, 6.111530L},
        TDispatchRow{"WmoJustBelowIceWaterOnly", 0, 1, 273.15L, 6.112017L},
        TDispatchRow{"GoffGratchJustBelowIceOverIce", 1, 0, 273.15L, 6.106969L},
        TDispatchRow{"GoffGratchJustBelowIceWaterOnly", 1, 1, 273.15L, 6.103361L},
        TDispatchRow{"WmoColdOverIce", 0, 0, 253.16L, 1.031593L},
        TDispatchRow{"GoffGratchColdOverIce", 1, 0, 253.16L, 1.032560L},
        TDispatchRow{"WmoColdWaterOnly", 0, 1, 253.16L, 1.257376L},
        TDispatchRow{"GoffGratchColdWaterOnly", 1, 1, 253.16L, 1.254006L},
        // Any non-zero flag byte counts as true.
        TDispatchRow{"FlagByte255CountsAsTrue", 0, 255, 253.16L, 1.257376L},
        TDispatchRow{"WmoWarmFlagFalse", 0, 0, 293.16L, 23.39953L},
        TDispatchRow{"WmoWarmFlagTrue", 0, 1, 293.16L, 23.39953L},
        TDispatchRow{"GoffGratchWarmFlagFalse", 1, 0, 293.16L, 23.37294L},
        TDispatchRow{"GoffGratchWarmFlagTrue", 1, 1, 293.16L, 23.37294L}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SatPressure, OtherFormulaBytesGiveZero) {
  for (const int formula : {2, 3, 127, 255}) {
    for (const long double t : {1.0L, 273.16L, 373.16L, 1e6L}) {
      EXPECT_EQ(SatPressure(static_cast<TFormulaChoice>(formula), 0, t).Value(), 0.0L);
    }
  }
}

struct TFailureRow {
  const char* Name;
  TFormulaChoice Formula;
  std::uint8_t WaterOnly;
  long double TempK;
};

class SatPressureFailure : public ::testing::TestWithParam<TFailureRow> {};

TEST_P(SatPressureFailure, FailsInsteadOfReturningANumber) {
  const TFailureRow& row = GetParam();
  EXPECT_THROW(SatPressure(row.Formula, row.WaterOnly, row.TempK), TCalcFailure);
}

INSTANTIATE_TEST_SUITE_P(
    OutsideTheDomain, SatPressureFailure,
    ::testing::Values(TFailureRow{"WmoWaterZeroKelvin", 0, 1, 0.0L},
                      TFailureRow{"WmoIceZeroKelvin", 0, 0, 0.0L},
                      TFailureRow{"GoffGratchWaterZeroKelvin", 1, 1, 0.0L},
                      TFailureRow{"GoffGratchIceZeroKelvin", 1, 0, 0.0L},
                      TFailureRow{"WmoWaterMinus5Kelvin", 0, 1, -5.0L},
                      TFailureRow{"WmoIceMinus5Kelvin", 0, 0, -5.0L},
                      TFailureRow{"GoffGratchWaterMinus5Kelvin", 1, 1, -5.0L},
                      TFailureRow{"GoffGratchIceMinus5Kelvin", 1, 0, -5.0L},
                      // The WMO exponent grows with T²: tens of thousands of kelvin overflow.
                      TFailureRow{"WmoWaterOverflow", 0, 1, 100000.0L}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SatPressure, UnderflowNearZeroKelvinIsNoFailure) {
  // A pressure too small for the type is 0 or tiny, not a failure.
  for (const TFormulaChoice formula : {kFormulaWmo, kFormulaGoffGratch}) {
    for (const std::uint8_t waterOnly : {0, 1}) {
      const long double p = SatPressure(formula, waterOnly, 0.5L).Value();
      EXPECT_GE(p, 0.0L);
      EXPECT_LT(p, 1e-100L);
    }
  }
}

}  // namespace
}  // namespace humix::calc
