#include "ui/formula_handlers.h"

#include "ui/entry_handlers.h"

namespace humix::ui {

namespace {

void FormulaRadioClick(TMainWindow& window) {
  TFormulaRadios radios(window);
  settings::SaveSettings(CalcState, radios);
  RecalculateResult(window);
}

}  // namespace

bool TFormulaRadios::IsWmoChecked() const {
  return window_.WmoRadio->Checked();
}

void TFormulaRadios::SetWmoChecked(bool checked) {
  window_.WmoRadio->SetChecked(checked);
}

void TFormulaRadios::SetGoffGratchChecked(bool checked) {
  window_.GoffGratchRadio->SetChecked(checked);
}

void LoadSettings(TMainWindow& window) {
  TFormulaRadios radios(window);
  LoadSettings(CalcState, radios);
}

void WmoRadioClick(TMainWindow& window) {
  FormulaRadioClick(window);
}

void GoffGratchRadioClick(TMainWindow& window) {
  FormulaRadioClick(window);
}

void FormClose(TMainWindow& window, [[maybe_unused]] bool& accept) {
  TFormulaRadios radios(window);
  settings::SaveSettings(CalcState, radios);
}

}  // namespace humix::ui
