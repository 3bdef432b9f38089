// The formula choice in the window: the two radio buttons seen by the settings file, their click
// handlers, and the form's close handler.
#pragma once

#include "settings/formula_settings.h"
#include "ui/main_window.h"

namespace humix::ui {

// The settings' view of WmoRadio and GoffGratchRadio.
class TFormulaRadios : public settings::IFormulaRadios {
 public:
  explicit TFormulaRadios(TMainWindow& window) : window_(window) {}
  bool IsWmoChecked() const override;
  void SetWmoChecked(bool checked) override;
  void SetGoffGratchChecked(bool checked) override;

 private:
  TMainWindow& window_;
};

// Loads the formula choice into the state and the radio buttons; no recalculation.
void LoadSettings(TMainWindow& window);

// Both: the click has already checked the button; save the choice (also when it did not change)
// and recalculate with it.
void WmoRadioClick(TMainWindow& window);
void GoffGratchRadioClick(TMainWindow& window);

// The form's close handler: saves the choice once more. The close always goes ahead: accept,
// preset to true by the window, is left as it is.
void FormClose(TMainWindow& window, bool& accept);

}  // namespace humix::ui
