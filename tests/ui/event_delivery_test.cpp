// How the controls deliver their events: an edit box's change at once, also for a change by
// program; a list's choice only for the user's choice and only later, from the event queue; a
// radio click after the group has checked the clicked button; clicks on labels and paint boxes;
// the form's close.
#include <QCloseEvent>
#include <QTest>

#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

class EventDeliveryTest : public QObject {
  Q_OBJECT

 private slots:
  void editChangeRunsAtOnceAlsoForTheProgram();
  void sameTextAgainRunsNothing();
  void listSelectionByProgramRunsNothing();
  void usersChoiceRunsLaterFromTheQueue();
  void radioClickComesAfterTheGroupChecked_data();
  void radioClickComesAfterTheGroupChecked();
  void checkingByProgramRunsNoClick();
  void labelAndPaintBoxReportClicks_data();
  void labelAndPaintBoxReportClicks();
  void formCloseAsksTheHandler_data();
  void formCloseAsksTheHandler();
  void windowFieldsRecalculateBeforeSetTextReturns_data();
  void windowFieldsRecalculateBeforeSetTextReturns();
  void windowListsRecalculateOnlyForTheUsersChoice();
};

void EventDeliveryTest::editChangeRunsAtOnceAlsoForTheProgram() {
  QWidget parent;
  TEditBox edit(parent, U("0"));
  QStringList seen;
  edit.OnChange = [&] { seen.append(edit.text()); };
  edit.SetText(U("1"));
  QCOMPARE(seen, QStringList{U("1")});  // before SetText returned
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_2);
  QCOMPARE(seen, (QStringList{U("1"), U("12")}));
}

void EventDeliveryTest::sameTextAgainRunsNothing() {
  QWidget parent;
  TEditBox edit(parent, U("0"));
  int calls = 0;
  edit.OnChange = [&] { ++calls; };
  edit.SetText(U("0"));
  QCOMPARE(calls, 0);
}

void EventDeliveryTest::listSelectionByProgramRunsNothing() {
  QWidget parent;
  TDropDownList list(parent);
  list.SetItems({U("a"), U("b"), U("c")});
  int calls = 0;
  list.OnSelectionChange = [&] { ++calls; };
  list.SelectIndex(2);
  list.SetItems({U("x"), U("y")});
  Settle();
  QCOMPARE(calls, 0);
}

void EventDeliveryTest::usersChoiceRunsLaterFromTheQueue() {
  QWidget parent;
  parent.resize(200, 100);
  TDropDownList list(parent);
  list.setGeometry(0, 0, 150, 19);
  list.SetItems({U("a"), U("b"), U("c")});
  list.SelectIndex(0);
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  QList<int> seen;
  list.OnSelectionChange = [&] { seen.append(list.SelectedIndex()); };
  ChooseEntry(list, 2);
  QCOMPARE(list.SelectedIndex(), 2);
  QVERIFY(seen.isEmpty());  // the choice is made, its handler is still in the queue
  Settle();
  QCOMPARE(seen, QList<int>{2});
}

void EventDeliveryTest::radioClickComesAfterTheGroupChecked_data() {
  QTest::addColumn<bool>("clickFirst");  // the first button is clicked, else the second
  QTest::addColumn<bool>("firstCheckedBefore");
  QTest::newRow("unchecked first, second checked") << true << false;
  QTest::newRow("first already checked") << true << true;
  QTest::newRow("unchecked second, first checked") << false << true;
  QTest::newRow("second already checked") << false << false;
}

void EventDeliveryTest::radioClickComesAfterTheGroupChecked() {
  QFETCH(bool, clickFirst);
  QFETCH(bool, firstCheckedBefore);
  QWidget window;
  TGroupBox group(window, U("g"));
  group.setGeometry(0, 0, 160, 70);
  TRadioButton first(group, 10, 18, U("first"));
  TRadioButton second(group, 10, 38, U("second"));
  (firstCheckedBefore ? first : second).setChecked(true);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QList<std::pair<bool, bool>> seen;  // (first, second) as each handler saw them
  first.OnClick = [&] { seen.append({first.Checked(), second.Checked()}); };
  second.OnClick = [&] { seen.append({first.Checked(), second.Checked()}); };
  ClickCenter(clickFirst ? static_cast<QWidget&>(first) : second);
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0], std::make_pair(clickFirst, !clickFirst));
}

void EventDeliveryTest::checkingByProgramRunsNoClick() {
  QWidget window;
  TGroupBox group(window, U("g"));
  TRadioButton first(group, 10, 18, U("first"));
  TRadioButton second(group, 10, 38, U("second"));
  int calls = 0;
  first.OnClick = [&] { ++calls; };
  second.OnClick = [&] { ++calls; };
  first.SetChecked(true);
  second.SetChecked(true);  // alone: its sibling keeps its mark
  QVERIFY(first.Checked() && second.Checked());
  first.SetChecked(false);  // a checked button of the group can be cleared by program
  QVERIFY(!first.Checked());
  QCOMPARE(calls, 0);
}

void EventDeliveryTest::labelAndPaintBoxReportClicks_data() {
  QTest::addColumn<bool>("label");
  QTest::addColumn<bool>("releaseInside");
  QTest::addColumn<int>("clicks");
  QTest::newRow("label click") << true << true << 1;
  QTest::newRow("label press, release outside") << true << false << 0;
  QTest::newRow("paint box click") << false << true << 1;
  QTest::newRow("paint box press, release outside") << false << false << 0;
}

void EventDeliveryTest::labelAndPaintBoxReportClicks() {
  QFETCH(bool, label);
  QFETCH(bool, releaseInside);
  QFETCH(int, clicks);
  QWidget window;
  window.resize(300, 200);
  TPaintBox box(window, kGreen);
  box.setGeometry(0, 0, 100, 100);
  TLabel text(window, 150, 10, U("text"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  int count = 0;
  QWidget& target = label ? static_cast<QWidget&>(text) : box;
  (label ? text.OnClick : box.OnClick) = [&] { ++count; };
  const QPoint inside = target.rect().center();
  QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, inside);
  QTest::mouseRelease(&target, Qt::LeftButton, Qt::NoModifier,
                      releaseInside ? inside : QPoint(target.width() + 20, inside.y()));
  QCOMPARE(count, clicks);
}

void EventDeliveryTest::formCloseAsksTheHandler_data() {
  QTest::addColumn<bool>("handlerAccepts");
  QTest::newRow("handler leaves accept") << true;
  QTest::newRow("handler refuses") << false;
}

void EventDeliveryTest::formCloseAsksTheHandler() {
  QFETCH(bool, handlerAccepts);
  TForm form(U("f"), 100, 100, kGreen);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QList<bool> preset;
  form.OnClose = [&](bool& accept) {
    preset.append(accept);
    accept = handlerAccepts;
  };
  QCOMPARE(form.close(), handlerAccepts);
  QCOMPARE(preset, QList<bool>{true});
  QCOMPARE(form.isVisible(), !handlerAccepts);
}

// The window's fields: set by program, each one's handler has stored it in the state before
// SetText returns.
void EventDeliveryTest::windowFieldsRecalculateBeforeSetTextReturns_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("member");  // 0 value, 1 input temp, 2 output temp, 3/4 pressures
  QTest::addColumn<double>("expected");
  QTest::newRow("InputValueEdit") << "InputValueEdit"
                                  << "12.5" << 0 << 12.5;
  QTest::newRow("InputTempEdit") << "InputTempEdit"
                                 << "30" << 1 << 303.16;
  QTest::newRow("OutputTempEdit") << "OutputTempEdit"
                                  << "-5" << 2 << 268.16;
  QTest::newRow("InputPressureEdit") << "InputPressureEdit"
                                     << "2" << 3 << 2026.492;
  QTest::newRow("OutputPressureEdit") << "OutputPressureEdit"
                                      << "0,5" << 4 << 506.623;
}

void EventDeliveryTest::windowFieldsRecalculateBeforeSetTextReturns() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(int, member);
  QFETCH(double, expected);
  TWindowFixture f;
  auto* edit = f.Window().Form->findChild<TEditBox*>(field);
  QVERIFY(edit != nullptr);
  f.Window().ResultEdit->SetText(U("stale"));
  edit->SetText(text);
  const long double values[] = {CalcState.InputValue, CalcState.InputTempK, CalcState.OutputTempK,
                                CalcState.InputPressure, CalcState.OutputPressure};
  QVERIFY(qAbs(static_cast<double>(values[member]) - expected) < 1e-9);
  QVERIFY(f.Window().ResultEdit->text() != U("stale"));  // recalculated, too
}

void EventDeliveryTest::windowListsRecalculateOnlyForTheUsersChoice() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  w.InputPressureUnitList->SelectIndex(2);  // by program: the pressure is not read again
  Settle();
  QCOMPARE(CalcState.InputPressure, 1013.246L);
  ChooseEntry(*w.InputPressureUnitList, 3);      // kPa, by the user
  QCOMPARE(CalcState.InputPressure, 1013.246L);  // not yet
  Settle();
  QCOMPARE(CalcState.InputPressure, 10.0L);  // "1" kPa
}

QTEST_MAIN(EventDeliveryTest)
#include "event_delivery_test.moc"
