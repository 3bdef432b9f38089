// The window's side of the numeric fields: the change handlers of the temperature, pressure and
// value fields and of the pressure unit lists, and the recalculation that ends each of them.
#pragma once

#include "ui/main_window.h"

namespace humix::ui {

// Reads the selected index of both measure lists (-1 for none), recalculates the global state
// with the locale's decimal separator and puts the text into ResultEdit.
void RecalculateResult(TMainWindow& window);

// Each reads its field (and, for a pressure, the selected unit) into the state and recalculates.
void InputTempChange(TMainWindow& window);
void OutputTempChange(TMainWindow& window);
void InputValueChange(TMainWindow& window);
void InputPressureChange(TMainWindow& window);
void OutputPressureChange(TMainWindow& window);

}  // namespace humix::ui
