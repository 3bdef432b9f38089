// Under a Russian locale the decimal separator is the comma: results are written with it, and
// numbers are typed with either separator. (Run with LC_ALL=ru_RU.UTF-8; Qt takes the separator
// from that name even where the locale is not generated.) The window speaks Russian.
#include <QLocale>
#include <QTest>

#include "ui/translation.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

class RussianLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void resultUsesTheLocalesSeparator_data();
  void resultUsesTheLocalesSeparator();
  void windowSpeaksRussian();
};

void RussianLocaleTest::resultUsesTheLocalesSeparator_data() {
  QTest::addColumn<int>("outputMeasure");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");
  QTest::newRow("point typed") << 0 << "12.5"
                               << "12,5";
  QTest::newRow("comma typed") << 0 << "12,5"
                               << "12,5";
  QTest::newRow("dew point") << 3 << "50"
                             << "9,272";
}

void RussianLocaleTest::resultUsesTheLocalesSeparator() {
  QFETCH(int, outputMeasure);
  QFETCH(QString, typed);
  QFETCH(QString, result);
  if (QLocale::system().decimalPoint() != U(",")) {
    QSKIP("the system locale is not Russian here");
  }
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  QCOMPARE(DecimalSeparator, std::string(","));
  ChooseEntryAndSettle(*w.OutputMeasureList, outputMeasure);
  TypeText(*w.InputValueEdit, typed);
  QCOMPARE(w.ResultEdit->text(), result);
}

void RussianLocaleTest::windowSpeaksRussian() {
  QCOMPARE(InterfaceLanguage(), TLanguage::lgRussian);
  TWindowFixture f;
  const TMainWindow& w = f.Window();
  QCOMPARE(w.Form->windowTitle(), U("Метрологический калькулятор ООО НПК \"КАЛИДРОН\""));
  QCOMPARE(w.InputIfLabel->text(), U("Если"));
  QCOMPARE(w.InputMeasureList->currentText(), U("Относит. влажность по воде/льду, %"));
  QCOMPARE(w.InputPressureUnitList->currentText(), U("Атм"));
  QCOMPARE(w.WmoRadio->text(), U("Принятая ВМО"));
}

QTEST_MAIN(RussianLocaleTest)
#include "russian_locale_test.moc"
