#include "pressure_unit.h"

#include "calc/constants.h"

namespace humix::calc {

namespace {

constexpr long double kKgfPerCm2InAtm = 1.033L;              // kgf/cm² per atm, as divided first
constexpr long double kMbarPerMmHg = 1.333218421052631579L;  // 1013.246 / 760, one constant
constexpr long double kMbarPerKPa = 10.0L;

}  // namespace

TExtended PressureToMbar(TExtended v, std::int32_t unit) {
  switch (unit) {
    case puKgfPerCm2:
      return v / kKgfPerCm2InAtm * kStandardAtmosphereMbar;
    case puMmHg:
      return v * kMbarPerMmHg;
    case puMbar:
      return v;
    case puKPa:
      return v * kMbarPerKPa;
    case puAtm:
      return v * kStandardAtmosphereMbar;
    default:
      ThrowCalcFailure();
  }
}

}  // namespace humix::calc
