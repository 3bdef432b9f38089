// Recalculate: the conversions between the nine measures, the searches, the rounding, the range
// test, the failures and what ResultValue keeps between calls.
//
// Where the expected values come from. Every row of the Conversions table was evaluated again,
// independently of the engine, at 40 significant digits: classic_check_values.py (beside this
// file, mpmath) writes the formulas and conversions from their definitions with the engine's
// constants and solves each search as the equation it brackets; it agrees with every row to its
// last printed digit, and runs as the test calc.classic_check_values, so that a row changed here
// must agree with it too. Many rows also follow by hand, as their comments show: the identities
// and the rounding rows (the value typed is the result, rounded to 0.001, halves upward), the
// partial pressure carried by p_out/p_in, the psychrometer equation
// e = e_w(T_w) − 0.662 mbar/K · (T − T_w) at every pressure, ppmv x/(1 + x)·1000 mbar in and
// e/(1013.246 − e)·10⁶ out, the mass ratio p·r/(621.97 + r) in and 621.97·e/(p − e) out, the
// mass concentration c·T/217.6, the failures (a logarithm at 0 K, a division by zero, a value
// beyond the rounding's 64-bit integer) and the out-of-range rows (the range -150..50 °C shown,
// the searches ending at -151 and 51 °C). The saturation pressures they use are those of
// sat_pressure_test.cpp.
#include "calc/recalculate.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace humix::calc {
namespace {

constexpr long double kAtm = kStandardAtmosphereMbar;  // mbar

// One conversion at the given conditions; temperatures in °C as the user types them.
struct TConversionRow {
  const char* Name;
  std::int32_t InputMeasure;
  long double InputValue;
  std::int32_t OutputMeasure;
  const char* ExpectedWmo;         // Formula 0
  const char* ExpectedGoffGratch;  // Formula 1; nullptr when only the WMO result is known
  long double InputTempC = 20;
  long double OutputTempC = 20;
  long double InputPressure = kAtm;
  long double OutputPressure = kAtm;
};

TCalcState StateFor(const TConversionRow& row, TFormulaChoice formula) {
  TCalcState state;
  state.InputValue = row.InputValue;
  state.InputTempK = row.InputTempC + kCelsiusToKelvin;
  state.OutputTempK = row.OutputTempC + kCelsiusToKelvin;
  state.InputPressure = row.InputPressure;
  state.OutputPressure = row.OutputPressure;
  state.Formula = formula;
  return state;
}

class Conversions : public ::testing::TestWithParam<TConversionRow> {};

TEST_P(Conversions, BothFormulaSets) {
  const TConversionRow& row = GetParam();
  TCalcState wmo = StateFor(row, kFormulaWmo);
  EXPECT_EQ(Recalculate(wmo, row.InputMeasure, row.OutputMeasure, "."), row.ExpectedWmo) << "WMO";
  if (row.ExpectedGoffGratch != nullptr) {
    TCalcState goffGratch = StateFor(row, kFormulaGoffGratch);
    EXPECT_EQ(Recalculate(goffGratch, row.InputMeasure, row.OutputMeasure, "."),
              row.ExpectedGoffGratch)
        << "Goff-Gratch";
  }
}

const char* const kOut = "Вне диапазона";
const char* const kErr = "Ошибка";

INSTANTIATE_TEST_SUITE_P(
    Measures, Conversions,
    ::testing::Values(
        TConversionRow{"RhWaterToDewPoint", 1, 50, 3, "9.271", "9.272"},
        TConversionRow{"RhWaterToDewFrostPoint", 1, 50, 2, "9.271", "9.272"},
        TConversionRow{"RhWaterIceToDewPoint", 0, 50, 3, "9.271", "9.272"},
        TConversionRow{"RhWaterToRhWater", 1, 50, 1, "50", "50"},
        TConversionRow{"RhWaterToRhWaterAt30", 1, 50, 1, "27.545", "27.543", 20, 30},
        TConversionRow{"RhWaterToRhWaterAtMinus10", 1, 50, 1, "407.954", "408.233", 20, -10},
        TConversionRow{"RhWaterToRhWaterIceAtMinus10", 1, 50, 0, "450.187", "449.635", 20, -10},
        TConversionRow{"RhWaterToMassConcentration", 1, 50, 4, "8.684", "8.674"},
        TConversionRow{"RhWaterToPartialPressure", 1, 50, 5, "11.7", "11.686"},
        TConversionRow{"RhWaterToVolumeFraction", 1, 50, 6, "11681.705", "11668.274"},
        TConversionRow{"RhWaterToMassRatio", 1, 50, 7, "7.266", "7.257"},
        TConversionRow{"RhWaterToWetBulb", 1, 50, 8, "13.809", "13.812"},
        // 50 % carried from 1000 to 2000 mbar at the same temperature: 50 × 2000/1000.
        TConversionRow{"PartialPressureDoublesWithTotalPressure", 1, 50, 1, "100", "100", 20, 20,
                       1000, 2000},
        TConversionRow{"PartialPressureToPartialPressure", 5, 10, 5, "10", "10"},
        TConversionRow{"PartialPressureCarriedToOutputPressure", 5, 10, 5, "20", "20", 20, 20, 1000,
                       2000},
        TConversionRow{"WetBulbToRhWater", 8, 15, 1, "58.778", "58.759"},
        TConversionRow{"WetBulbToWetBulb", 8, 15, 8, "15", "15"},
        TConversionRow{"WetBulbAtIcePointSaturated", 8, 0, 1, "100", "100", 0, 0},
        // The psychrometer constant is 0.662 mbar/K at every pressure: a wet bulb of 15 °C at a
        // dry bulb of 20 °C gives e = e_w(15 °C) − 0.662 × 5 = 17.06388 − 3.31 = 13.754 mbar
        // (WMO) and 17.04378 − 3.31 = 13.734 mbar (Goff-Gratch) at 500 mbar as at 2000 mbar
        // (a constant scaled with the pressure would give 15.431 and 10.530 with WMO's).
        TConversionRow{"WetBulbToPartialPressureAt500Mbar", 8, 15, 5, "13.754", "13.734", 20, 20,
                       500, 500},
        TConversionRow{"WetBulbToPartialPressureAt2000Mbar", 8, 15, 5, "13.754", "13.734", 20, 20,
                       2000, 2000},
        // And back: 13.754 mbar is WMO's wet bulb of 15 °C (15.00007); with Goff-Gratch's
        // e_w(15 °C) = 17.04378 mbar and de_w/dT = 1.0976 mbar/K it lies
        // (13.754 − 13.73378) / (1.0976 + 0.662) = 0.0115 K higher, 15.011, at both pressures.
        TConversionRow{"PartialPressureToWetBulbAt500Mbar", 5, 13.754L, 8, "15", "15.011", 20, 20,
                       500, 500},
        TConversionRow{"PartialPressureToWetBulbAt2000Mbar", 5, 13.754L, 8, "15", "15.011", 20, 20,
                       2000, 2000},
        TConversionRow{"FrostPointToFrostPoint", 2, -20, 2, "-20", "-20"},
        TConversionRow{"FrostPointToDewPoint", 2, -20, 3, "-22.276", "-22.232"},
        TConversionRow{"SaturatedAtMinus10ToFrostPoint", 0, 100, 2, "-10", "-10", -10, 20},
        TConversionRow{"SaturatedAtMinus10ToDewPoint", 0, 100, 3, "-11.241", "-11.216", -10, 20},
        TConversionRow{"DewPointUpperEndShown", 3, 50, 3, "50", "50"},
        TConversionRow{"DewPointAboveUpperEnd", 3, 50.001L, 3, kOut, kOut},
        TConversionRow{"FrostPointLowerEndShown", 2, -150, 2, "-150", "-150"},
        TConversionRow{"FrostPointBelowLowerEnd", 2, -150.001L, 2, kOut, kOut},
        TConversionRow{"DewSearchEndsAt51", 5, 200, 3, kOut, kOut},
        TConversionRow{"FrostSearchEndsAtMinus151ForZero", 5, 0, 2, kOut, kOut},
        TConversionRow{"FrostSearchEndsAtMinus151ForNegative", 5, -1, 2, kOut, kOut},
        TConversionRow{"WetBulbFromPressureAboveTheBracket", 5, 200, 8, "47.915", "47.913"},
        TConversionRow{"WetBulbFromZeroPressure", 5, 0, 8, "5.931", "5.94"},
        TConversionRow{"WetBulbHasNoRangeTest", 3, 50.001L, 8, "50.958", "50.959", 20, 60},
        // 1000 ppmv: x = 0.001, 0.001/1.001 × 1000 mbar = 0.999001 (any input pressure); back
        // at one atmosphere 0.999001/(1013.246 − 0.999001) × 10⁶ = 986.914.
        TConversionRow{"VolumeFractionToPartialPressure", 6, 1000, 5, "0.999", "0.999"},
        TConversionRow{"VolumeFractionIgnoresInputPressure", 6, 1000, 5, "0.999", "0.999", 20, 20,
                       500, 500},
        TConversionRow{"VolumeFractionToVolumeFraction", 6, 1000, 6, "986.914", "986.914"},
        TConversionRow{"MassRatioToMassRatio", 7, 10, 7, "10", "10"},
        // 1013.246 × 10/(621.97 + 10) = 16.0332 mbar.
        TConversionRow{"MassRatioToPartialPressure", 7, 10, 5, "16.033", "16.033"},
        TConversionRow{"MassRatioToRhWater", 7, 10, 1, "68.519", "68.597"},
        // 621.97 × 10/(2000 − 10) = 3.12548 g/kg: the output pressure alone.
        TConversionRow{"MassRatioFromUncarriedPressure", 5, 10, 7, "3.125", "3.125", 20, 20, kAtm,
                       2000},
        TConversionRow{"MassConcentrationToMassConcentration", 4, 10, 4, "10", "10"},
        // 10 g/m³ × 293.16 K/217.6 = 13.4724 mbar.
        TConversionRow{"MassConcentrationToPartialPressure", 4, 10, 5, "13.472", "13.472"},
        TConversionRow{"RoundsDownBelowHalf", 5, 20.0004L, 5, "20", "20"},
        TConversionRow{"RoundsUpAboveHalf", 5, 20.0006L, 5, "20.001", "20.001"},
        TConversionRow{"NegativeRoundsTowardZeroBelowHalf", 5, -20.0004L, 5, "-20", "-20"},
        TConversionRow{"NegativeRoundsAwayAboveHalf", 5, -20.0006L, 5, "-20.001", "-20.001"},
        TConversionRow{"HalfGoesToTheGreater", 5, 0.0625L, 5, "0.063", "0.063"},
        TConversionRow{"NegativeHalfGoesToTheGreater", 5, -0.0625L, 5, "-0.062", "-0.062"},
        TConversionRow{"LargeValueInScientificNotation", 5, 1234567890123456.0L, 5,
                       "1.23456789012346E15", "1.23456789012346E15"},
        TConversionRow{"LargestPlainValue", 5, 999999999999999.0L, 5, "999999999999999",
                       "999999999999999"},
        TConversionRow{"TenToTheFifteenIsScientific", 5, 1e15L, 5, "1E15", "1E15"},
        TConversionRow{"BeyondTheRoundingRange", 5, 1e16L, 5, kErr, kErr},
        TConversionRow{"InputPressureZeroDividesByZero", 5, 10, 5, kErr, kErr, 20, 20, 0, kAtm},
        // 621.97 × 10/(1013.246 − 10) = 6.19979 g/kg.
        TConversionRow{"InputPressureZeroUnusedByMassRatio", 5, 10, 7, "6.2", "6.2", 20, 20, 0,
                       kAtm},
        TConversionRow{"VolumeFractionAtOneAtmosphere", 5, 1013.246L, 6, kErr, kErr},
        TConversionRow{"MassRatioAtTheTotalPressure", 5, 1013.246L, 7, kErr, kErr},
        TConversionRow{"VolumeFractionMinusOneMillion", 6, -1000000, 5, kErr, kErr},
        TConversionRow{"VolumeFractionMinusOneMillionToDewPoint", 6, -1000000, 3, kErr, kErr},
        TConversionRow{"MassRatioMinus621_97", 7, -621.97L, 5, kErr, kErr},
        TConversionRow{"OutputAtZeroKelvinRhWaterIce", 5, 10, 0, kErr, kErr, 20, -273.16L},
        TConversionRow{"OutputAtZeroKelvinRhWater", 5, 10, 1, kErr, kErr, 20, -273.16L},
        TConversionRow{"OutputAtZeroKelvinMassConcentration", 5, 10, 4, kErr, kErr, 20, -273.16L},
        TConversionRow{"InputAtZeroKelvinRhWaterIce", 0, 50, 5, kErr, kErr, -273.16L, 20},
        TConversionRow{"InputAtZeroKelvinRhWater", 1, 50, 5, kErr, kErr, -273.16L, 20},
        TConversionRow{"FrostPointAtZeroKelvin", 2, -273.16L, 5, kErr, kErr},
        TConversionRow{"DewPointAtZeroKelvin", 3, -273.16L, 5, kErr, kErr},
        TConversionRow{"WetBulbAtZeroKelvin", 8, -273.16L, 5, kErr, kErr},
        TConversionRow{"PhysicallyMeaninglessButComputable", 5, -5, 5, "-5", "-5"},
        TConversionRow{"NoInputMeasureGivesZeroPressure", -1, 50, 1, "0", "0"},
        TConversionRow{"NoInputMeasureToDewPoint", -1, 50, 3, kOut, kOut},
        TConversionRow{"InputMeasureNineIsNoMeasure", 9, 50, 5, "0", "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Formula bytes other than 0 and 1 select no saturation formula: the pressure is 0.
struct TNoFormulaRow {
  const char* Name;
  std::int32_t InputMeasure;
  std::int32_t OutputMeasure;
  const char* Expected;
};

class NoFormula : public ::testing::TestWithParam<TNoFormulaRow> {};

TEST_P(NoFormula, Formula2) {
  const TNoFormulaRow& row = GetParam();
  TCalcState state = StateFor(TConversionRow{"", 0, 50, 0, "", nullptr}, 2);
  EXPECT_EQ(Recalculate(state, row.InputMeasure, row.OutputMeasure, "."), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    SaturationPressureZero, NoFormula,
    ::testing::Values(TNoFormulaRow{"RhToRhFails", 0, 0, "Ошибка"},
                      TNoFormulaRow{"RhToRhWaterFails", 0, 1, "Ошибка"},
                      TNoFormulaRow{"RhToDewPointOutOfRange", 0, 3, "Вне диапазона"},
                      TNoFormulaRow{"RhToFrostPointOutOfRange", 0, 2, "Вне диапазона"},
                      TNoFormulaRow{"RhToWetBulbIsTheDryBulb", 0, 8, "20"},
                      TNoFormulaRow{"RhToPartialPressureZero", 0, 5, "0"},
                      // Input wet bulb 50 at a dry bulb of 20 °C: -((20 - 50) × 0.662).
                      TNoFormulaRow{"WetBulbInputKeepsThePsychrometerTerm", 8, 5, "19.86"}),
    [](const auto& info) { return std::string(info.param.Name); });

TCalcState TwentyDegreesOneAtmosphere() {
  TCalcState state;
  state.InputTempK = state.OutputTempK = 20 + kCelsiusToKelvin;
  state.InputPressure = state.OutputPressure = kAtm;
  return state;
}

TEST(RecalculateState, NoOutputMeasureShowsThePreviousValueAgain) {
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 50;
  ASSERT_EQ(Recalculate(state, 1, 3, "."), "9.271");
  state.InputValue = 80;
  EXPECT_EQ(Recalculate(state, 1, -1, "."), "9.271");
  EXPECT_EQ(Recalculate(state, 1, 9, "."), "9.271");
  EXPECT_EQ(state.ResultValue, 9.271L);
}

TEST(RecalculateState, NoOutputMeasureDoesNotCarryThePressure) {
  // Without an output measure nothing divides by the input pressure.
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 10;
  ASSERT_EQ(Recalculate(state, 5, 5, "."), "10");
  state.InputPressure = 0;
  EXPECT_EQ(Recalculate(state, 5, -1, "."), "10");
}

TEST(RecalculateState, NoOutputMeasureSkipsTheRangeTest) {
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 200;
  ASSERT_EQ(Recalculate(state, 5, 3, "."), "Вне диапазона");
  EXPECT_EQ(state.ResultValue, 51.0L);  // the rounded end of the bracket
  EXPECT_EQ(Recalculate(state, 5, -1, "."), "51");
}

TEST(RecalculateState, AFreshStateShowsZeroWithoutOutputMeasure) {
  TCalcState state;
  EXPECT_EQ(Recalculate(state, -1, -1, "."), "0");
}

TEST(RecalculateState, OnlyResultValueIsWritten) {
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 50;
  state.Formula = 1;
  const TCalcState before = state;
  for (std::int32_t out = -1; out <= 9; ++out) {
    Recalculate(state, 1, out, ".");
    EXPECT_EQ(state.InputValue, before.InputValue);
    EXPECT_EQ(state.InputTempK, before.InputTempK);
    EXPECT_EQ(state.OutputTempK, before.OutputTempK);
    EXPECT_EQ(state.InputPressure, before.InputPressure);
    EXPECT_EQ(state.OutputPressure, before.OutputPressure);
    EXPECT_EQ(state.Formula, before.Formula);
  }
}

TEST(RecalculateState, AFailureKeepsTheInputsForTheNextCall) {
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 10;
  state.InputPressure = 0;
  ASSERT_EQ(Recalculate(state, 5, 5, "."), "Ошибка");
  state.InputPressure = kAtm;
  EXPECT_EQ(Recalculate(state, 5, 5, "."), "10");
}

TEST(RecalculateState, AFailedRoundingLeavesTheUnroundedValue) {
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 1e16L;
  ASSERT_EQ(Recalculate(state, 5, 5, "."), "Ошибка");
  EXPECT_EQ(state.ResultValue, 1e16L);
}

TEST(RecalculateState, NonFiniteStateFieldsAreFailures) {
  // The window never stores them, but the engine must not pass them on.
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(Recalculate(state, 5, 5, "."), "Ошибка");
  state.InputValue = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_EQ(Recalculate(state, 5, 3, "."), "Ошибка");
}

TEST(RecalculateText, UsesTheCallersDecimalSeparator) {
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 50;
  EXPECT_EQ(Recalculate(state, 1, 3, ","), "9,271");
  EXPECT_EQ(Recalculate(state, 1, 3, "\u066B"), "9\u066B271");  // Arabic decimal separator
}

TEST(RecalculateText, DoesNotDependOnTheProcessLocale) {
  // Under a Russian locale printf writes "9,271"; the engine must still use the given separator.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
    GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine";
  }
  TCalcState state = TwentyDegreesOneAtmosphere();
  state.InputValue = 50;
  const std::string text = Recalculate(state, 1, 3, ".");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, "9.271");
}

}  // namespace
}  // namespace humix::calc
