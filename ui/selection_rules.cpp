#include "ui/selection_rules.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

#include "calc/pressure_unit.h"
#include "ui/entry_handlers.h"
#include "ui/measure_definition.h"

namespace humix::ui {

namespace {

// The pressure label's two wordings: after a temperature, and where there is none.
QString AndPressureText() {
  return QCoreApplication::translate("Window", "и давлении");
}
QString AtPressureText() {
  return QCoreApplication::translate("Window", "при давлении");
}
// The text of a pressure fixed at one standard atmosphere, in the unit "Атм".
const QString kOneText = QStringLiteral("1");

// What the line's own rule does with its temperature and its pressure.
enum class TTemperatureStep { Show, Hide };
enum class TPressureStep { Show, Fix, Leave };

struct TSideRule {
  TTemperatureStep Temperature;
  TPressureStep Pressure;
};

// By measure index 0 to 8; any other index applies no rule.
constexpr std::array<TSideRule, 9> kSideRules = {{
    {TTemperatureStep::Show, TPressureStep::Show},   // relative humidity over water or ice
    {TTemperatureStep::Show, TPressureStep::Show},   // relative humidity over water
    {TTemperatureStep::Hide, TPressureStep::Show},   // dew or frost point
    {TTemperatureStep::Hide, TPressureStep::Show},   // dew point
    {TTemperatureStep::Show, TPressureStep::Show},   // mass concentration
    {TTemperatureStep::Hide, TPressureStep::Show},   // partial pressure
    {TTemperatureStep::Hide, TPressureStep::Fix},    // volume fraction: at one atmosphere
    {TTemperatureStep::Hide, TPressureStep::Leave},  // mass ratio: ApplyMassRatioRule decides
    {TTemperatureStep::Show, TPressureStep::Show},   // wet-bulb temperature
}};

// The controls of one line that its steps change, and the line's pressure change handler.
struct TLineControls {
  TLabel& TempLabel;
  TEditBox& TempEdit;
  TLabel& PressureLabel;
  TEditBox& PressureEdit;
  TDropDownList& PressureUnitList;
  void (*PressureChange)(TMainWindow&);
};

TLineControls InputLine(TMainWindow& w) {
  return {*w.InputTempLabel,    *w.InputTempEdit,         *w.InputPressureLabel,
          *w.InputPressureEdit, *w.InputPressureUnitList, InputPressureChange};
}

TLineControls OutputLine(TMainWindow& w) {
  return {*w.OutputTempLabel,    *w.OutputTempEdit,         *w.OutputPressureLabel,
          *w.OutputPressureEdit, *w.OutputPressureUnitList, OutputPressureChange};
}

// Hide or show the temperature: its label and field, and the pressure label's wording.
void SetTemperatureShown(const TLineControls& line, bool shown) {
  line.TempLabel.setVisible(shown);
  line.TempEdit.setVisible(shown);
  line.PressureLabel.SetText(shown ? AndPressureText() : AtPressureText());
}

void ShowPressure(const TLineControls& line) {
  line.PressureLabel.show();
  line.PressureEdit.show();
  line.PressureUnitList.show();
}

// The text "1" runs the field's change handler at once, in whatever unit is still selected;
// choosing "Атм" by program runs nothing, so the handler runs once more at the end.
void FixPressure(TMainWindow& window, const TLineControls& line) {
  line.PressureLabel.hide();
  line.PressureEdit.hide();
  line.PressureEdit.SetText(kOneText);
  line.PressureUnitList.SelectIndex(calc::puAtm);
  line.PressureUnitList.hide();
  line.PressureChange(window);
}

void ApplySideRule(TMainWindow& window, const TLineControls& line, int index) {
  if (index < 0 || index >= static_cast<int>(kSideRules.size())) {
    return;
  }
  const TSideRule& rule = kSideRules[static_cast<std::size_t>(index)];
  SetTemperatureShown(line, rule.Temperature == TTemperatureStep::Show);
  if (rule.Pressure == TPressureStep::Show) {
    ShowPressure(line);
  } else if (rule.Pressure == TPressureStep::Fix) {
    FixPressure(window, line);
  }
}

void ApplyMassRatioRule(TMainWindow& w) {
  const bool input = w.InputMeasureList->SelectedIndex() == calc::hmMassRatio;
  const bool output = w.OutputMeasureList->SelectedIndex() == calc::hmMassRatio;
  if (!input && !output) {
    return;
  }
  FixPressure(w, InputLine(w));
  if (input && output) {
    FixPressure(w, OutputLine(w));
  } else {
    ShowPressure(OutputLine(w));
  }
}

void ShowDefinition(const TMainWindow& w, int side) {
  const TDropDownList& list = side == 1 ? *w.InputMeasureList : *w.OutputMeasureList;
  w.DefinitionMemo->SetText(MeasureDefinitionText(list.SelectedIndex()));
}

void MeasureChange(TMainWindow& window, const TDropDownList& list, const TLineControls& line,
                   int side) {
  ApplySideRule(window, line, list.SelectedIndex());
  ApplyMassRatioRule(window);
  ShowDefinition(window, side);
  RecalculateResult(window);
}

}  // namespace

void InputMeasureChange(TMainWindow& window) {
  MeasureChange(window, *window.InputMeasureList, InputLine(window), 1);
}

void OutputMeasureChange(TMainWindow& window) {
  MeasureChange(window, *window.OutputMeasureList, OutputLine(window), 2);
}

void HideInputTemperature() {
  SetTemperatureShown(InputLine(*MainWindow), false);
}

void ShowInputTemperature() {
  SetTemperatureShown(InputLine(*MainWindow), true);
}

void FixInputPressure() {
  FixPressure(*MainWindow, InputLine(*MainWindow));
}

void ShowInputPressure() {
  ShowPressure(InputLine(*MainWindow));
}

void HideOutputTemperature() {
  SetTemperatureShown(OutputLine(*MainWindow), false);
}

void ShowOutputTemperature() {
  SetTemperatureShown(OutputLine(*MainWindow), true);
}

void FixOutputPressure() {
  FixPressure(*MainWindow, OutputLine(*MainWindow));
}

void ShowOutputPressure() {
  ShowPressure(OutputLine(*MainWindow));
}

void ApplyMassRatioRule() {
  ApplyMassRatioRule(*MainWindow);
}

void ShowDefinition(int side) {
  ShowDefinition(*MainWindow, side);
}

}  // namespace humix::ui
