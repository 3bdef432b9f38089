// The dew point grows with the partial pressure: over a rising run of partial pressures, from
// the saturation pressure at -150 °C to that at 50 °C and densely across 0 °C, the shown dew or
// frost point never falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/sat_pressure.h"
#include "random_states.h"

namespace humix::properties {
namespace {

constexpr long double kShownLowC = -150;  // the range within which a dew point is shown, °C
constexpr long double kShownHighC = 50;

struct TGrowthRow {
  const char* Name;
  std::int32_t Measure;
  bool WaterOnly;  // how the measure takes the saturation pressure
};

class DewPointGrowth
    : public ::testing::TestWithParam<std::tuple<TGrowthRow, calc::TFormulaChoice>> {};

TEST_P(DewPointGrowth, NeverFallsAsThePartialPressureRises) {
  const auto& [row, formula] = GetParam();
  std::mt19937_64 random = SeededGenerator(std::string(row.Name) + std::to_string(formula));
  const long double lowest =
      calc::SatPressure(formula, row.WaterOnly, kShownLowC + calc::kCelsiusToKelvin).Value();
  const long double highest =
      calc::SatPressure(formula, row.WaterOnly, kShownHighC + calc::kCelsiusToKelvin).Value();

  // Spread evenly in the logarithm: the pressures span more than ten decades.
  std::vector<long double> pressures;
  for (int i = 0; i < kStatesPerRow; ++i) {
    pressures.push_back(std::exp(Uniform(random, std::log(lowest), std::log(highest))));
  }
  // And densely across 0 °C, where over water or ice the saturation pressure changes formula.
  const long double belowIce =
      calc::SatPressure(formula, row.WaterOnly, calc::kCelsiusToKelvin - 0.2L).Value();
  const long double aboveIce =
      calc::SatPressure(formula, row.WaterOnly, calc::kCelsiusToKelvin + 0.2L).Value();
  for (int i = 0; i < kStatesPerRow / 2; ++i)
    pressures.push_back(Uniform(random, belowIce, aboveIce));
  std::sort(pressures.begin(), pressures.end());

  long double previous = -1000;
  long double previousPressure = 0;
  for (const long double e : pressures) {
    // Equal total pressures carry the partial pressure unchanged; the temperatures play no part.
    TConditions conditions = RandomConditions(random);
    conditions.OutputPressure = conditions.InputPressure;
    const calc::TOutcome outcome =
        Convert(formula, calc::hmPartialPressure, e, row.Measure, conditions);
    ASSERT_TRUE(IsNumber(outcome)) << static_cast<double>(e) << " mbar: " << Shown(outcome);
    const long double dewPoint = outcome.Value;
    EXPECT_GE(dewPoint, previous) << static_cast<double>(previousPressure) << " mbar gives "
                                  << static_cast<double>(previous) << ", " << static_cast<double>(e)
                                  << " mbar " << Shown(outcome);
    previous = dewPoint;
    previousPressure = e;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Measures, DewPointGrowth,
    ::testing::Combine(::testing::Values(TGrowthRow{"DewPoint", calc::hmDewPoint, true},
                                         TGrowthRow{"DewFrostPoint", calc::hmDewFrostPoint, false}),
                       ::testing::Values(calc::kFormulaWmo, calc::kFormulaGoffGratch)),
    [](const auto& info) { return RowAndFormulaName(info); });

}  // namespace
}  // namespace humix::properties
