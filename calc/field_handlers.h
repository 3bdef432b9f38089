// The change handlers of the temperature, value and pressure fields, free of window code.
//
// Each stores the parsed field into the state when it reads, keeps the last good value when it
// does not (silently), and then always recalculates through the binding the caller provides
// (the window's reads its measure lists, calls Recalculate and writes the result field).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "calc/calc_state.h"

namespace humix::calc {

struct TNumericEntry {
  TCalcState& State;
  std::string DecimalSeparator;       // the user's locale's, read once at start-up, UTF-8
  std::function<void()> Recalculate;  // runs after every handler
};

// text: the field's current text. unitIndex: the selected index of the pressure unit list,
// -1 when it has none (then nothing is read or stored).
void InputTempChange(TNumericEntry& entry, std::string_view text);
void OutputTempChange(TNumericEntry& entry, std::string_view text);
void InputValueChange(TNumericEntry& entry, std::string_view text);
void InputPressureChange(TNumericEntry& entry, std::int32_t unitIndex, std::string_view text);
void OutputPressureChange(TNumericEntry& entry, std::int32_t unitIndex, std::string_view text);

}  // namespace humix::calc
