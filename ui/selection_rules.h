// The rules that adapt each line of the window to its chosen measure: which temperature and
// pressure fields show, the wording of the pressure label, the pressure fixed at one standard
// atmosphere where the measure needs no pressure, and the definition of the measure.
//
// Hiding concerns visibility only: a hidden field keeps its text and selection and is skipped
// by Tab. Each step runs whole, in its order; setting a pressure field's text runs that field's
// change handler before the step goes on. The two measure handlers work on the window record they
// receive; the steps, the mass-ratio rule and ShowDefinition, which receive none, on the global
// MainWindow.
#pragma once

#include "ui/main_window.h"

namespace humix::ui {

// The handlers of a user's choice in InputMeasureList and OutputMeasureList: the line's own
// rule, then ApplyMassRatioRule, the definition of the line's measure, and a recalculation.
void InputMeasureChange(TMainWindow& window);
void OutputMeasureChange(TMainWindow& window);

// The steps of the input line.
void HideInputTemperature();
void ShowInputTemperature();
void FixInputPressure();
void ShowInputPressure();

// The steps of the output line.
void HideOutputTemperature();
void ShowOutputTemperature();
void FixOutputPressure();
void ShowOutputPressure();

// Measure 7 (mass ratio) on either line: the input pressure is fixed at one atmosphere and the
// output pressure shown, or both fixed when both lines select it.
void ApplyMassRatioRule();

// Puts the definition of the input line's measure (side 1) or the output line's (any other side)
// into DefinitionMemo.
void ShowDefinition(int side);

}  // namespace humix::ui
