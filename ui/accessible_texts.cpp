#include "ui/accessible_texts.h"

#include <QCoreApplication>

namespace humix::ui {

namespace {

void Describe(QWidget& control, const QString& description) {
  control.setAccessibleDescription(description);
}

}  // namespace

void SetAccessibleTexts(TMainWindow& w) {
  const QString inputLine = QCoreApplication::translate("Window", "Входная строка");
  const QString outputLine = QCoreApplication::translate("Window", "Выходная строка");
  const QString pressureUnit = QCoreApplication::translate("Window", "Единица давления");

  w.InputIfLabel->setBuddy(w.InputMeasureList);
  w.InputTempLabel->setBuddy(w.InputTempEdit);
  w.InputPressureLabel->setBuddy(w.InputPressureEdit);
  w.InputValueLabel->setBuddy(w.InputValueEdit);
  w.OutputThenLabel->setBuddy(w.OutputMeasureList);
  w.OutputTempLabel->setBuddy(w.OutputTempEdit);
  w.OutputPressureLabel->setBuddy(w.OutputPressureEdit);
  w.OutputValueLabel->setBuddy(w.ResultEdit);

  // A list's own name is its chosen entry on some platforms; the name given here stands where
  // the platform asks for the control's name, the label relation where it asks for the label.
  w.InputMeasureList->setAccessibleName(w.InputIfLabel->text());
  w.OutputMeasureList->setAccessibleName(w.OutputThenLabel->text());
  w.InputPressureUnitList->setAccessibleName(pressureUnit);
  w.OutputPressureUnitList->setAccessibleName(pressureUnit);

  Describe(*w.InputMeasureList, QCoreApplication::translate("Window", "Исходная величина"));
  Describe(*w.OutputMeasureList, QCoreApplication::translate("Window", "Искомая величина"));
  for (QWidget* control :
       {static_cast<QWidget*>(w.InputTempEdit), static_cast<QWidget*>(w.InputPressureEdit),
        static_cast<QWidget*>(w.InputValueEdit)}) {
    Describe(*control, inputLine);
  }
  for (QWidget* control :
       {static_cast<QWidget*>(w.OutputTempEdit), static_cast<QWidget*>(w.OutputPressureEdit)}) {
    Describe(*control, outputLine);
  }
  // No label of its own: where the platform reads a list's chosen entry as its name (AT-SPI),
  // the description says what the entry is.
  const QString unitOnLine = QStringLiteral("%1, %2");
  Describe(*w.InputPressureUnitList, unitOnLine.arg(pressureUnit, inputLine.toLower()));
  Describe(*w.OutputPressureUnitList, unitOnLine.arg(pressureUnit, outputLine.toLower()));
  Describe(*w.ResultEdit, QCoreApplication::translate("Window", "Результат"));

  w.DefinitionMemo->setAccessibleName(
      QCoreApplication::translate("Window", "Определение величины"));
  w.FormulaGroup->setAccessibleName(w.FormulaGroup->title());
  for (QWidget* radio :
       {static_cast<QWidget*>(w.WmoRadio), static_cast<QWidget*>(w.GoffGratchRadio)}) {
    Describe(*radio, w.FormulaGroup->title());
  }
  const QString opensWebAddress =
      QCoreApplication::translate("Window", "Открывает веб-адрес производителя");
  w.LogoBox->setAccessibleName(QCoreApplication::translate("Window", "Логотип"));
  Describe(*w.LogoBox, opensWebAddress);
  Describe(*w.WebLinkLabel, opensWebAddress);
}

}  // namespace humix::ui
