// The result box: copied from its context menu and by Ctrl+C in an edit box without a selection,
// exactly as shown, while it stays read-only and disabled; every new result shows from its first
// character, however long.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

namespace {

// The box as shown, one image pixel per widget pixel.
QImage Shot(QWidget& box) {
  QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.setDevicePixelRatio(1.0);
  return shot;
}

}  // namespace

class ResultBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void contextMenuCopiesTheResult();
  void ctrlCInAnEditBoxWithoutSelectionCopiesTheResult_data();
  void ctrlCInAnEditBoxWithoutSelectionCopiesTheResult();
  void ctrlCWithASelectionCopiesTheSelection();
  void theBoxStaysReadOnlyAndDisabled();
  void longResultsShowTheirFirstCharacter_data();
  void longResultsShowTheirFirstCharacter();
};

void ResultBoxTest::init() {
  QGuiApplication::clipboard()->setText(U("before"));
}

void ResultBoxTest::contextMenuCopiesTheResult() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.OutputMeasureList, 3);
  TypeText(*w.InputValueEdit, U("50"));
  QCOMPARE(w.ResultEdit->text(), U("9.272"));
  QCOMPARE(ChooseFromContextMenu(*w.ResultEdit, U("Копировать")), QStringList{U("Копировать")});
  QCOMPARE(QGuiApplication::clipboard()->text(), U("9.272"));
}

void ResultBoxTest::ctrlCInAnEditBoxWithoutSelectionCopiesTheResult_data() {
  QTest::addColumn<QString>("field");
  for (const char* field : {"InputTempEdit", "InputPressureEdit", "InputValueEdit",
                            "OutputTempEdit", "OutputPressureEdit"}) {
    QTest::newRow(field) << QString::fromLatin1(field);
  }
}

void ResultBoxTest::ctrlCInAnEditBoxWithoutSelectionCopiesTheResult() {
  QFETCH(QString, field);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  w.Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.Form));
  // A result that fails: the word is copied as shown.
  TypeText(*w.InputTempEdit, U("-300"));
  QCOMPARE(w.ResultEdit->text(), U("Ошибка"));
  auto* edit = w.Form->findChild<TEditBox*>(field);
  edit->setFocus();
  edit->deselect();
  QVERIFY(!edit->hasSelectedText());
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), U("Ошибка"));
}

void ResultBoxTest::ctrlCWithASelectionCopiesTheSelection() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  w.Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.Form));
  TypeText(*w.InputValueEdit, U("123"));
  w.InputValueEdit->setFocus();
  w.InputValueEdit->setSelection(1, 2);
  QTest::keyClick(w.InputValueEdit, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), U("23"));
}

void ResultBoxTest::theBoxStaysReadOnlyAndDisabled() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseFromContextMenu(*w.ResultEdit, U("Копировать"));
  QVERIFY(w.ResultEdit->isReadOnly());
  QVERIFY(!w.ResultEdit->isEnabled());
  QVERIFY(!w.ResultEdit->hasFocus());
  QCOMPARE(w.ResultEdit->text(), U("0"));
}

void ResultBoxTest::longResultsShowTheirFirstCharacter_data() {
  QTest::addColumn<QString>("typed");     // typed as the value, relative humidity to itself;
                                          // empty: the text is put into the box by program
  QTest::addColumn<QString>("expected");  // the result text
  // The longest texts of the general format: "E" notation with 15 digits and a sign, and plain
  // numbers with every digit; the box is 97 pixels wide, about 12 characters.
  QTest::newRow("E notation, negative") << "-1234567890123456"
                                        << "-1.23456789012346E15";
  QTest::newRow("E notation, small") << "0.00012345678901234"
                                     << "0";
  QTest::newRow("plain, negative, three decimals") << "-123456789012.1234"
                                                   << "-123456789012.123";
  QTest::newRow("plain, fifteen digits") << "-999999999999999"
                                         << "-999999999999999";
  QTest::newRow("plain, three decimals") << "12345678901.2345"
                                         << "12345678901.235";
  // Longer than any plain result the engine gives (15 digits, a sign and the separator make 17),
  // put into the box by program: 19 characters.
  QTest::newRow("plain, 19 characters") << ""
                                        << "-1234567890123.4567";
  QTest::newRow("plain, 19 characters with the comma") << ""
                                                       << "-1234567890123,4567";
}

void ResultBoxTest::longResultsShowTheirFirstCharacter() {
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  TEditBox& box = *w.ResultEdit;
  // A long result first, so that a view kept from before would be scrolled.
  TypeText(*w.InputValueEdit, U("-98765432109876.5"));
  if (typed.isEmpty()) {
    box.SetText(expected);
  } else {
    TypeText(*w.InputValueEdit, typed);
  }
  QCOMPARE(box.text(), expected);
  const QImage shown = Shot(box);
  // The same box showing only the text's first characters, which surely fit: the pictures agree
  // where those characters stand, so the text starts at the box's left edge.
  const QString start = expected.left(5);
  box.SetText(start);
  const QImage startOnly = Shot(box);
  const int width = 2 + box.fontMetrics().horizontalAdvance(start);
  QCOMPARE(shown.copy(0, 0, width, shown.height()), startOnly.copy(0, 0, width, shown.height()));
}

QTEST_MAIN(ResultBoxTest)
#include "result_box_test.moc"
