// The two step policies of the searches side by side: a state converted with all 1000 steps and
// with the steps until the bracket stops moving must give the same outcome, the same text and
// the same ResultValue, bit for bit. Shared by the differential test of the test command and the
// benchmark-sized run (humix_step_policy_check), with the random states they draw.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "calc/calc_state.h"
#include "calc/recalculate.h"

namespace humix::properties {

// One conversion: the state before it and the two measure indexes.
struct TPolicyCase {
  calc::TCalcState State;
  std::int32_t InputMeasure = 0;
  std::int32_t OutputMeasure = 0;
};

// The 80 bits of an extended value; the padding of the 16-byte type is undefined.
inline bool SameExtendedBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The case written out, every value to all its digits.
inline std::string DescribeCase(const TPolicyCase& c) {
  const calc::TCalcState& s = c.State;
  char text[512];
  std::snprintf(text, sizeof text,
                "measures %d -> %d, Formula %u, InputValue %.21Lg, ResultValue %.21Lg, "
                "InputTempK %.21Lg, OutputTempK %.21Lg, InputPressure %.21Lg, OutputPressure "
                "%.21Lg",
                c.InputMeasure, c.OutputMeasure, static_cast<unsigned>(s.Formula), s.InputValue,
                s.ResultValue, s.InputTempK, s.OutputTempK, s.InputPressure, s.OutputPressure);
  return text;
}

// What the two policies gave, for a case's report.
struct TPolicyComparison {
  calc::TOutcome AllSteps{};
  calc::TOutcome UntilSettled{};
  long double AllStepsResult = 0;  // ResultValue after the call
  long double UntilSettledResult = 0;
  std::string AllStepsText;
  std::string UntilSettledText;

  // Empty when the two agree in every bit; otherwise what differs.
  std::string Difference() const {
    if (AllSteps.Status != UntilSettled.Status) return "the outcome's status differs";
    if (!SameExtendedBits(AllSteps.Value, UntilSettled.Value)) return "the outcome's value differs";
    if (!SameExtendedBits(AllStepsResult, UntilSettledResult)) return "ResultValue differs";
    if (AllStepsText != UntilSettledText) {
      return "the text differs: \"" + AllStepsText + "\" against \"" + UntilSettledText + "\"";
    }
    return {};
  }
};

// Runs the case under both policies, each on its own copy of the state.
inline TPolicyComparison ComparePolicies(const TPolicyCase& c) {
  TPolicyComparison comparison;
  calc::TCalcState all = c.State;
  comparison.AllSteps =
      calc::Calculate(all, c.InputMeasure, c.OutputMeasure, calc::TStepPolicy::spAllSteps);
  comparison.AllStepsResult = all.ResultValue;
  comparison.AllStepsText = calc::OutcomeText(comparison.AllSteps, ".");
  calc::TCalcState settled = c.State;
  comparison.UntilSettled =
      calc::Calculate(settled, c.InputMeasure, c.OutputMeasure, calc::TStepPolicy::spUntilSettled);
  comparison.UntilSettledResult = settled.ResultValue;
  comparison.UntilSettledText = calc::OutcomeText(comparison.UntilSettled, ".");
  return comparison;
}

// Random cases over every measure index (the nine and a few outside 0..8), the two formula sets
// (and now and then another formula byte), and values, temperatures and pressures drawn from the
// whole range of each field: realistic ones, values typed with three decimals, magnitudes spread
// over hundreds of decades, both signs, and the values where the engine changes its way. One
// case in 16 is a search that meets its target exactly at one of its midpoints.
class TPolicyCaseDrawer {
 public:
  explicit TPolicyCaseDrawer(std::uint64_t seed) : random_(seed) {}

  TPolicyCase Draw() {
    if (Index(16) == 0) return DrawOnMidpoint();
    TPolicyCase c;
    c.InputMeasure = Measure();
    c.OutputMeasure = Measure();
    const std::uint32_t formula = Index(64);
    c.State.Formula = formula < 31 ? 0 : formula < 62 ? 1 : static_cast<std::uint8_t>(random_());
    c.State.InputValue = Value(-200, 20000);
    c.State.ResultValue = Value(-200, 200);
    c.State.InputTempK = Value(173.16L, 373.16L);
    c.State.OutputTempK = Value(173.16L, 373.16L);
    c.State.InputPressure = Value(0, 10000);
    c.State.OutputPressure = Value(0, 10000);
    return c;
  }

 private:
  // A conversion whose search meets its target at a midpoint: an input dew or frost point at a
  // midpoint of the dew-point bracket, converted to a dew or frost point at the same total
  // pressure (in the same phase the target is exactly the saturation pressure the search
  // evaluates there), or an input wet bulb at a midpoint of the wet-bulb bracket, converted to
  // the wet bulb on the same line (the target is that of the midpoint to within the confining
  // search's last step).
  TPolicyCase DrawOnMidpoint() {
    TPolicyCase c;
    c.State.Formula = static_cast<std::uint8_t>(Index(2));
    c.State.ResultValue = Value(-200, 200);
    c.State.InputTempK = Value(173.16L, 373.16L);
    c.State.InputPressure = std::uniform_real_distribution<long double>(1, 2000)(random_);
    if (Index(3) == 0) {
      c.InputMeasure = c.OutputMeasure = calc::hmWetBulb;
      c.State.InputValue = Midpoint(-100.0L, 100.0L);
    } else {
      c.InputMeasure = static_cast<std::int32_t>(calc::hmDewFrostPoint + Index(2));
      c.OutputMeasure = static_cast<std::int32_t>(calc::hmDewFrostPoint + Index(2));
      c.State.InputValue = Midpoint(-151.0L, 51.0L);
    }
    c.State.OutputTempK = c.State.InputTempK;
    c.State.OutputPressure = c.State.InputPressure;
    return c;
  }

  // The midpoint of a search's bracket at a random step up to 80, after random turns, computed
  // as the search computes it.
  long double Midpoint(long double low, long double high) {
    const std::uint32_t steps = 1 + Index(80);
    long double mid = low;
    for (std::uint32_t i = 0; i < steps; ++i) {
      mid = (high - low) / 2.0L + low;
      ((random_() & 1) != 0 ? low : high) = mid;
    }
    return mid;
  }

  std::uint32_t Index(std::uint32_t count) {
    return std::uniform_int_distribution<std::uint32_t>(0, count - 1)(random_);
  }

  std::int32_t Measure() {
    const std::uint32_t i = Index(40);
    if (i < 36) return static_cast<std::int32_t>(i % calc::kMeasureCount);
    return i == 36 ? -1 : i == 37 ? calc::kMeasureCount : static_cast<std::int32_t>(random_());
  }

  long double Value(long double realisticLow, long double realisticHigh) {
    switch (Index(8)) {
      case 0:
      case 1:
      case 2:
        return std::uniform_real_distribution<long double>(realisticLow, realisticHigh)(random_);
      case 3: {  // typed with three decimals
        const auto low = static_cast<std::int64_t>(realisticLow * 1000);
        const auto high = static_cast<std::int64_t>(realisticHigh * 1000);
        return static_cast<long double>(
                   std::uniform_int_distribution<std::int64_t>(low, high)(random_)) /
               1000.0L;
      }
      case 4: {  // any magnitude, either sign
        const long double exponent =
            std::uniform_real_distribution<long double>(-300.0L, 300.0L)(random_);
        const long double magnitude = std::pow(10.0L, exponent);
        return (random_() & 1) != 0 ? magnitude : -magnitude;
      }
      case 5:
        return kSpecial[Index(sizeof kSpecial / sizeof kSpecial[0])];
      case 6:  // a dew-point bracket end, a shown-range end or a wet-bulb end, nudged by an ulp
      {
        const long double end = kEnds[Index(sizeof kEnds / sizeof kEnds[0])];
        const int nudge = static_cast<int>(Index(3)) - 1;
        return nudge == 0 ? end : std::nextafter(end, nudge > 0 ? LDBL_MAX : -LDBL_MAX);
      }
      default:  // a temperature in °C as kelvin, from far below the bracket to far above it
        return std::uniform_real_distribution<long double>(-300.0L, 400.0L)(random_) +
               calc::kCelsiusToKelvin;
    }
  }

  // Values where the engine changes its way: zero, the ice point, 0 K, the pressures a ppmV
  // refers to, the poles of the ppmV and mass-ratio formulas, the rounding's integer range.
  static constexpr long double kSpecial[] = {
      0.0L,  -0.0L,  273.16L, 273.15L,  -273.16L, 1013.246L, 1000.0L,   -1000000.0L, -621.97L,
      1e16L, -1e16L, 9.2e15L, 1e-4950L, LDBL_MIN, LDBL_MAX,  -LDBL_MAX, 30000.0L,    1e5L};
  // The ends of the searches' brackets and of the shown dew-point range, °C.
  static constexpr long double kEnds[] = {-151.0L, 51.0L, -150.0L, 50.0L, -100.0L, 100.0L};

  std::mt19937_64 random_;
};

}  // namespace humix::properties
