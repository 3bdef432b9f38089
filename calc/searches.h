// The two bisection searches of the conversion: the dew point for a partial pressure, and the
// psychrometer's wet-bulb temperature.
#pragma once

#include <cstdint>

#include "calc/calc_state.h"
#include "calc/extended.h"

namespace humix::calc {

// How many steps a search runs.
enum class TStepPolicy : std::uint8_t {
  spAllSteps,      // exactly 1000 bisection steps, as the window runs them
  spUntilSettled,  // stop at the first step that moves neither end: identical results
};
// Why the stopping form gives what 1000 steps give: a step computes mid from the two ends, the
// saturation pressure at mid and one comparison, and moves one end to mid. A step that leaves
// both ends as they were (mid equal to the end it moves) is followed by steps that compute the
// same mid, the same pressure and the same comparison, so every later step repeats it exactly:
// the last midpoint, the last saturation pressure and every failure are those of 1000 steps.

// What a search leaves besides the midpoints it stores.
struct TSearchResult {
  TExtended LastPressure;  // the saturation pressure of the last step, mbar
  int Steps;               // the steps run
  // The saturation pressures evaluated: one per step under spAllSteps. Until settled, the first
  // steps of a search with formula set 0 or 1 take theirs from a table of the midpoints every
  // search meets there, made once with SatPressure itself: the same values.
  int Evaluations;
};

// The number of steps of every search under spAllSteps.
inline constexpr int kSearchSteps = 1000;

// Bisects between -151 and 51 °C for the temperature whose saturation pressure (over water when
// waterOnly, else over ice below 0 °C) is e (mbar): mid = (high - low) / 2 + low; the low end
// moves when the pressure at mid is e or less. Stores every midpoint into resultValue as it goes,
// so that the result is the last midpoint. Throws TCalcFailure for a failed step (resultValue
// then holds that step's midpoint).
TSearchResult DewPointSearch(TFormulaChoice formula, bool waterOnly, TExtended e,
                             TStepPolicy policy, long double& resultValue);

// The wet-bulb temperature (°C) for the partial pressure e (mbar) at the dry-bulb temperature
// dryBulbK. e is first confined to the saturation pressures of the dew-point bracket: it becomes
// the last saturation pressure of a dew-point search for itself over water. Then bisects between
// -100 and 100 °C for f = s - (dry bulb - mid) * 0.662 against e, s the saturation pressure over
// water at mid; the low end moves when f is below e. Stores every midpoint into resultValue as it
// goes (the first search's too); Steps counts the steps of both searches.
TSearchResult WetBulbSearch(TFormulaChoice formula, TExtended e, TExtended dryBulbK,
                            TStepPolicy policy, long double& resultValue);

}  // namespace humix::calc
