// The searches' two step policies give the same outcome, text and ResultValue bit for bit: on
// the cases where a search ends at a bracket end, lands exactly on a midpoint or never runs
// because an earlier step fails; on every pair of measure indexes with values, temperatures and
// pressures across their ranges, for every formula byte; and on random states. The stopping form
// runs far fewer steps than 1000, and the window's form exactly 1000.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/recalculate.h"
#include "calc/sat_pressure.h"
#include "calc/searches.h"
#include "random_states.h"
#include "step_policy_states.h"

namespace humix::properties {
namespace {

using calc::TOutcomeStatus;
using calc::TStepPolicy;

constexpr long double kAtm = 1013.246L;  // mbar

// A case with what it is meant to exercise: the outcome of both forms must be Expected.
struct TEdgeRow {
  const char* Name;
  std::int32_t InputMeasure;
  long double InputValue;
  std::int32_t OutputMeasure;
  TOutcomeStatus Expected;
  long double InputTempC = 20;
  long double OutputTempC = 20;
  long double InputPressure = kAtm;
  long double OutputPressure = kAtm;
  long double PreviousResult = 0;  // ResultValue before the call
};

TPolicyCase CaseFor(const TEdgeRow& row, calc::TFormulaChoice formula) {
  TPolicyCase c;
  c.State.Formula = formula;
  c.State.InputValue = row.InputValue;
  c.State.ResultValue = row.PreviousResult;
  c.State.InputTempK = row.InputTempC + calc::kCelsiusToKelvin;
  c.State.OutputTempK = row.OutputTempC + calc::kCelsiusToKelvin;
  c.State.InputPressure = row.InputPressure;
  c.State.OutputPressure = row.OutputPressure;
  c.InputMeasure = row.InputMeasure;
  c.OutputMeasure = row.OutputMeasure;
  return c;
}

class EdgeCases : public ::testing::TestWithParam<std::tuple<TEdgeRow, calc::TFormulaChoice>> {};

TEST_P(EdgeCases, BothFormsAgree) {
  const auto& [row, formula] = GetParam();
  const TPolicyCase c = CaseFor(row, formula);
  const TPolicyComparison comparison = ComparePolicies(c);
  EXPECT_EQ(comparison.Difference(), "") << DescribeCase(c);
  EXPECT_EQ(comparison.UntilSettled.Status, row.Expected)
      << "the case does not reach what it is for: \"" << comparison.UntilSettledText << "\"";
}

constexpr auto kNumber = TOutcomeStatus::osNumber;
constexpr auto kOutOfRange = TOutcomeStatus::osOutOfRange;
constexpr auto kFailure = TOutcomeStatus::osFailure;

// The midpoints of the dew-point search's first steps: -50, then 0.5 or -100.5, then 25.75 ...
// An input dew point there gives a target pressure that the search meets exactly at that step.
INSTANTIATE_TEST_SUITE_P(
    StepPolicy, EdgeCases,
    ::testing::Combine(
        ::testing::Values(
            TEdgeRow{"DewPointEndsAtUpperBracketEnd", 5, 200, 3, kOutOfRange},
            TEdgeRow{"FrostPointEndsAtUpperBracketEnd", 5, 200, 2, kOutOfRange},
            TEdgeRow{"FrostPointEndsAtLowerBracketEnd", 5, 0, 2, kOutOfRange},
            TEdgeRow{"DewPointOfNegativePressure", 5, -1, 3, kOutOfRange},
            TEdgeRow{"DewPointOfHugePressure", 5, 1e300L, 3, kOutOfRange},
            TEdgeRow{"DewPointOfTinyPressure", 5, 1e-4000L, 3, kOutOfRange},
            TEdgeRow{"DewPointOnFirstMidpoint", 3, -50, 3, kNumber},
            TEdgeRow{"DewPointOnSecondMidpoint", 3, 0.5L, 3, kNumber},
            TEdgeRow{"DewPointOnThirdMidpoint", 3, 25.75L, 3, kNumber},
            TEdgeRow{"FrostPointOnFirstMidpoint", 2, -50, 2, kNumber},
            TEdgeRow{"FrostPointOnSecondLowMidpoint", 2, -100.5L, 2, kNumber},
            TEdgeRow{"FrostPointAtIcePoint", 2, 0, 2, kNumber},
            TEdgeRow{"FrostPointJustBelowIcePoint", 2, -0.01L, 2, kNumber},
            TEdgeRow{"DewPointAtShownUpperEnd", 3, 50, 3, kNumber},
            TEdgeRow{"DewPointJustAboveShownRange", 3, 50.001L, 3, kOutOfRange},
            TEdgeRow{"FrostPointAtShownLowerEnd", 2, -150, 2, kNumber},
            TEdgeRow{"FrostPointJustBelowShownRange", 2, -150.001L, 2, kOutOfRange},
            TEdgeRow{"DewPointAtLowerBracketEnd", 3, -151, 3, kOutOfRange},
            TEdgeRow{"DewPointAtUpperBracketEnd", 3, 51, 3, kOutOfRange},
            TEdgeRow{"RhWaterToDewPoint", 1, 50, 3, kNumber},
            TEdgeRow{"RhWaterIceToFrostPointBelowZero", 0, 100, 2, kNumber, -10, -10},
            TEdgeRow{"WetBulbOnFirstMidpoint", 8, 0, 8, kNumber, 0, 0},
            TEdgeRow{"WetBulbOnSecondMidpoint", 8, 50, 8, kNumber, 50, 50},
            TEdgeRow{"WetBulbOfRhWater", 1, 50, 8, kNumber},
            TEdgeRow{"WetBulbFromAboveDewBracket", 5, 200, 8, kNumber},
            TEdgeRow{"WetBulbFromZeroPressure", 5, 0, 8, kNumber},
            TEdgeRow{"WetBulbEndsAtUpperBracketEnd", 5, 10, 8, kNumber, 20, 1000},
            TEdgeRow{"WetBulbEndsAtLowerBracketEnd", 5, 10, 8, kNumber, 20, -1000},
            TEdgeRow{"WetBulbOfDewPointAboveShownRange", 3, 50.001L, 8, kNumber, 20, 60},
            TEdgeRow{"DewPointFailsOnZeroInputPressure", 5, 10, 3, kFailure, 20, 20, 0, kAtm, 7.5L},
            TEdgeRow{"WetBulbFailsOnZeroInputPressure", 5, 10, 8, kFailure, 20, 20, 0, kAtm, -3},
            TEdgeRow{"DewPointFailsAtZeroInputTemperature", 1, 50, 3, kFailure, -273.16L},
            TEdgeRow{"WetBulbFailsOnVolumeFractionPole", 6, -1000000, 8, kFailure},
            TEdgeRow{"DewPointFailsOnInputDewPointAtZeroKelvin", 3, -273.16L, 3, kFailure},
            TEdgeRow{"DewPointFailsOnOverflowingPressureRatio", 5, 1e4000L, 3, kFailure, 20, 20,
                     1e-4000L, 1e4000L},
            TEdgeRow{"NoOutputMeasureKeepsThePreviousResult", 1, 50, -1, kNumber, 20, 20, kAtm,
                     kAtm, 12.5L},
            TEdgeRow{"NoInputMeasureGivesZeroPressure", -1, 50, 3, kOutOfRange}),
        ::testing::Values(calc::kFormulaWmo, calc::kFormulaGoffGratch)),
    [](const auto& info) { return RowAndFormulaName(info); });

// Formula bytes other than 0 and 1 evaluate no formula: a saturation pressure of 0.
TEST(StepPolicyNoFormula, BothFormsAgreeWhereNoFormulaIsSelected) {
  for (const std::int32_t out : {calc::hmDewFrostPoint, calc::hmDewPoint, calc::hmWetBulb}) {
    for (const std::uint8_t formula : {2, 255}) {
      TPolicyCase c;
      c.State = {50, 0, 293.16L, 293.16L, kAtm, kAtm, formula};
      c.InputMeasure = calc::hmRelHumWater;
      c.OutputMeasure = out;
      const TPolicyComparison comparison = ComparePolicies(c);
      EXPECT_EQ(comparison.Difference(), "") << DescribeCase(c);
    }
  }
}

// Every pair of measure indexes (the nine and one outside on each side) at values of each
// measure's whole range, at a few conditions: cold and low, ordinary, hot and high, and an
// input and output line that differ.
struct TConditionsRow {
  long double InputTempK, OutputTempK, InputPressure, OutputPressure;
};
constexpr TConditionsRow kSweepConditions[] = {
    {293.16L, 293.16L, kAtm, kAtm},
    {173.16L, 233.16L, 1, 50},
    {373.16L, 323.16L, 5000, 900},
    {263.16L, 303.16L, 700, 1100},
};
// Values across every measure's range, as relative humidities, temperatures (°C), pressures,
// concentrations and fractions: negative, zero, tiny, ordinary, beyond the brackets, huge.
constexpr long double kSweepValues[] = {-1e6L, -621.97L,  -300, -151, -100,     -50, -20.0005L, -1,
                                        0,     1e-9L,     0.5L, 10,   20.0005L, 50,  51,        100,
                                        250,   1013.246L, 1e4L, 1e6L, 1e17L};

class MeasureSweep : public ::testing::TestWithParam<calc::TFormulaChoice> {};

TEST_P(MeasureSweep, BothFormsAgreeOnEveryPairOfMeasures) {
  int cases = 0;
  for (std::int32_t in = -1; in <= calc::kMeasureCount; ++in) {
    for (std::int32_t out = -1; out <= calc::kMeasureCount; ++out) {
      for (const TConditionsRow& conditions : kSweepConditions) {
        for (const long double value : kSweepValues) {
          TPolicyCase c;
          c.State = {value,
                     0.25L,
                     conditions.InputTempK,
                     conditions.OutputTempK,
                     conditions.InputPressure,
                     conditions.OutputPressure,
                     GetParam()};
          c.InputMeasure = in;
          c.OutputMeasure = out;
          const std::string difference = ComparePolicies(c).Difference();
          ASSERT_EQ(difference, "") << DescribeCase(c);
          ++cases;
        }
      }
    }
  }
  RecordProperty("cases", cases);
}

INSTANTIATE_TEST_SUITE_P(StepPolicy, MeasureSweep,
                         ::testing::Values(calc::kFormulaWmo, calc::kFormulaGoffGratch,
                                           calc::TFormulaChoice{2}),
                         [](const auto& info) {
                           return std::string("Formula") + std::to_string(info.param);
                         });

// Random states over the whole range of every field, in shards that run in parallel.
constexpr int kRandomShards = 4;
constexpr int kRandomCasesPerShard = 2500;

class RandomStates : public ::testing::TestWithParam<int> {};

TEST_P(RandomStates, BothFormsAgree) {
  TPolicyCaseDrawer drawer(0x5eed0000u + static_cast<std::uint64_t>(GetParam()));
  for (int i = 0; i < kRandomCasesPerShard; ++i) {
    const TPolicyCase c = drawer.Draw();
    ASSERT_EQ(ComparePolicies(c).Difference(), "") << "case " << i << ": " << DescribeCase(c);
  }
}

INSTANTIATE_TEST_SUITE_P(StepPolicy, RandomStates, ::testing::Range(0, kRandomShards),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

// The number of steps: exactly 1000 per search for the window, far fewer until settled, where an
// 80-bit bisection of a bracket 202 or 200 °C wide cannot settle in fewer than about 64 steps.
struct TStepsRow {
  const char* Name;
  long double PartialPressure;  // mbar, the target of the searches
};

class SearchSteps : public ::testing::TestWithParam<std::tuple<TStepsRow, calc::TFormulaChoice>> {};

TEST_P(SearchSteps, DewPointSearch) {
  const auto& [row, formula] = GetParam();
  for (const bool waterOnly : {false, true}) {
    long double resultAll = 0, resultSettled = 0;
    const calc::TSearchResult all = calc::DewPointSearch(formula, waterOnly, row.PartialPressure,
                                                         TStepPolicy::spAllSteps, resultAll);
    const calc::TSearchResult settled = calc::DewPointSearch(
        formula, waterOnly, row.PartialPressure, TStepPolicy::spUntilSettled, resultSettled);
    EXPECT_EQ(all.Steps, calc::kSearchSteps);
    EXPECT_GE(settled.Steps, 60);
    EXPECT_LE(settled.Steps, 100);
    EXPECT_TRUE(SameExtendedBits(resultAll, resultSettled));
    EXPECT_TRUE(SameExtendedBits(all.LastPressure.Value(), settled.LastPressure.Value()));
  }
}

TEST_P(SearchSteps, WetBulbSearch) {
  const auto& [row, formula] = GetParam();
  long double resultAll = 0, resultSettled = 0;
  const calc::TSearchResult all = calc::WetBulbSearch(formula, row.PartialPressure, 293.16L,
                                                      TStepPolicy::spAllSteps, resultAll);
  const calc::TSearchResult settled = calc::WetBulbSearch(
      formula, row.PartialPressure, 293.16L, TStepPolicy::spUntilSettled, resultSettled);
  EXPECT_EQ(all.Steps, 2 * calc::kSearchSteps);
  EXPECT_GE(settled.Steps, 120);
  EXPECT_LE(settled.Steps, 200);
  EXPECT_TRUE(SameExtendedBits(resultAll, resultSettled));
  EXPECT_TRUE(SameExtendedBits(all.LastPressure.Value(), settled.LastPressure.Value()));
}

INSTANTIATE_TEST_SUITE_P(
    StepPolicy, SearchSteps,
    ::testing::Combine(::testing::Values(TStepsRow{"Ordinary", 11.7L}, TStepsRow{"BelowBracket", 0},
                                         TStepsRow{"AboveBracket", 200}, TStepsRow{"Tiny", 1e-30L}),
                       ::testing::Values(calc::kFormulaWmo, calc::kFormulaGoffGratch)),
    [](const auto& info) { return RowAndFormulaName(info); });

}  // namespace
}  // namespace humix::properties
