#include "window_model.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

#include "calc/extended.h"
#include "calc/parse_decimal.h"
#include "calc/pressure_unit.h"
#include "calc/recalculate.h"
#include "tests/support/result_text.h"
#include "ui/measure_definition.h"

namespace humix::monkey {

namespace {

constexpr int kMassRatio = calc::hmMassRatio;  // the measure whose rule reaches across both lines
constexpr int kAtmIndex = calc::puAtm;         // the unit a fixed pressure is set to
constexpr long double kAtmMbar = calc::kStandardAtmosphereMbar;

// The pressure label's text after the line's temperature was shown or hidden.
const QString kWithTemperature = QStringLiteral("и давлении");
const QString kWithoutTemperature = QStringLiteral("при давлении");

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The value a field's handler stores for its text, or nothing when the field keeps its value.
std::optional<long double> TemperatureFor(const ui::TEditBox& edit) {
  const auto value = calc::TryParseDecimal(edit.Utf8Text(), ui::DecimalSeparator);
  if (!value) return std::nullopt;
  return *value + calc::kCelsiusToKelvin;
}

std::optional<long double> PressureFor(const ui::TEditBox& edit, const ui::TDropDownList& units) {
  const auto value = calc::TryParseDecimal(edit.Utf8Text(), ui::DecimalSeparator);
  if (!value || units.SelectedIndex() < 0 || units.SelectedIndex() >= calc::kPressureUnitCount) {
    return std::nullopt;
  }
  try {
    return calc::PressureToMbar(*value, units.SelectedIndex()).Value();
  } catch (const calc::TCalcFailure&) {
    return std::nullopt;  // beyond the extended range in millibar
  }
}

std::string Number(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", value);
  return text;
}

void Expect(std::string& failures, bool holds, const std::string& what) {
  if (!holds) failures += (failures.empty() ? "" : "; ") + what;
}

// The controls that take the focus, in creation order.
std::array<QWidget*, 11> TabCycle(const ui::TMainWindow& w) {
  return {
      w.InputMeasureList,       w.InputTempEdit,     w.InputPressureEdit, w.InputPressureUnitList,
      w.InputValueEdit,         w.OutputMeasureList, w.OutputTempEdit,    w.OutputPressureEdit,
      w.OutputPressureUnitList, w.WmoRadio,          w.GoffGratchRadio};
}

}  // namespace

QWidget* TabTarget(const ui::TMainWindow& window, QWidget* from, bool backwards) {
  const auto cycle = TabCycle(window);
  const auto at = std::find(cycle.begin(), cycle.end(), from);
  if (at == cycle.end()) return nullptr;
  const int size = static_cast<int>(cycle.size());
  int index = static_cast<int>(at - cycle.begin());
  for (int step = 0; step < size; ++step) {
    index = (index + (backwards ? size - 1 : 1)) % size;
    QWidget* candidate = cycle[static_cast<std::size_t>(index)];
    if (candidate->isVisibleTo(window.Form) && candidate->isEnabled()) return candidate;
  }
  return from;
}

TWindowModel::TWindowModel(ui::TMainWindow& w) {
  for (const int side : {1, 2}) {
    ui::TDropDownList* list = side == 1 ? w.InputMeasureList : w.OutputMeasureList;
    list->OnSelectionChange = [this, side, &w, handler = list->OnSelectionChange] {
      handler();
      MeasureChosen(side, w);
      ++measureHandlerRuns_;
    };
  }
  struct TTemperature {
    const char* Name;
    ui::TEditBox* Edit;
    long double& Field;
  };
  for (const TTemperature& t :
       {TTemperature{"InputTempK", w.InputTempEdit, ui::CalcState.InputTempK},
        TTemperature{"OutputTempK", w.OutputTempEdit, ui::CalcState.OutputTempK}}) {
    t.Edit->OnChange = [this, t, handler = t.Edit->OnChange] {
      const long double before = t.Field;
      handler();
      FieldRead(t.Name, before, t.Field, TemperatureFor(*t.Edit));
    };
  }
  w.InputValueEdit->OnChange = [this, &w, handler = w.InputValueEdit->OnChange] {
    const long double before = ui::CalcState.InputValue;
    handler();
    FieldRead("InputValue", before, ui::CalcState.InputValue,
              calc::TryParseDecimal(w.InputValueEdit->Utf8Text(), ui::DecimalSeparator));
  };
  struct TPressure {
    const char* Name;
    ui::TEditBox* Edit;
    ui::TDropDownList* Units;
    long double& Field;
  };
  for (const TPressure& p : {TPressure{"InputPressure", w.InputPressureEdit,
                                       w.InputPressureUnitList, ui::CalcState.InputPressure},
                             TPressure{"OutputPressure", w.OutputPressureEdit,
                                       w.OutputPressureUnitList, ui::CalcState.OutputPressure}}) {
    auto wrap = [this, p](std::function<void()> handler) {
      return [this, p, handler] {
        const long double before = p.Field;
        handler();
        FieldRead(p.Name, before, p.Field, PressureFor(*p.Edit, *p.Units));
      };
    };
    p.Edit->OnChange = wrap(p.Edit->OnChange);
    p.Units->OnSelectionChange = wrap(p.Units->OnSelectionChange);
  }
}

void TWindowModel::FieldRead(const char* name, long double before, long double after,
                             std::optional<long double> fromText) {
  const long double expected = fromText.value_or(before);
  if (after == expected) return;
  failures_ += (failures_.empty() ? "" : "; ") + std::string(name) + " became " + Number(after) +
               ", not " + Number(expected) +
               (fromText ? " from its field's text" : " kept from before");
}

void TWindowModel::ApplyLineRule(TLine& line, int measure) {
  switch (measure) {
    case calc::hmRelHumWaterIce:
    case calc::hmRelHumWater:
    case calc::hmMassConcentration:
    case calc::hmWetBulb:
      line.TemperatureShown = true;
      line.PressureShown = true;
      break;
    case calc::hmDewFrostPoint:
    case calc::hmDewPoint:
    case calc::hmPartialPressure:
      line.TemperatureShown = false;
      line.PressureShown = true;
      break;
    case calc::hmVolumeFraction:
      line.TemperatureShown = false;
      line.PressureShown = false;  // fixed at one atmosphere
      break;
    case calc::hmMassRatio:
      line.TemperatureShown = false;  // the pressure is left to the mass-ratio rule
      break;
    default:
      break;  // no selection: nothing changes
  }
}

void TWindowModel::MeasureChosen(int side, const ui::TMainWindow& window) {
  const int in = window.InputMeasureList->SelectedIndex();
  const int out = window.OutputMeasureList->SelectedIndex();
  ApplyLineRule(side == 1 ? input_ : output_, side == 1 ? in : out);
  if (in == kMassRatio || out == kMassRatio) {
    input_.PressureShown = false;
    output_.PressureShown = in != kMassRatio || out != kMassRatio;
  }
  definitionSide_ = side;
}

std::optional<std::string> TWindowModel::Check(const ui::TMainWindow& w) {
  std::string failures;
  const calc::TCalcState state = ui::CalcState;

  // The result: a text the engine gives, and the one for the state and the measures shown.
  const QString result = w.ResultEdit->text();
  Expect(failures, support::IsResultText(result.toStdString(), ui::DecimalSeparator),
         "the result \"" + Utf8(result) + "\" is not a result text");
  calc::TCalcState copy = state;
  const std::string recomputed =
      calc::Recalculate(copy, w.InputMeasureList->SelectedIndex(),
                        w.OutputMeasureList->SelectedIndex(), ui::DecimalSeparator);
  Expect(failures, Utf8(result) == recomputed,
         "the result \"" + Utf8(result) + "\" is not the state's \"" + recomputed + "\"");

  // The formula: the radio button checked, exactly one of them.
  Expect(failures, w.WmoRadio->Checked() != w.GoffGratchRadio->Checked(),
         "not exactly one formula radio button is checked");
  Expect(failures,
         state.Formula == (w.WmoRadio->Checked() ? calc::kFormulaWmo : calc::kFormulaGoffGratch),
         "Formula " + std::to_string(state.Formula) + " is not the checked radio button's");

  // The fields each line's history of choices leaves visible.
  struct TLineControls {
    const char* Name;
    const TLine& Model;
    ui::TLabel* TempLabel;
    ui::TEditBox* TempEdit;
    ui::TLabel* PressureLabel;
    ui::TEditBox* PressureEdit;
    ui::TDropDownList* Units;
  };
  const std::array<TLineControls, 2> lines = {{
      {"input", input_, w.InputTempLabel, w.InputTempEdit, w.InputPressureLabel,
       w.InputPressureEdit, w.InputPressureUnitList},
      {"output", output_, w.OutputTempLabel, w.OutputTempEdit, w.OutputPressureLabel,
       w.OutputPressureEdit, w.OutputPressureUnitList},
  }};
  for (const TLineControls& line : lines) {
    const std::string name = line.Name;
    const bool temp = line.Model.TemperatureShown;
    const bool pressure = line.Model.PressureShown;
    Expect(
        failures,
        line.TempLabel->isVisibleTo(w.Form) == temp && line.TempEdit->isVisibleTo(w.Form) == temp,
        "the " + name + " temperature is " + (temp ? "hidden" : "shown"));
    Expect(failures, line.PressureLabel->text() == (temp ? kWithTemperature : kWithoutTemperature),
           "the " + name + " pressure label reads \"" + Utf8(line.PressureLabel->text()) + "\"");
    Expect(failures,
           line.PressureLabel->isVisibleTo(w.Form) == pressure &&
               line.PressureEdit->isVisibleTo(w.Form) == pressure &&
               line.Units->isVisibleTo(w.Form) == pressure,
           "the " + name + " pressure is " + (pressure ? "hidden" : "shown"));
    if (!pressure) {
      // Only fixing hides a pressure, and a hidden field cannot be edited.
      Expect(failures,
             line.PressureEdit->text() == QStringLiteral("1") &&
                 line.Units->SelectedIndex() == kAtmIndex,
             "the hidden " + name + " pressure is not \"1\" in atm");
    }
  }

  // The definition of the measure chosen last.
  const ui::TDropDownList* chosenLast =
      definitionSide_ == 1 ? w.InputMeasureList : w.OutputMeasureList;
  const std::string_view definition = ui::MeasureDefinition(chosenLast->SelectedIndex());
  Expect(failures, Utf8(w.DefinitionMemo->Text()) == definition,
         "the definition is not that of the measure chosen last");

  // The state: every field handler's run was checked as it ran; at rest, every field whose text
  // reads holds what it gives.
  failures += failures_.empty() ? "" : (failures.empty() ? "" : "; ") + failures_;
  failures_.clear();
  auto atRest = [&](const char* name, long double actual, std::optional<long double> fromText) {
    Expect(failures, !fromText || actual == *fromText,
           std::string(name) + " is not what its field's text gives");
  };
  atRest("InputTempK", state.InputTempK, TemperatureFor(*w.InputTempEdit));
  atRest("OutputTempK", state.OutputTempK, TemperatureFor(*w.OutputTempEdit));
  atRest("InputValue", state.InputValue,
         calc::TryParseDecimal(w.InputValueEdit->Utf8Text(), ui::DecimalSeparator));
  atRest("InputPressure", state.InputPressure,
         PressureFor(*w.InputPressureEdit, *w.InputPressureUnitList));
  atRest("OutputPressure", state.OutputPressure,
         PressureFor(*w.OutputPressureEdit, *w.OutputPressureUnitList));
  if (!input_.PressureShown) {
    Expect(failures, state.InputPressure == kAtmMbar, "the fixed input pressure is not 1 atm");
  }
  if (!output_.PressureShown) {
    Expect(failures, state.OutputPressure == kAtmMbar, "the fixed output pressure is not 1 atm");
  }

  // The focus only ever rests on a visible, enabled control of the Tab cycle.
  if (QWidget* focus = QApplication::focusWidget()) {
    const auto cycle = TabCycle(w);
    const bool inCycle = std::find(cycle.begin(), cycle.end(), focus) != cycle.end();
    Expect(failures, inCycle && focus->isVisibleTo(w.Form) && focus->isEnabled(),
           "the focus is on " + Utf8(focus->objectName()) + " (" +
               focus->metaObject()->className() + ", parent " +
               (focus->parentWidget() != nullptr ? Utf8(focus->parentWidget()->objectName()) : "") +
               "), not a visible control of the Tab cycle");
  }

  // Nothing but the window is shown: no message of any kind.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    Expect(failures, top == w.Form || !top->isVisible(),
           "a window besides the calculator is shown: " + Utf8(top->objectName()) + " (" +
               top->metaObject()->className() + ")");
  }

  if (failures.empty()) return std::nullopt;
  return failures;
}

}  // namespace humix::monkey
