// The calculator's data: the humidity measures, the formula choice and the state record.
#pragma once

#include <cstdint>

#include "calc/constants.h"

namespace humix::calc {

// The nine humidity measures, by their index in the input and output measure lists.
// Any other index (-1 for a list without a selection) selects no conversion.
enum THumidityMeasure : std::int32_t {
  hmRelHumWaterIce = 0,     // relative humidity over ice below 273.16 K, over water above, %
  hmRelHumWater = 1,        // relative humidity over water at every temperature, %
  hmDewFrostPoint = 2,      // dew point at and above 0 °C, frost point below, °C
  hmDewPoint = 3,           // dew point over water, also below 0 °C, °C
  hmMassConcentration = 4,  // mass of water vapour per volume of gas, g/m³
  hmPartialPressure = 5,    // water-vapour partial pressure, mbar
  hmVolumeFraction = 6,     // volume fraction of water vapour, ppmV
  hmMassRatio = 7,          // mass of water vapour per mass of dry air, g/kg
  hmWetBulb = 8,            // wet-bulb temperature of a psychrometer, °C
};

inline constexpr int kMeasureCount = 9;

// The saturation formula set: 0 the WMO-adopted formulas, 1 the Goff-Gratch formulas.
// The byte may hold any other value (from the settings file); then no formula is evaluated.
using TFormulaChoice = std::uint8_t;
inline constexpr TFormulaChoice kFormulaWmo = 0;
inline constexpr TFormulaChoice kFormulaGoffGratch = 1;

// The calculator record. Every field starts at zero.
struct TCalcState {
  long double InputValue = 0;  // the humidity as typed, in the unit of the input measure
  long double ResultValue =
      0;  // the converted value; rounded after a recalculation that did not fail
  long double InputTempK = 0;      // input temperature, K (degrees Celsius + 273.16)
  long double OutputTempK = 0;     // output temperature, K
  long double InputPressure = 0;   // input total pressure, mbar
  long double OutputPressure = 0;  // output total pressure, mbar
  TFormulaChoice Formula = 0;      // the formula set
};

}  // namespace humix::calc
