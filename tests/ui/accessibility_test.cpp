// What a screen reader learns through Qt's accessibility interface: every field of the two lines
// named by the label before it and described by its line, the lists with their labels, the
// disabled result box read as the result with its value, and the readable definition.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

namespace {

QAccessibleInterface* Accessible(QWidget& control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
  if (face == nullptr) {
    qFatal("no accessible interface for %s", qPrintable(control.objectName()));
  }
  return face;
}

QWidget& Control(const TMainWindow& w, const QString& name) {
  auto* control = w.Form->findChild<QWidget*>(name);
  if (control == nullptr) {
    qFatal("no control %s", qPrintable(name));
  }
  return *control;
}

// The texts of the objects that label face (the label relation).
QStringList LabelTexts(QAccessibleInterface* face) {
  QStringList texts;
  for (const auto& relation : face->relations(QAccessible::Label)) {
    texts.append(relation.first->text(QAccessible::Name));
  }
  return texts;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void fieldsAreNamedByTheirLabelAndLine_data();
  void fieldsAreNamedByTheirLabelAndLine();
  void pressureNameFollowsTheRewordedLabel();
  void resultIsReadWithItsValueWhileDisabled();
  void definitionIsReadable();
  void formulaAndLinks_data();
  void formulaAndLinks();
};

void AccessibilityTest::initTestCase() {
  QAccessible::setActive(true);
}

void AccessibilityTest::fieldsAreNamedByTheirLabelAndLine_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("label");        // the label before it: name and label relation
  QTest::addColumn<QString>("description");  // tells the lines apart
  const QString in = U("Входная строка");
  const QString out = U("Выходная строка");
  QTest::newRow("input measure") << "InputMeasureList"
                                 << "Если"
                                 << "Исходная величина";
  QTest::newRow("input temperature") << "InputTempEdit"
                                     << "при T, °C" << in;
  QTest::newRow("input pressure") << "InputPressureEdit"
                                  << "и давлении" << in;
  QTest::newRow("input value") << "InputValueEdit"
                               << "составляет" << in;
  QTest::newRow("output measure") << "OutputMeasureList"
                                  << "То"
                                  << "Искомая величина";
  QTest::newRow("output temperature") << "OutputTempEdit"
                                      << "при T, °C" << out;
  QTest::newRow("output pressure") << "OutputPressureEdit"
                                   << "и давлении" << out;
  QTest::newRow("result") << "ResultEdit"
                          << "составит"
                          << "Результат";
}

void AccessibilityTest::fieldsAreNamedByTheirLabelAndLine() {
  QFETCH(QString, control);
  QFETCH(QString, label);
  QFETCH(QString, description);
  TWindowFixture f;
  f.Show();
  QWidget& widget = Control(f.Window(), control);
  QAccessibleInterface* face = Accessible(widget);
  QCOMPARE(LabelTexts(face), QStringList{label});
  QCOMPARE(face->text(QAccessible::Description), description);
  if (qobject_cast<QComboBox*>(&widget) != nullptr) {
    // On the free desktops a list's accessible name is its chosen entry and its label comes by
    // the relation; the name given to the widget serves the platforms that read it instead.
    QCOMPARE(widget.accessibleName(), label);
    QCOMPARE(face->text(QAccessible::Value), U("Относит. влажность по воде/льду, %"));
  } else {
    QCOMPARE(face->text(QAccessible::Name), label);
  }
}

void AccessibilityTest::pressureNameFollowsTheRewordedLabel() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.InputMeasureList, 3);  // dew point: no temperature
  QCOMPARE(Accessible(*w.InputPressureEdit)->text(QAccessible::Name), U("при давлении"));
  QCOMPARE(Accessible(*w.InputPressureUnitList)->text(QAccessible::Description),
           U("Единица давления, входная строка"));
  QCOMPARE(Accessible(*w.OutputPressureUnitList)->text(QAccessible::Description),
           U("Единица давления, выходная строка"));
  QCOMPARE(w.InputPressureUnitList->accessibleName(), U("Единица давления"));
}

void AccessibilityTest::resultIsReadWithItsValueWhileDisabled() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.OutputMeasureList, 3);
  TypeText(*w.InputValueEdit, U("50"));
  QAccessibleInterface* face = Accessible(*w.ResultEdit);
  QVERIFY(!w.ResultEdit->isEnabled());
  QVERIFY(face->state().disabled);
  QVERIFY(face->state().readOnly);
  QCOMPARE(face->role(), QAccessible::EditableText);
  QCOMPARE(face->text(QAccessible::Value), U("9.272"));
  QAccessibleTextInterface* text = face->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->text(0, text->characterCount()), U("9.272"));
}

void AccessibilityTest::definitionIsReadable() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.OutputMeasureList, 4);
  QAccessibleInterface* face = Accessible(*w.DefinitionMemo);
  QCOMPARE(face->text(QAccessible::Name), U("Определение величины"));
  QAccessibleTextInterface* text = face->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->text(0, text->characterCount()),
           U("Массовая концентрация влаги - это массовое содержание воды в единице объема газа."));
}

void AccessibilityTest::formulaAndLinks_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  QTest::newRow("group") << "FormulaGroup"
                         << "Формула"
                         << "";
  QTest::newRow("WMO") << "WmoRadio"
                       << "Принятая ВМО"
                       << "Формула";
  QTest::newRow("Goff-Gratch") << "GoffGratchRadio"
                               << "Гоффа-Грэтча"
                               << "Формула";
  QTest::newRow("logo") << "LogoBox"
                        << "Логотип"
                        << "Открывает веб-адрес производителя";
  QTest::newRow("web address") << "WebLinkLabel"
                               << "https://www.example.com/"
                               << "Открывает веб-адрес производителя";
}

void AccessibilityTest::formulaAndLinks() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, description);
  TWindowFixture f;
  f.Show();
  QAccessibleInterface* face = Accessible(Control(f.Window(), control));
  QCOMPARE(face->text(QAccessible::Name), name);
  QCOMPARE(face->text(QAccessible::Description), description);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
