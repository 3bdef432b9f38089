// The window's side of the numeric fields: the change handlers of the temperature, pressure and
// value fields and of the pressure unit lists, and the recalculation that ends each of them.
#pragma once

#include <QString>

#include "calc/outcome.h"
#include "ui/main_window.h"

namespace humix::ui {

// The result box's text for an outcome: a number as the engine writes it with the locale's
// decimal separator, "Ошибка" and "Вне диапазона" in the interface language.
QString ResultText(const calc::TOutcome& outcome);

// Reads the selected index of both measure lists (-1 for none), recalculates the global state
// with the locale's decimal separator and puts the text into ResultEdit, showing its start.
void RecalculateResult(TMainWindow& window);

// Each reads its field (and, for a pressure, the selected unit) into the state and recalculates.
void InputTempChange(TMainWindow& window);
void OutputTempChange(TMainWindow& window);
void InputValueChange(TMainWindow& window);
void InputPressureChange(TMainWindow& window);
void OutputPressureChange(TMainWindow& window);

}  // namespace humix::ui
