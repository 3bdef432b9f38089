// The five pressure units of the pressure fields and their conversion to millibar.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/extended.h"

namespace humix {

enum TPressureUnit : std::int32_t {
  puKgfPerCm2 = 0,  // kilogram-force per square centimetre
  puMmHg = 1,       // millimetre of mercury
  puMbar = 2,       // millibar (hectopascal)
  puKPa = 3,        // kilopascal
  puAtm = 4,        // standard atmosphere, 1013.246 mbar
};

inline constexpr int kPressureUnitCount = 5;

// The list texts, index 0 to 4. The fifth character of "кгс/cм^2" is the Latin letter c.
inline constexpr std::array<std::string_view, kPressureUnitCount> kPressureUnitTexts = {
    "кгс/cм^2", "мм.рт.ст.", "mBar", "kPa", "Атм",
};

// v in the unit with index unit (0..4) converted to mbar. Throws TCalcFailure on an overflow
// and for a unit index outside 0..4.
TExtended PressureToMbar(TExtended v, std::int32_t unit);

}  // namespace humix
