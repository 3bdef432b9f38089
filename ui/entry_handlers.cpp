#include "ui/entry_handlers.h"

#include <QCoreApplication>

#include "calc/field_handlers.h"
#include "calc/recalculate.h"

namespace humix::ui {

namespace {

calc::TNumericEntry EntryOf(TMainWindow& window) {
  return calc::TNumericEntry{CalcState, DecimalSeparator, [&window] { RecalculateResult(window); }};
}

}  // namespace

QString ResultText(const calc::TOutcome& outcome) {
  switch (outcome.Status) {
    case calc::TOutcomeStatus::osOutOfRange:
      return QCoreApplication::translate("Result", "Вне диапазона");
    case calc::TOutcomeStatus::osFailure:
      return QCoreApplication::translate("Result", "Ошибка");
    case calc::TOutcomeStatus::osNumber:
      break;
  }
  return QString::fromStdString(calc::OutcomeText(outcome, DecimalSeparator));
}

void RecalculateResult(TMainWindow& window) {
  const calc::TOutcome outcome =
      calc::Calculate(CalcState, window.InputMeasureList->SelectedIndex(),
                      window.OutputMeasureList->SelectedIndex());
  window.ResultEdit->SetText(ResultText(outcome));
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
