// The constants that several parts of the engine share, each defined here alone.
#pragma once

namespace humix::calc {

// Kelvin of 0 °C, added to a temperature in degrees Celsius: 273.16, not 273.15. It is also the
// point below which saturation over ice applies.
inline constexpr long double kCelsiusToKelvin = 273.16L;

// The standard atmosphere, mbar: 1013.246, not 1013.25. One "Атм" of the pressure units, the
// total pressure an output ppmV refers to, and the steam-point pressure of the Goff-Gratch
// formula over water.
inline constexpr long double kStandardAtmosphereMbar = 1013.246L;

// The psychrometer constant, mbar/K, the same at every pressure: the input wet-bulb temperature
// and the wet-bulb search.
inline constexpr long double kPsychrometerConstant = 0.662L;

}  // namespace humix::calc
