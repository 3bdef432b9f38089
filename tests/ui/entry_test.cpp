// Typing into the window's fields and choosing pressure units: each recalculates the result.
#include <QTest>

#include "calc/recalculate.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

namespace {

// What the result field shows for a failed step.
const QString kFailureText = QString::fromStdString(
    humix::calc::OutcomeText({humix::calc::TOutcomeStatus::osFailure, 0}, "."));

TEditBox& Field(TMainWindow& w, const QString& name) {
  auto* edit = w.Form->findChild<TEditBox*>(name);
  if (edit == nullptr) {
    qFatal("no field %s", qPrintable(name));
  }
  return *edit;
}

}  // namespace

class EntryTest : public QObject {
  Q_OBJECT

 private slots:
  void typingRecalculates_data();
  void typingRecalculates();
  void unitChoiceReadsThePressureTextAgain_data();
  void unitChoiceReadsThePressureTextAgain();
  void textThatDoesNotReadKeepsTheLastGoodValue_data();
  void textThatDoesNotReadKeepsTheLastGoodValue();
};

void EntryTest::typingRecalculates_data() {
  QTest::addColumn<bool>("wmo");           // the formula radio clicked before typing
  QTest::addColumn<int>("outputMeasure");  // chosen before typing
  QTest::addColumn<QString>("value");      // typed into InputValueEdit first, when not empty
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");
  // 50 % at 20 °C and one atmosphere as a dew point.
  QTest::newRow("value, dew point, WMO") << true << 3 << ""
                                         << "InputValueEdit"
                                         << "50"
                                         << "9.271";
  QTest::newRow("value, dew point, Goff-Gratch") << false << 3 << ""
                                                 << "InputValueEdit"
                                                 << "50"
                                                 << "9.272";
  QTest::newRow("value, relative humidity") << true << 0 << ""
                                            << "InputValueEdit"
                                            << "50"
                                            << "50";
  QTest::newRow("value with a comma") << true << 0 << ""
                                      << "InputValueEdit"
                                      << "12,5"
                                      << "12.5";
  // Twice the total pressure at the same temperature: twice the partial pressure.
  QTest::newRow("output pressure") << true << 0 << "50"
                                   << "OutputPressureEdit"
                                   << "2"
                                   << "100";
  QTest::newRow("input pressure") << true << 0 << "50"
                                  << "InputPressureEdit"
                                  << "2"
                                  << "25";
  // Below absolute zero the saturation pressure fails.
  QTest::newRow("input temperature below absolute zero") << true << 3 << ""
                                                         << "InputTempEdit"
                                                         << "-300" << kFailureText;
}

void EntryTest::typingRecalculates() {
  QFETCH(bool, wmo);
  QFETCH(int, outputMeasure);
  QFETCH(QString, value);
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, result);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ClickCenter(wmo ? static_cast<QWidget&>(*w.WmoRadio) : *w.GoffGratchRadio);
  if (outputMeasure != 0) {
    ChooseEntryAndSettle(*w.OutputMeasureList, outputMeasure);
  }
  if (!value.isEmpty()) {
    TypeText(*w.InputValueEdit, value);
  }
  TypeText(Field(w, field), typed);
  QCOMPARE(w.ResultEdit->text(), result);
}

void EntryTest::unitChoiceReadsThePressureTextAgain_data() {
  QTest::addColumn<bool>("input");  // the input line's pressure, else the output line's
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("unit");
  QTest::addColumn<double>("mbar");
  QTest::newRow("input, 1 mBar") << true << "1" << 2 << 1.0;
  QTest::newRow("input, 1 kPa") << true << "1" << 3 << 10.0;
  QTest::newRow("input, 2.5 kPa") << true << "2.5" << 3 << 25.0;
  QTest::newRow("output, 100 mBar") << false << "100" << 2 << 100.0;
  QTest::newRow("output, 50 kPa") << false << "50" << 3 << 500.0;
}

void EntryTest::unitChoiceReadsThePressureTextAgain() {
  QFETCH(bool, input);
  QFETCH(QString, typed);
  QFETCH(int, unit);
  QFETCH(double, mbar);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  TypeText(input ? *w.InputPressureEdit : *w.OutputPressureEdit, typed);
  w.ResultEdit->SetText(U("stale"));
  ChooseEntryAndSettle(input ? *w.InputPressureUnitList : *w.OutputPressureUnitList, unit);
  const long double pressure = input ? CalcState.InputPressure : CalcState.OutputPressure;
  QCOMPARE(static_cast<double>(pressure), mbar);
  QVERIFY(w.ResultEdit->text() != U("stale"));
}

void EntryTest::textThatDoesNotReadKeepsTheLastGoodValue_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("member");  // 0 value, 1 input temp, 2 output temp, 3/4 pressures
  QTest::addColumn<QString>("good");
  QTest::addColumn<double>("kept");
  // Every prefix of these texts is unreadable too, so typing them stores nothing.
  for (const char* bad : {"abc", "", "-", "e5", "+-1"}) {
    const QString tag = QStringLiteral(" then '%1'").arg(QString::fromLatin1(bad));
    QTest::addRow("InputValueEdit%s", qPrintable(tag)) << "InputValueEdit" << 0 << "50" << 50.0;
    QTest::addRow("InputTempEdit%s", qPrintable(tag)) << "InputTempEdit" << 1 << "30" << 303.16;
    QTest::addRow("OutputTempEdit%s", qPrintable(tag)) << "OutputTempEdit" << 2 << "10" << 283.16;
    QTest::addRow("InputPressureEdit%s", qPrintable(tag))
        << "InputPressureEdit" << 3 << "2" << 2026.492;
    QTest::addRow("OutputPressureEdit%s", qPrintable(tag))
        << "OutputPressureEdit" << 4 << "3" << 3039.738;
  }
}

void EntryTest::textThatDoesNotReadKeepsTheLastGoodValue() {
  QFETCH(QString, field);
  QFETCH(int, member);
  QFETCH(QString, good);
  QFETCH(double, kept);
  const QString bad = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char('\''), 1, 1);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  TypeText(Field(w, field), good);
  const QString resultWhenGood = w.ResultEdit->text();
  TypeText(Field(w, field), bad);
  const long double values[] = {CalcState.InputValue, CalcState.InputTempK, CalcState.OutputTempK,
                                CalcState.InputPressure, CalcState.OutputPressure};
  QVERIFY(qAbs(static_cast<double>(values[member]) - kept) < 1e-9);
  QCOMPARE(Field(w, field).text(), bad);
  QCOMPARE(w.ResultEdit->text(), resultWhenGood);  // recalculated from the kept value
}

QTEST_MAIN(EntryTest)
#include "entry_test.moc"
