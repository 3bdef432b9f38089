#include "sat_pressure.h"

#include "calc/sat_pressure_formulas.h"

namespace humix::calc {

TExtended SatPressWmoWater(TExtended tempK) {
  return formulas::SatPressWmo(formulas::kWmoWater, tempK);
}

TExtended SatPressWmoIce(TExtended tempK) {
  return formulas::SatPressWmo(formulas::kWmoIce, tempK);
}

TExtended SatPressGoffGratchWater(TExtended tempK) {
  return formulas::GoffGratchWater(tempK);
}

TExtended SatPressGoffGratchIce(TExtended tempK) {
  return formulas::GoffGratchIce(tempK);
}

TExtended SatPressure(TFormulaChoice formula, std::uint8_t waterOnly, TExtended tempK) {
  return formulas::SatPressureInline(formula, waterOnly, tempK);
}

}  // namespace humix::calc
