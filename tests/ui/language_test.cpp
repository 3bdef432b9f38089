// The interface language: chosen from the user's preferred languages, English for any language
// but Russian, and the English window fits its fixed layout. This program runs under an English
// and under a German locale; the decimal separator follows the locale in both.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QtMath>

#include "ui/measure_definition.h"
#include "ui/translation.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

Q_DECLARE_METATYPE(humix::ui::TLanguage)

namespace {

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Every text the window shows now, by control name, the maker's postal address (configured
// data, not a window text) left out; the lists with every entry.
QStringList VisibleTexts(const TMainWindow& w) {
  QStringList texts{w.Form->windowTitle(), w.DefinitionMemo->Text(),  w.FormulaGroup->title(),
                    w.WmoRadio->text(),    w.GoffGratchRadio->text(), w.ResultEdit->text()};
  for (const QLabel* label : w.Form->findChildren<QLabel*>()) {
    if (label != w.AddressLabel) {
      texts.append(label->text());
    }
  }
  for (const TDropDownList* list : w.Form->findChildren<TDropDownList*>()) {
    texts.append(list->Items());
  }
  return texts;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void choiceByPreferredLanguage_data();
  void choiceByPreferredLanguage();
  void thisRunIsEnglish();
  void windowTexts_data();
  void windowTexts();
  void noRussianTextInAnyState_data();
  void noRussianTextInAnyState();
  void resultWordsAreEnglish_data();
  void resultWordsAreEnglish();
  void separatorFollowsTheLocale();
  void labelsEndBeforeTheNextControl_data();
  void labelsEndBeforeTheNextControl();
  void entriesAndDefinitionsFit();
  void resultIsCopiedFromTheEnglishMenu();
  void russianComesBackWhenChosen();
};

void LanguageTest::choiceByPreferredLanguage_data() {
  QTest::addColumn<QString>("messagesLocale");  // LC_ALL, LC_MESSAGES or LANG
  QTest::addColumn<QLocale>("locale");          // its interface languages, LANGUAGE's first
  QTest::addColumn<TLanguage>("language");
  QTest::newRow("C/POSIX") << "C" << QLocale::c() << TLanguage::lgRussian;
  QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QLocale(QStringLiteral("ru_RU"))
                         << TLanguage::lgRussian;
  QTest::newRow("ru_UA") << "ru_UA.UTF-8" << QLocale(QStringLiteral("ru_UA"))
                         << TLanguage::lgRussian;
  QTest::newRow("en_US") << "en_US.UTF-8" << QLocale(QStringLiteral("en_US"))
                         << TLanguage::lgEnglish;
  QTest::newRow("en_GB") << "en_GB.UTF-8" << QLocale(QStringLiteral("en_GB"))
                         << TLanguage::lgEnglish;
  QTest::newRow("de_DE") << "de_DE.UTF-8" << QLocale(QStringLiteral("de_DE"))
                         << TLanguage::lgEnglish;
  QTest::newRow("uk_UA") << "uk_UA.UTF-8" << QLocale(QStringLiteral("uk_UA"))
                         << TLanguage::lgEnglish;
  QTest::newRow("zh_CN") << "zh_CN.UTF-8" << QLocale(QStringLiteral("zh_CN"))
                         << TLanguage::lgEnglish;
  // LANGUAGE counts only outside the C/POSIX locale, as with gettext.
  QTest::newRow("C.UTF-8 with LANGUAGE=en")
      << "C.UTF-8" << QLocale(QStringLiteral("en_US")) << TLanguage::lgRussian;
  QTest::newRow("POSIX with LANGUAGE=en")
      << "POSIX" << QLocale(QStringLiteral("en_US")) << TLanguage::lgRussian;
  QTest::newRow("nothing set with LANGUAGE=en")
      << "" << QLocale(QStringLiteral("en_US")) << TLanguage::lgRussian;
  QTest::newRow("ru_RU with LANGUAGE=en")
      << "ru_RU.UTF-8" << QLocale(QStringLiteral("en")) << TLanguage::lgEnglish;
  QTest::newRow("en_US with LANGUAGE=ru")
      << "en_US.UTF-8" << QLocale(QStringLiteral("ru")) << TLanguage::lgRussian;
}

void LanguageTest::choiceByPreferredLanguage() {
  QFETCH(QString, messagesLocale);
  QFETCH(QLocale, locale);
  QFETCH(TLanguage, language);
  QCOMPARE(InterfaceLanguage(messagesLocale, locale), language);
}

void LanguageTest::thisRunIsEnglish() {
  QCOMPARE(InterfaceLanguage(), TLanguage::lgEnglish);
  QVERIFY(QFile::exists(QString::fromLatin1(kEnglishTranslation)));
}

void LanguageTest::windowTexts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  QTest::newRow("caption") << "Form"
                           << "Metrological calculator of NPK \"KALIDRON\" LLC";
  QTest::newRow("if") << "InputIfLabel"
                      << "If";
  QTest::newRow("input temperature") << "InputTempLabel"
                                     << "at t, °C";
  QTest::newRow("input pressure") << "InputPressureLabel"
                                  << "and pressure";
  QTest::newRow("input value") << "InputValueLabel"
                               << "is";
  QTest::newRow("then") << "OutputThenLabel"
                        << "Then";
  QTest::newRow("output temperature") << "OutputTempLabel"
                                      << "at t, °C";
  QTest::newRow("output pressure") << "OutputPressureLabel"
                                   << "and pressure";
  QTest::newRow("output value") << "OutputValueLabel"
                                << "will be";
  QTest::newRow("formula") << "FormulaGroup"
                           << "Formula";
  QTest::newRow("WMO") << "WmoRadio"
                       << "WMO-adopted";
  QTest::newRow("Goff-Gratch") << "GoffGratchRadio"
                               << "Goff-Gratch";
  QTest::newRow("phone") << "PhoneLabel"
                         << "NPK \"KALIDRON\" LLC Tel./fax: +7 (000) 000-00-00";
  QTest::newRow("input measure") << "InputMeasureList"
                                 << "Relative humidity over water/ice, %";
  QTest::newRow("input unit") << "InputPressureUnitList"
                              << "atm";
  QTest::newRow("definition") << "DefinitionMemo"
                              << "Relative humidity of air is the ratio of the mole fraction of "
                                 "water vapour in the gas to the mole fraction of saturated water "
                                 "vapour over water (ice) at the same temperature and pressure.";
}

void LanguageTest::windowTexts() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  TWindowFixture f;
  QWidget* widget =
      control == U("Form") ? f.Window().Form : f.Window().Form->findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  QString shown;
  if (control == U("Form")) {
    shown = widget->windowTitle();
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    shown = label->text();
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    shown = group->title();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    shown = button->text();
  } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
    shown = list->currentText();
  } else if (auto* memo = dynamic_cast<TTextBox*>(widget)) {
    shown = memo->Text();
  }
  if (control == U("PhoneLabel")) {
    QVERIFY2(shown.startsWith(U("NPK \"KALIDRON\" LLC Tel./fax: ")), qPrintable(shown));
  } else {
    QCOMPARE(shown, text);
  }
}

void LanguageTest::noRussianTextInAnyState_data() {
  QTest::addColumn<int>("inputMeasure");
  QTest::addColumn<int>("outputMeasure");
  for (int m = 0; m < 9; ++m) {
    QTest::addRow("input %d", m) << m << 0;
    QTest::addRow("output %d", m) << 0 << m;
  }
}

void LanguageTest::noRussianTextInAnyState() {
  QFETCH(int, inputMeasure);
  QFETCH(int, outputMeasure);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.InputMeasureList, inputMeasure);
  ChooseEntryAndSettle(*w.OutputMeasureList, outputMeasure);
  QVERIFY(!w.DefinitionMemo->Text().isEmpty());
  for (const QString& text : VisibleTexts(w)) {
    QVERIFY2(!text.contains(kCyrillic), qPrintable(text));
  }
}

void LanguageTest::resultWordsAreEnglish_data() {
  QTest::addColumn<int>("measure");  // chosen on both lines
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");
  // Below absolute zero the saturation pressure fails.
  QTest::newRow("failure") << 0 << "InputTempEdit"
                           << "-300"
                           << "Error";
  // A dew point above 50 °C is outside the range shown.
  QTest::newRow("dew point out of range") << 3 << "InputValueEdit"
                                          << "50.001"
                                          << "Out of range";
}

void LanguageTest::resultWordsAreEnglish() {
  QFETCH(int, measure);
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, result);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.InputMeasureList, measure);
  ChooseEntryAndSettle(*w.OutputMeasureList, measure);
  TypeText(*w.Form->findChild<TEditBox*>(field), typed);
  QCOMPARE(w.ResultEdit->text(), result);
}

void LanguageTest::separatorFollowsTheLocale() {
  const bool german = QLocale::system().language() == QLocale::German;
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  QCOMPARE(DecimalSeparator, std::string(german ? "," : "."));
  TypeText(*w.InputValueEdit, U("12.5"));
  QCOMPARE(w.ResultEdit->text(), german ? U("12,5") : U("12.5"));
}

void LanguageTest::labelsEndBeforeTheNextControl_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("next");
  QTest::addColumn<int>("inputMeasure");  // chosen first: 2 rewords the pressure labels
  for (const int measure : {0, 2}) {
    const QString rows[][2] = {
        {U("InputIfLabel"), U("InputMeasureList")},
        {U("InputTempLabel"), U("InputTempEdit")},
        {U("InputPressureLabel"), U("InputPressureEdit")},
        {U("InputValueLabel"), U("InputValueEdit")},
        {U("OutputThenLabel"), U("OutputMeasureList")},
        {U("OutputTempLabel"), U("OutputTempEdit")},
        {U("OutputPressureLabel"), U("OutputPressureEdit")},
        {U("OutputValueLabel"), U("ResultEdit")},
        {U("PhoneLabel"), QString()},
        {U("WebLinkLabel"), QString()},
    };
    for (const auto& row : rows) {
      QTest::addRow("%s, measure %d", qPrintable(row[0]), measure) << row[0] << row[1] << measure;
    }
  }
}

void LanguageTest::labelsEndBeforeTheNextControl() {
  QFETCH(QString, label);
  QFETCH(QString, next);
  QFETCH(int, inputMeasure);
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.InputMeasureList, inputMeasure);
  ChooseEntryAndSettle(*w.OutputMeasureList, inputMeasure);
  const auto* shown = w.Form->findChild<QLabel*>(label);
  QVERIFY(shown != nullptr);
  const QRect text(shown->pos(),
                   QSize(shown->fontMetrics().horizontalAdvance(shown->text()), shown->height()));
  QVERIFY(shown->width() >= text.width());  // the label shows its whole text
  // Within its band's client area, and clear of the control that follows it on the line.
  const QRect band = shown->parentWidget()->rect();
  QVERIFY2(band.contains(text), qPrintable(label));
  if (!next.isEmpty()) {
    const QWidget* following = w.Form->findChild<QWidget*>(next);
    QVERIFY(following != nullptr);
    QVERIFY2(text.right() < following->x(),
             qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                            .arg(label)
                            .arg(text.right())
                            .arg(next)
                            .arg(following->x())));
  }
}

void LanguageTest::entriesAndDefinitionsFit() {
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  // Every entry within the closed list's text field (the list less its border, padding and
  // arrow button).
  for (TDropDownList* list : {w.InputMeasureList, w.InputPressureUnitList}) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (const QString& entry : list->Items()) {
      QVERIFY2(list->fontMetrics().horizontalAdvance(entry) <= field.width(), qPrintable(entry));
    }
  }
  // Every definition within the text box, which has no scroll bars.
  for (int m = 0; m < 9; ++m) {
    w.DefinitionMemo->SetText(MeasureDefinitionText(m));
    QApplication::processEvents();
    const qreal lines = w.DefinitionMemo->document()->size().height();  // lines of a plain text
    const int height = qCeil(lines) * w.DefinitionMemo->fontMetrics().lineSpacing();
    QVERIFY2(height <= w.DefinitionMemo->viewport()->height(),
             qPrintable(QStringLiteral("definition %1: %2 px").arg(m).arg(height)));
  }
  // The radio buttons within their group.
  for (const TRadioButton* radio : {w.WmoRadio, w.GoffGratchRadio}) {
    QVERIFY(w.FormulaGroup->contentsRect().contains(radio->geometry()));
  }
}

void LanguageTest::resultIsCopiedFromTheEnglishMenu() {
  QGuiApplication::clipboard()->setText(U("before"));
  TWindowFixture f;
  f.Show();
  TMainWindow& w = f.Window();
  TypeText(*w.InputValueEdit, U("50"));
  QCOMPARE(ChooseFromContextMenu(*w.ResultEdit, U("Copy")), QStringList{U("Copy")});
  QCOMPARE(QGuiApplication::clipboard()->text(), w.ResultEdit->text());
  QCOMPARE(w.ResultEdit->text(), U("50"));
}

void LanguageTest::russianComesBackWhenChosen() {
  QVERIFY(UseLanguage(TLanguage::lgRussian));
  {
    TWindowFixture f(TSettingsFile::Absent(), false);
    CalcState = humix::calc::TCalcState{};
    CreateMainWindow();
    QCOMPARE(f.Window().InputIfLabel->text(), U("Если"));
    QCOMPARE(f.Window().InputMeasureList->currentText(), U("Относит. влажность по воде/льду, %"));
    QCOMPARE(f.Window().DefinitionMemo->Text(), QString::fromUtf8(MeasureDefinition(0).data()));
  }
  QVERIFY(UseLanguage(TLanguage::lgEnglish));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
