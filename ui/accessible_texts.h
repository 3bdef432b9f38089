// What screen readers are told about the window's controls.
#pragma once

#include "ui/main_window.h"

namespace humix::ui {

// Ties each field of the two lines to the label that precedes it on its line (the label is the
// field's buddy, so its accessible name is the label's text and follows it when the text changes,
// as the pressure label's does), and gives the accessible descriptions that tell the two lines
// apart: the measure lists, temperatures, pressures and pressure units of the input line and of
// the output line, the result box as the result, the definition text, the formula choice and
// the two web links. Texts in the interface language.
void SetAccessibleTexts(TMainWindow& window);

}  // namespace humix::ui
