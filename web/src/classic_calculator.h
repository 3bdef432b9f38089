// The classic engine as the web page drives it: one calculator state, the field handlers and the
// recalculation, as the window binds them.
#pragma once

#include <cstdint>
#include <string>

#include "calc/calc_state.h"
#include "calc/field_handlers.h"

namespace humix::web {

class TClassicCalculator {
 public:
  // decimalSeparator: the browser locale's, UTF-8; the results are written with it and the
  // fields read with it (besides "." and ",").
  explicit TClassicCalculator(std::string decimalSeparator);
  TClassicCalculator(const TClassicCalculator&) = delete;
  TClassicCalculator& operator=(const TClassicCalculator&) = delete;

  // The field handlers: each stores its field when it reads and keeps the last good value when
  // it does not. They do not recalculate; the page calls Recalculate after each, as the window.
  void InputValueChange(const std::string& text);
  void InputTempChange(const std::string& text);
  void OutputTempChange(const std::string& text);
  void InputPressureChange(std::int32_t unitIndex, const std::string& text);
  void OutputPressureChange(std::int32_t unitIndex, const std::string& text);
  void SetFormula(std::int32_t formula);  // the low 8 bits, as the settings byte

  // The result text for the two selected measure indexes (-1 for a list without a selection):
  // a number, "Вне диапазона" or "Ошибка". The searches stop once settled (spUntilSettled), with
  // the results of the window's 1000 steps, as the converter runs them.
  std::string Recalculate(std::int32_t inputMeasure, std::int32_t outputMeasure);

 private:
  calc::TCalcState state_;
  calc::TNumericEntry entry_;
};

}  // namespace humix::web
