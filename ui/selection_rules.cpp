#include "ui/selection_rules.h"

#include <array>
#include <cstdint>

#include "calc/pressure_unit.h"
#include "ui/entry_handlers.h"
#include "ui/measure_definition.h"

namespace humix::ui {

namespace {

// The pressure label's two wordings: after a temperature, and where there is none.
const QString kAndPressureText = QStringLiteral("и давлении");
const QString kAtPressureText = QStringLiteral("при давлении");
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

// The steps of one line.
struct TLineSteps {
  void (*HideTemperature)();
  void (*ShowTemperature)();
  void (*FixPressure)();
  void (*ShowPressure)();
};

constexpr TLineSteps kInputSteps = {HideInputTemperature, ShowInputTemperature, FixInputPressure,
                                    ShowInputPressure};
constexpr TLineSteps kOutputSteps = {HideOutputTemperature, ShowOutputTemperature,
                                     FixOutputPressure, ShowOutputPressure};

void ApplySideRule(const TLineSteps& steps, int index) {
  if (index < 0 || index >= static_cast<int>(kSideRules.size())) {
    return;
  }
  const TSideRule& rule = kSideRules[static_cast<std::size_t>(index)];
  if (rule.Temperature == TTemperatureStep::Show) {
    steps.ShowTemperature();
  } else {
    steps.HideTemperature();
  }
  if (rule.Pressure == TPressureStep::Show) {
    steps.ShowPressure();
  } else if (rule.Pressure == TPressureStep::Fix) {
    steps.FixPressure();
  }
}

void MeasureChange(TMainWindow& window, const TDropDownList& list, const TLineSteps& steps,
                   int side) {
  ApplySideRule(steps, list.SelectedIndex());
  ApplyMassRatioRule();
  ShowDefinition(side);
  RecalculateResult(window);
}

void SetTemperatureShown(TLabel& label, TEditBox& edit, TLabel& pressureLabel, bool shown) {
  label.setVisible(shown);
  edit.setVisible(shown);
  pressureLabel.SetText(shown ? kAndPressureText : kAtPressureText);
}

void ShowPressure(TLabel& label, TEditBox& edit, TDropDownList& unitList) {
  label.show();
  edit.show();
  unitList.show();
}

// The text "1" runs the field's change handler at once, in whatever unit is still selected;
// choosing "Атм" by program runs nothing, so the handler runs once more at the end.
void FixPressure(TLabel& label, TEditBox& edit, TDropDownList& unitList,
                 void (*pressureChange)(TMainWindow&)) {
  label.hide();
  edit.hide();
  edit.SetText(kOneText);
  unitList.SelectIndex(calc::puAtm);
  unitList.hide();
  pressureChange(*MainWindow);
}

}  // namespace

void InputMeasureChange(TMainWindow& window) {
  MeasureChange(window, *window.InputMeasureList, kInputSteps, 1);
}

void OutputMeasureChange(TMainWindow& window) {
  MeasureChange(window, *window.OutputMeasureList, kOutputSteps, 2);
}

void HideInputTemperature() {
  TMainWindow& w = *MainWindow;
  SetTemperatureShown(*w.InputTempLabel, *w.InputTempEdit, *w.InputPressureLabel, false);
}

void ShowInputTemperature() {
  TMainWindow& w = *MainWindow;
  SetTemperatureShown(*w.InputTempLabel, *w.InputTempEdit, *w.InputPressureLabel, true);
}

void FixInputPressure() {
  TMainWindow& w = *MainWindow;
  FixPressure(*w.InputPressureLabel, *w.InputPressureEdit, *w.InputPressureUnitList,
              InputPressureChange);
}

void ShowInputPressure() {
  TMainWindow& w = *MainWindow;
  ShowPressure(*w.InputPressureLabel, *w.InputPressureEdit, *w.InputPressureUnitList);
}

void HideOutputTemperature() {
  TMainWindow& w = *MainWindow;
  SetTemperatureShown(*w.OutputTempLabel, *w.OutputTempEdit, *w.OutputPressureLabel, false);
}

void ShowOutputTemperature() {
  TMainWindow& w = *MainWindow;
  SetTemperatureShown(*w.OutputTempLabel, *w.OutputTempEdit, *w.OutputPressureLabel, true);
}

void FixOutputPressure() {
  TMainWindow& w = *MainWindow;
  FixPressure(*w.OutputPressureLabel, *w.OutputPressureEdit, *w.OutputPressureUnitList,
              OutputPressureChange);
}

void ShowOutputPressure() {
  TMainWindow& w = *MainWindow;
  ShowPressure(*w.OutputPressureLabel, *w.OutputPressureEdit, *w.OutputPressureUnitList);
}

void ApplyMassRatioRule() {
  const TMainWindow& w = *MainWindow;
  const bool input = w.InputMeasureList->SelectedIndex() == calc::hmMassRatio;
  const bool output = w.OutputMeasureList->SelectedIndex() == calc::hmMassRatio;
  if (!input && !output) {
    return;
  }
  FixInputPressure();
  if (input && output) {
    FixOutputPressure();
  } else {
    ShowOutputPressure();
  }
}

void ShowDefinition(int side) {
  const TMainWindow& w = *MainWindow;
  const TDropDownList& list = side == 1 ? *w.InputMeasureList : *w.OutputMeasureList;
  const std::string_view text = MeasureDefinition(list.SelectedIndex());
  w.DefinitionMemo->SetText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace humix::ui
