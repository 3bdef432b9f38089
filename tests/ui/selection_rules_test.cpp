// Choosing measures: which temperature and pressure fields each line shows, the pressure label's
// wording, the pressures fixed at one atmosphere, the definition, and the recalculation, also
// where the outcome depends on the order of earlier choices.
#include <QTest>

#include "calc/recalculate.h"
#include "ui/measure_definition.h"
#include "ui/selection_rules.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

namespace {

const QString kAnd = QStringLiteral("и давлении");
const QString kAt = QStringLiteral("при давлении");

// The line's fields whose visibility the rules change, in the order of the visibility strings.
QList<QWidget*> RuleFields(const TMainWindow& w) {
  return {w.InputTempLabel,        w.InputTempEdit,         w.InputPressureLabel,
          w.InputPressureEdit,     w.InputPressureUnitList, w.OutputTempLabel,
          w.OutputTempEdit,        w.OutputPressureLabel,   w.OutputPressureEdit,
          w.OutputPressureUnitList};
}

// "11111 11111": temperature label and field, pressure label, field and unit list; input line
// first. 1 for shown.
QString Visibility(const TMainWindow& w) {
  QString flags;
  const QList<QWidget*> fields = RuleFields(w);
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i == 5) flags += QLatin1Char(' ');
    flags += Shown(*fields[i]) ? QLatin1Char('1') : QLatin1Char('0');
  }
  return flags;
}

QString Definition(int index) {
  const std::string_view text = MeasureDefinition(index);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "in:6" or "out:7": the user chooses measure 6 on the input line, or 7 on the output line.
void Choose(TMainWindow& w, const QString& choice) {
  const bool input = choice.startsWith(QLatin1String("in:"));
  ChooseEntryAndSettle(input ? *w.InputMeasureList : *w.OutputMeasureList,
                       choice.section(QLatin1Char(':'), 1).toInt());
}

constexpr double kTyped =
    2 *
    static_cast<double>(
        humix::calc::kStandardAtmosphereMbar);  // mbar: the "2" typed into both pressures, in "Атм"
constexpr double kAtm = static_cast<double>(
    humix::calc::kStandardAtmosphereMbar);  // mbar: a pressure fixed at "1" "Атм"

}  // namespace

class SelectionRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void rules_data();
  void rules();
  void fixingWithAnotherUnitSelectedEndsAtOneAtmosphere_data();
  void fixingWithAnotherUnitSelectedEndsAtOneAtmosphere();
  void forcedOneRunsThePressureHandlerBeforeTheStepGoesOn();
  void hiddenFieldsKeepTheirTexts();
  void indexWithoutMeasureChangesNoField();
};

void SelectionRulesTest::rules_data() {
  QTest::addColumn<QStringList>("choices");
  QTest::addColumn<QString>("visible");
  QTest::addColumn<QString>("inLabel");
  QTest::addColumn<QString>("outLabel");
  QTest::addColumn<QString>("inPressure");  // text of the pressure field; its unit "Атм" always
  QTest::addColumn<QString>("outPressure");
  QTest::addColumn<double>("inMbar");
  QTest::addColumn<double>("outMbar");
  QTest::addColumn<int>("definition");  // the measure whose definition shows

  const auto row = [](const char* tag, QStringList choices, const char* visible,
                      const QString& inLabel, const QString& outLabel, const char* inPressure,
                      const char* outPressure, double inMbar, double outMbar, int definition) {
    QTest::newRow(tag) << choices << QString::fromLatin1(visible) << inLabel << outLabel
                       << QString::fromLatin1(inPressure) << QString::fromLatin1(outPressure)
                       << inMbar << outMbar << definition;
  };
  // Each measure on the input line; the output line stays at measure 0.
  row("in 0", {"in:0"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 0);
  row("in 1", {"in:1"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 1);
  row("in 2", {"in:2"}, "00111 11111", kAt, kAnd, "2", "2", kTyped, kTyped, 2);
  row("in 3", {"in:3"}, "00111 11111", kAt, kAnd, "2", "2", kTyped, kTyped, 3);
  row("in 4", {"in:4"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 4);
  row("in 5", {"in:5"}, "00111 11111", kAt, kAnd, "2", "2", kTyped, kTyped, 5);
  row("in 6", {"in:6"}, "00000 11111", kAt, kAnd, "1", "2", kAtm, kTyped, 6);
  row("in 7", {"in:7"}, "00000 11111", kAt, kAnd, "1", "2", kAtm, kTyped, 7);
  row("in 8", {"in:8"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 8);
  // Each measure on the output line; the input line stays at measure 0.
  row("out 0", {"out:0"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 0);
  row("out 1", {"out:1"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 1);
  row("out 2", {"out:2"}, "11111 00111", kAnd, kAt, "2", "2", kTyped, kTyped, 2);
  row("out 3", {"out:3"}, "11111 00111", kAnd, kAt, "2", "2", kTyped, kTyped, 3);
  row("out 4", {"out:4"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 4);
  row("out 5", {"out:5"}, "11111 00111", kAnd, kAt, "2", "2", kTyped, kTyped, 5);
  row("out 6", {"out:6"}, "11111 00000", kAnd, kAt, "2", "1", kTyped, kAtm, 6);
  // Measure 7 on the output line hides and fixes the input pressure, not the output one.
  row("out 7", {"out:7"}, "11000 00111", kAnd, kAt, "1", "2", kAtm, kTyped, 7);
  row("out 8", {"out:8"}, "11111 11111", kAnd, kAnd, "2", "2", kTyped, kTyped, 8);
  // Both lines at measure 7: both pressures fixed.
  row("in 7, out 7", {"in:7", "out:7"}, "00000 00000", kAt, kAt, "1", "1", kAtm, kAtm, 7);
  row("out 7, in 7", {"out:7", "in:7"}, "00000 00000", kAt, kAt, "1", "1", kAtm, kAtm, 7);
  // The output pressure that measure 6 hid comes back through measure 7 on the input line and
  // stays when the input line moves on; it shows the fixed "1".
  row("out 6, in 7, in 0", {"out:6", "in:7", "in:0"}, "11111 00111", kAnd, kAt, "1", "1", kAtm,
      kAtm, 0);
  // Measure 7 on the output line hid the input pressure; choosing another output measure does
  // not bring it back, choosing an input measure does.
  row("out 7, out 0", {"out:7", "out:0"}, "11000 11111", kAnd, kAnd, "1", "2", kAtm, kTyped, 0);
  row("out 7, out 0, in 1", {"out:7", "out:0", "in:1"}, "11111 11111", kAnd, kAnd, "1", "2", kAtm,
      kTyped, 1);
  // A fixed pressure shown again shows "1" "Атм": the typed number is gone.
  row("in 6, in 0", {"in:6", "in:0"}, "11111 11111", kAnd, kAnd, "1", "2", kAtm, kTyped, 0);
  row("out 6, out 8", {"out:6", "out:8"}, "11111 11111", kAnd, kAnd, "2", "1", kTyped, kAtm, 8);
  row("in 7, in 3", {"in:7", "in:3"}, "00111 11111", kAt, kAnd, "1", "2", kAtm, kTyped, 3);
  // The definition follows the line chosen last.
  row("out 5, in 2", {"out:5", "in:2"}, "00111 00111", kAt, kAt, "2", "2", kTyped, kTyped, 2);
  row("in 2, out 5", {"in:2", "out:5"}, "00111 00111", kAt, kAt, "2", "2", kTyped, kTyped, 5);
  row("in 4, out 8, in 6", {"in:4", "out:8", "in:6"}, "00000 11111", kAt, kAnd, "1", "2", kAtm,
      kTyped, 6);
}

void SelectionRulesTest::rules() {
  QFETCH(QStringList, choices);
  QFETCH(QString, visible);
  QFETCH(QString, inLabel);
  QFETCH(QString, outLabel);
  QFETCH(QString, inPressure);
  QFETCH(QString, outPressure);
  QFETCH(double, inMbar);
  QFETCH(double, outMbar);
  QFETCH(int, definition);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  TypeText(*w.InputValueEdit, U("50"));
  TypeText(*w.InputPressureEdit, U("2"));
  TypeText(*w.OutputPressureEdit, U("2"));
  for (const QString& choice : choices) {
    Choose(w, choice);
  }
  QCOMPARE(Visibility(w), visible);
  QCOMPARE(w.InputPressureLabel->text(), inLabel);
  QCOMPARE(w.OutputPressureLabel->text(), outLabel);
  QCOMPARE(w.InputPressureEdit->text(), inPressure);
  QCOMPARE(w.OutputPressureEdit->text(), outPressure);
  QCOMPARE(w.InputPressureUnitList->currentText(), U("Атм"));
  QCOMPARE(w.OutputPressureUnitList->currentText(), U("Атм"));
  QVERIFY(qAbs(static_cast<double>(CalcState.InputPressure) - inMbar) < 1e-9);
  QVERIFY(qAbs(static_cast<double>(CalcState.OutputPressure) - outMbar) < 1e-9);
  QCOMPARE(w.DefinitionMemo->Text(), Definition(definition));
  // The last recalculation ran with the final state and both lists' measures.
  humix::calc::TCalcState state = CalcState;
  QCOMPARE(w.ResultEdit->text(), QString::fromStdString(humix::calc::Recalculate(
                                     state, w.InputMeasureList->SelectedIndex(),
                                     w.OutputMeasureList->SelectedIndex(), ".")));
}

void SelectionRulesTest::fixingWithAnotherUnitSelectedEndsAtOneAtmosphere_data() {
  QTest::addColumn<bool>("input");
  QTest::addColumn<int>("unit");
  QTest::addColumn<QString>("choice");
  QTest::newRow("input in kPa, input 6") << true << 3 << "in:6";
  QTest::newRow("input in mBar, output 7") << true << 2 << "out:7";
  QTest::newRow("output in mm Hg, output 6") << false << 1 << "out:6";
  QTest::newRow("output in kgf/cm2, output 7 then input 7") << false << 0 << "in:7";
}

void SelectionRulesTest::fixingWithAnotherUnitSelectedEndsAtOneAtmosphere() {
  // The text "1" is first read in the unit still selected; the step then selects "Атм" and
  // reads the field again.
  QFETCH(bool, input);
  QFETCH(int, unit);
  QFETCH(QString, choice);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(input ? *w.InputPressureUnitList : *w.OutputPressureUnitList, unit);
  if (choice == QLatin1String("in:7")) {
    Choose(w, QStringLiteral("out:7"));
  }
  Choose(w, choice);
  TDropDownList& units = input ? *w.InputPressureUnitList : *w.OutputPressureUnitList;
  QCOMPARE(units.SelectedIndex(), 4);
  QCOMPARE(input ? CalcState.InputPressure : CalcState.OutputPressure, 1013.246L);
}

void SelectionRulesTest::forcedOneRunsThePressureHandlerBeforeTheStepGoesOn() {
  // Input pressure "2" kPa, then volume fraction on the input line: the text "1" is read at once
  // in kPa (10 mbar), then the step selects "Атм" and reads it again.
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.InputPressureUnitList, 3);
  TypeText(*w.InputPressureEdit, U("2"));
  QCOMPARE(CalcState.InputPressure, 20.0L);
  // Connected after the window's handler: sees the state that handler left.
  QList<long double> afterTextChange;
  QObject::connect(w.InputPressureEdit, &QLineEdit::textChanged,
                   [&] { afterTextChange.append(CalcState.InputPressure); });
  Choose(w, QStringLiteral("in:6"));
  QCOMPARE(afterTextChange, QList<long double>{10.0L});
  QCOMPARE(CalcState.InputPressure, 1013.246L);
}

void SelectionRulesTest::hiddenFieldsKeepTheirTexts() {
  // Hidden, not disabled: the temperature keeps its text and is back unchanged when shown.
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  TypeText(*w.InputTempEdit, U("35,5"));
  TypeText(*w.InputPressureEdit, U("3"));
  Choose(w, QStringLiteral("in:3"));
  QVERIFY(!Shown(*w.InputTempEdit));
  QVERIFY(w.InputTempEdit->isEnabled());
  QCOMPARE(w.InputTempEdit->text(), U("35,5"));
  QCOMPARE(w.InputPressureEdit->text(), U("3"));  // shown, unchanged
  Choose(w, QStringLiteral("in:0"));
  QVERIFY(Shown(*w.InputTempEdit));
  QCOMPARE(w.InputTempEdit->text(), U("35,5"));
  QCOMPARE(CalcState.InputTempK, 35.5L + 273.16L);
}

void SelectionRulesTest::indexWithoutMeasureChangesNoField() {
  TWindowFixture f;
  TMainWindow& w = f.Window();
  w.InputMeasureList->SelectIndex(6);
  InputMeasureChange(w);
  const QString before = Visibility(w);
  w.InputMeasureList->SelectIndex(-1);
  InputMeasureChange(w);
  QCOMPARE(Visibility(w), before);
  QCOMPARE(w.InputPressureLabel->text(), kAt);
  QCOMPARE(w.DefinitionMemo->Text(), QString());
}

QTEST_MAIN(SelectionRulesTest)
#include "selection_rules_test.moc"
