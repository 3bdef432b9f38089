// Saturation vapour pressure of water over a plane surface of liquid water or of ice.
#pragma once

#include <cstdint>

#include "calc/calc_state.h"
#include "calc/extended.h"

namespace humix::calc {

// Saturation vapour pressure in mbar at tempK (kelvin) by the chosen formula set.
// waterOnly (any non-zero byte): over water at every temperature; otherwise over ice strictly
// below 273.16 K and over water at and above it. A formula byte other than 0 and 1 gives 0.
// Throws TCalcFailure for tempK of 0 or below (division by zero or logarithm of a non-positive
// number) and for an overflow.
TExtended SatPressure(TFormulaChoice formula, std::uint8_t waterOnly, TExtended tempK);

// The four formulas, each in mbar at tempK (kelvin). Callers use SatPressure; these are
// exposed for tests of each formula over its whole table.
TExtended SatPressWmoWater(TExtended tempK);
TExtended SatPressWmoIce(TExtended tempK);
TExtended SatPressGoffGratchWater(TExtended tempK);
TExtended SatPressGoffGratchIce(TExtended tempK);

}  // namespace humix::calc
