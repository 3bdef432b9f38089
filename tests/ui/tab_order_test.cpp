// Keyboard focus: Tab and Shift+Tab run through the tab stops in creation order, skipping the
// fields that are hidden at the time; the result and the definition never take the focus.
#include <QApplication>
#include <QTest>

#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

namespace {

// The whole cycle with every field shown.
const QStringList kCycle = {
    "InputMeasureList",       "InputTempEdit",     "InputPressureEdit", "InputPressureUnitList",
    "InputValueEdit",         "OutputMeasureList", "OutputTempEdit",    "OutputPressureEdit",
    "OutputPressureUnitList", "WmoRadio",          "GoffGratchRadio",
};

QStringList Without(QStringList names, const QStringList& hidden) {
  for (const QString& name : hidden) {
    names.removeAll(name);
  }
  return names;
}

}  // namespace

class TabOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void cycle_data();
  void cycle();
  void hiddenFieldIsSkippedOnlyWhileHidden();
};

void TabOrderTest::cycle_data() {
  QTest::addColumn<int>("inputMeasure");
  QTest::addColumn<int>("outputMeasure");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("start-up") << 0 << 0 << kCycle;
  QTest::newRow("input dew point") << 3 << 0 << Without(kCycle, {"InputTempEdit"});
  QTest::newRow("input volume fraction")
      << 6 << 0 << Without(kCycle, {"InputTempEdit", "InputPressureEdit", "InputPressureUnitList"});
  QTest::newRow("output mass ratio")
      << 0 << 7
      << Without(kCycle, {"InputPressureEdit", "InputPressureUnitList", "OutputTempEdit"});
  QTest::newRow("output partial pressure") << 0 << 5 << Without(kCycle, {"OutputTempEdit"});
}

void TabOrderTest::cycle() {
  QFETCH(int, inputMeasure);
  QFETCH(int, outputMeasure);
  QFETCH(QStringList, expected);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.InputMeasureList, inputMeasure);
  ChooseEntryAndSettle(*w.OutputMeasureList, outputMeasure);
  // The lists' popups took the activation; the keys go to the form again.
  w.Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.Form));

  w.InputMeasureList->setFocus(Qt::OtherFocusReason);
  QCOMPARE(QApplication::focusWidget(), w.InputMeasureList);
  QStringList forward = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size() + 1; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forward.append(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(forward, expected + QStringList{expected.first()});  // wraps to the first

  QStringList backward = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size() + 1; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    backward.prepend(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(backward, expected + QStringList{expected.first()});  // the same cycle reversed
  QVERIFY(!w.WmoRadio->isChecked() || !w.GoffGratchRadio->isChecked());
  QVERIFY(f.SettingsBytes() == std::nullopt);  // focus on a radio button is not a click
}

void TabOrderTest::hiddenFieldIsSkippedOnlyWhileHidden() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  const auto next = [&](QWidget* from) {
    w.Form->activateWindow();
    if (!QTest::qWaitForWindowActive(w.Form)) {
      return static_cast<QWidget*>(nullptr);
    }
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  ChooseEntryAndSettle(*w.InputMeasureList, 2);
  QCOMPARE(next(w.InputMeasureList), w.InputPressureEdit);
  ChooseEntryAndSettle(*w.InputMeasureList, 1);
  QCOMPARE(next(w.InputMeasureList), w.InputTempEdit);
}

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
