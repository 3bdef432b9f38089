// Round trips: a humidity converted into another measure and back returns within what the
// three-decimal rounding of the intermediate result allows.
//
// The allowance is derived, not guessed: the intermediate value y is shown rounded, so the exact
// intermediate lies within y ± 0.0005; the back conversion g is monotonic there, so the original
// value lies between g(y − 0.0005) and g(y + 0.0005); each of those, and the result g(y) itself,
// is shown rounded, which adds at most 0.0005 each.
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

constexpr long double kAtm =
    calc::kStandardAtmosphereMbar;                         // the pressure an output ppmV refers to
constexpr long double kVolumeFractionInputMbar = 1000.0L;  // the pressure an input ppmV refers to

struct TRoundTripRow {
  const char* Name;
  std::int32_t From;  // the measure of the value, and of the result of the round trip
  std::int32_t Via;   // the intermediate measure
};

class RoundTrip : public ::testing::TestWithParam<std::tuple<TRoundTripRow, calc::TFormulaChoice>> {
};

// The conditions of the way back: the output line's become the input line's and the other way
// round, so that the partial pressure is carried back to where it started. Two measures refer to
// pressures of their own and need other pressures for that.
TConditions WayBack(const TConditions& there, std::int32_t from, std::int32_t via) {
  TConditions back{there.OutputTempK, there.InputTempK, there.OutputPressure, there.InputPressure};
  if (from == calc::hmPartialPressure && via == calc::hmVolumeFraction) {
    // The output ppmV refers to 1013.246 mbar, the input ppmV to 1000 mbar.
    back.InputPressure = kVolumeFractionInputMbar;
    back.OutputPressure = kAtm * there.InputPressure / there.OutputPressure;
  } else if (via == calc::hmMassRatio) {
    // The output mass ratio holds the partial pressure before it is carried to the output
    // pressure, and refers to the output pressure: read back at that pressure, carried nowhere.
    back.InputPressure = there.OutputPressure;
    back.OutputPressure = there.OutputPressure;
  }
  return back;
}

TEST_P(RoundTrip, ReturnsTheValueWithinTheRounding) {
  const auto& [row, formula] = GetParam();
  std::mt19937_64 random = SeededGenerator(std::string(row.Name) + std::to_string(formula));
  for (int i = 0; i < kStatesPerRow; ++i) {
    const TConditions there = RandomConditions(random);
    long double value = 0;
    if (row.From == calc::hmPartialPressure) {
      // Anything from dry to saturated over water at both temperatures and both pressures.
      const long double coldest = std::min(there.InputTempK, there.OutputTempK);
      const long double carried = std::max(1.0L, there.OutputPressure / there.InputPressure);
      value = Uniform(random, 0.02L, 1.0L) * calc::SatPressure(formula, true, coldest).Value() /
              carried;
    } else {
      // 1 to 100 %, but no more than keeps the dew point, carried to the output pressure, at or
      // below 49.9 °C, within the shown range.
      const long double saturated =
          calc::SatPressure(formula, row.From == calc::hmRelHumWater, there.InputTempK).Value();
      const long double highest =
          calc::SatPressure(formula, true, 49.9L + calc::kCelsiusToKelvin).Value() /
          (there.OutputPressure / there.InputPressure) / saturated * 100;
      value = TypedValue(random, 1, std::min(100.0L, highest));
    }
    SCOPED_TRACE(::testing::Message()
                 << "state " << i << ": value " << static_cast<double>(value) << " at "
                 << static_cast<double>(there.InputTempK - calc::kCelsiusToKelvin) << " °C, "
                 << static_cast<double>(there.InputPressure) << " mbar to "
                 << static_cast<double>(there.OutputTempK - calc::kCelsiusToKelvin) << " °C, "
                 << static_cast<double>(there.OutputPressure) << " mbar");

    const calc::TOutcome viaOutcome = Convert(formula, row.From, value, row.Via, there);
    ASSERT_TRUE(IsNumber(viaOutcome)) << Shown(viaOutcome);
    const long double via = viaOutcome.Value;

    const TConditions back = WayBack(there, row.From, row.Via);
    auto backFrom = [&](long double v) {
      const calc::TOutcome outcome = Convert(formula, row.Via, v, row.From, back);
      EXPECT_TRUE(IsNumber(outcome))
          << "back from " << static_cast<double>(v) << ": " << Shown(outcome);
      return outcome.Value;
    };
    const long double result = backFrom(via);

    std::vector<long double> bounds = {backFrom(via - kHalfStep), result,
                                       backFrom(via + kHalfStep)};
    if (std::fabs(via) <= kHalfStep) {
      // Over water or ice the saturation pressure steps at 0 °C: take the ice side's top too.
      bounds.push_back(backFrom(-1e-12L));
    }
    const auto [low, high] = std::minmax_element(bounds.begin(), bounds.end());
    const long double allowance = (*high - *low) + 3 * kHalfStep + 1e-12L;
    EXPECT_LE(std::fabs(result - value), allowance)
        << "via " << Shown(viaOutcome) << ": " << static_cast<double>(result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Measures, RoundTrip,
    ::testing::Combine(
        ::testing::Values(
            TRoundTripRow{"PartialPressureViaRhWaterIce", calc::hmPartialPressure,
                          calc::hmRelHumWaterIce},
            TRoundTripRow{"PartialPressureViaRhWater", calc::hmPartialPressure,
                          calc::hmRelHumWater},
            TRoundTripRow{"PartialPressureViaFrostPoint", calc::hmPartialPressure,
                          calc::hmDewFrostPoint},
            TRoundTripRow{"PartialPressureViaDewPoint", calc::hmPartialPressure, calc::hmDewPoint},
            TRoundTripRow{"PartialPressureViaMassConcentration", calc::hmPartialPressure,
                          calc::hmMassConcentration},
            TRoundTripRow{"PartialPressureViaVolumeFraction", calc::hmPartialPressure,
                          calc::hmVolumeFraction},
            TRoundTripRow{"PartialPressureViaMassRatio", calc::hmPartialPressure,
                          calc::hmMassRatio},
            TRoundTripRow{"PartialPressureViaWetBulb", calc::hmPartialPressure, calc::hmWetBulb},
            TRoundTripRow{"RhWaterViaDewPoint", calc::hmRelHumWater, calc::hmDewPoint},
            TRoundTripRow{"RhWaterIceViaFrostPoint", calc::hmRelHumWaterIce,
                          calc::hmDewFrostPoint}),
        ::testing::Values(calc::kFormulaWmo, calc::kFormulaGoffGratch)),
    [](const auto& info) { return RowAndFormulaName(info); });

}  // namespace
}  // namespace humix::properties
