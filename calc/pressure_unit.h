// The five pressure units of the pressure fields and their conversion to millibar.
#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace humix::calc {

enum TPressureUnit : std::int32_t {
  puKgfPerCm2 = 0,  // kilogram-force per square centimetre
  puMmHg = 1,       // millimetre of mercury
  puMbar = 2,       // millibar (hectopascal)
  puKPa = 3,        // kilopascal
  puAtm = 4,        // standard atmosphere, 1013.246 mbar
};

inline constexpr int kPressureUnitCount = 5;

// v in the unit with index unit (0..4) converted to mbar. Throws TCalcFailure on an overflow
// and for a unit index outside 0..4.
TExtended PressureToMbar(TExtended v, std::int32_t unit);

}  // namespace humix::calc
