#include "ui/entry_handlers.h"

#include "calc/field_handlers.h"
#include "calc/recalculate.h"

namespace humix::ui {

namespace {

calc::TNumericEntry EntryOf(TMainWindow& window) {
  return calc::TNumericEntry{CalcState, DecimalSeparator, [&window] { RecalculateResult(window); }};
}

}  // namespace

void RecalculateResult(TMainWindow& window) {
  const std::string text =
      calc::Recalculate(CalcState, window.InputMeasureList->SelectedIndex(),
                        window.OutputMeasureList->SelectedIndex(), DecimalSeparator);
  window.ResultEdit->SetText(QString::fromStdString(text));
}

void InputTempChange(TMainWindow& window) {
  calc::TNumericEntry entry = EntryOf(window);
  calc::InputTempChange(entry, window.InputTempEdit->Utf8Text());
}

void OutputTempChange(TMainWindow& window) {
  calc::TNumericEntry entry = EntryOf(window);
  calc::OutputTempChange(entry, window.OutputTempEdit->Utf8Text());
}

void InputValueChange(TMainWindow& window) {
  calc::TNumericEntry entry = EntryOf(window);
  calc::InputValueChange(entry, window.InputValueEdit->Utf8Text());
}

void InputPressureChange(TMainWindow& window) {
  calc::TNumericEntry entry = EntryOf(window);
  calc::InputPressureChange(entry, window.InputPressureUnitList->SelectedIndex(),
                            window.InputPressureEdit->Utf8Text());
}

void OutputPressureChange(TMainWindow& window) {
  calc::TNumericEntry entry = EntryOf(window);
  calc::OutputPressureChange(entry, window.OutputPressureUnitList->SelectedIndex(),
                             window.OutputPressureEdit->Utf8Text());
}

}  // namespace humix::ui
