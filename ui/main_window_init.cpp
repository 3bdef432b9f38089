// The window's first state: the lists filled and selected, every field read once, and the
// formula choice loaded.
#include <QCoreApplication>
#include <string>

#include "ui/entry_handlers.h"
#include "ui/formula_handlers.h"
#include "ui/list_texts.h"
#include "ui/main_window.h"
#include "ui/selection_rules.h"

namespace humix::ui {

namespace {

// The list texts in the interface language; context names their group in the translation.
template <typename Texts>
QStringList ToStringList(const char* context, const Texts& texts) {
  QStringList list;
  for (const std::string_view text : texts) {
    list.append(QCoreApplication::translate(context, std::string(text).c_str()));
  }
  return list;
}

}  // namespace

void InitMainWindow(TMainWindow& window) {
  window.InputMeasureList->SetItems(ToStringList("MeasureList", kMeasureTexts));
  window.OutputMeasureList->SetItems(window.InputMeasureList->Items());
  window.InputPressureUnitList->SetItems(ToStringList("PressureUnitList", kPressureUnitTexts));
  window.OutputPressureUnitList->SetItems(window.InputPressureUnitList->Items());

  // Selections by program: no handler runs.
  window.InputMeasureList->SelectIndex(calc::hmRelHumWaterIce);
  window.OutputMeasureList->SelectIndex(calc::hmRelHumWaterIce);
  window.InputPressureUnitList->SelectIndex(calc::puAtm);
  window.OutputPressureUnitList->SelectIndex(calc::puAtm);

  // Each ends in a recalculation; together they bring the state to the fields' texts.
  InputMeasureChange(window);
  OutputMeasureChange(window);
  InputValueChange(window);
  InputTempChange(window);
  OutputTempChange(window);
  InputPressureChange(window);
  OutputPressureChange(window);

  // Sets the formula and the radio buttons; the result shown stays the one computed above.
  LoadSettings(window);
}

}  // namespace humix::ui
