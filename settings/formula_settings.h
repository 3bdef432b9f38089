// The formula-choice settings file: the saturation formula set chosen with the two radio buttons
// survives a restart in the file "Humix.ini" in the current directory.
//
// The file as written is exactly three bytes: the choice as one decimal digit, "0" for the
// WMO-adopted formulas or "1" for the Goff-Gratch formulas, then CR LF. As read, only the first
// word counts (settings/settings_integer.h). Nothing here ever shows or reports a failure.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_state.h"

namespace humix::settings {

// What the settings touch of the window: the two formula radio buttons.
class IFormulaRadios {
 public:
  virtual ~IFormulaRadios() = default;
  virtual bool IsWmoChecked() const = 0;
  // Each sets the check mark only and runs no click handler.
  virtual void SetWmoChecked(bool checked) = 0;
  virtual void SetGoffGratchChecked(bool checked) = 0;
};

// The settings file, by its bare name: resolved against the current directory at every access.
inline constexpr const char* kSettingsFileName = "Humix.ini";

// Run once as the last step of start-up. Sets state.Formula from the file and checks the
// matching radio button, then clears the other one: 1 when there is no regular file of that name
// (a folder or a named pipe counts as none); 0 when the file cannot be read, holds no word or its
// first word does not convert; otherwise 0 when the low 8 bits of the integer are 0, else 1.
// Writes nothing and does not recalculate.
void LoadSettings(calc::TCalcState& state, IFormulaRadios& radios);

// Run by both radio buttons' click handlers (after the click has checked the button) and by
// the form's close handler. Sets state.Formula to 0 when WmoRadio is checked, otherwise to 1, and
// rewrites the file in place: the new text over the start of the old, then the file cut to its
// length, so that a save that stops part-way (a full disk, a crash) leaves the old choice or the
// new one, never an empty file. The file is never replaced by another. A file that cannot be
// created or written keeps what it held; the new choice stays in force.
void SaveSettings(calc::TCalcState& state, IFormulaRadios& radios);

// The choice that a readable file holding bytes gives, by the rules of LoadSettings (the web
// page keeps the same bytes in the browser's storage).
calc::TFormulaChoice FormulaChoiceFromBytes(std::string_view bytes);

// The bytes that SaveSettings writes for formula: its decimal digits, then CR LF.
std::string SettingsBytes(calc::TFormulaChoice formula);

}  // namespace humix::settings
