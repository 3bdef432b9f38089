#include "field_handlers.h"

#include "extended.h"
#include "parse_decimal.h"
#include "pressure_unit.h"

namespace humix::calc {

namespace {

// Stores read() into target when it neither fails to parse nor overflows; the target keeps its
// last good value otherwise. Then recalculates, in every case.
template <typename Read>
void StoreAndRecalculate(TNumericEntry& entry, long double& target, Read read) {
  try {
    target = read();
  } catch (const TConvertError&) {
  } catch (const TCalcFailure&) {
  }
  if (entry.Recalculate) entry.Recalculate();
}

void TemperatureChange(TNumericEntry& entry, long double& targetK, std::string_view text) {
  StoreAndRecalculate(entry, targetK, [&] {
    return (TExtended(ParseDecimal(text, entry.DecimalSeparator)) + kCelsiusToKelvin).Value();
  });
}

void PressureChange(TNumericEntry& entry, long double& targetMbar, std::int32_t unitIndex,
                    std::string_view text) {
  if (unitIndex < 0 || unitIndex >= kPressureUnitCount) {
    // No unit selected: nothing is read and nothing is stored.
    if (entry.Recalculate) entry.Recalculate();
    return;
  }
  StoreAndRecalculate(entry, targetMbar, [&] {
    return PressureToMbar(ParseDecimal(text, entry.DecimalSeparator), unitIndex).Value();
  });
}

}  // namespace

void InputTempChange(TNumericEntry& entry, std::string_view text) {
  TemperatureChange(entry, entry.State.InputTempK, text);
}

void OutputTempChange(TNumericEntry& entry, std::string_view text) {
  TemperatureChange(entry, entry.State.OutputTempK, text);
}

void InputValueChange(TNumericEntry& entry, std::string_view text) {
  StoreAndRecalculate(entry, entry.State.InputValue,
                      [&] { return ParseDecimal(text, entry.DecimalSeparator); });
}

void InputPressureChange(TNumericEntry& entry, std::int32_t unitIndex, std::string_view text) {
  PressureChange(entry, entry.State.InputPressure, unitIndex, text);
}

void OutputPressureChange(TNumericEntry& entry, std::int32_t unitIndex, std::string_view text) {
  PressureChange(entry, entry.State.OutputPressure, unitIndex, text);
}

}  // namespace humix::calc
