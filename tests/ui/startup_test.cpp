// The window right after start-up: controls, texts, lists, visibility, state, geometry, font,
// colours and the form's own settings.
#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "calc/calc_state.h"
#include "calc/pressure_unit.h"
#include "ui/list_texts.h"
#include "ui/measure_definition.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

namespace {

// The controls in creation order with parent, place in the parent's client area and size;
// a size of 0 x 0 stands for a control that sizes itself to its text.
struct TControlRow {
  const char* Name;
  const char* Parent;
  int Left, Top, Width, Height;
};

constexpr TControlRow kControls[] = {
    {"ContactPanel", "Form", 71, 226, 482, 70},
    {"AddressLabel", "ContactPanel", 36, 12, 0, 0},
    {"WebLinkLabel", "ContactPanel", 168, 44, 0, 0},
    {"PhoneLabel", "ContactPanel", 8, 28, 0, 0},
    {"InputPanel", "Form", 0, 0, 553, 71},
    {"InputIfLabel", "InputPanel", 16, 16, 0, 0},
    {"InputPressureLabel", "InputPanel", 16, 44, 0, 0},
    {"InputTempLabel", "InputPanel", 400, 16, 0, 0},
    {"InputValueLabel", "InputPanel", 336, 44, 0, 0},
    {"InputMeasureList", "InputPanel", 64, 13, 321, 19},
    {"InputTempEdit", "InputPanel", 481, 14, 61, 19},
    {"InputPressureEdit", "InputPanel", 112, 42, 85, 19},
    {"InputPressureUnitList", "InputPanel", 208, 41, 101, 19},
    {"InputValueEdit", "InputPanel", 445, 42, 97, 19},
    {"LogoBox", "Form", 0, 226, 70, 70},
    {"OutputPanel", "Form", 0, 72, 553, 71},
    {"OutputThenLabel", "OutputPanel", 16, 16, 0, 0},
    {"OutputPressureLabel", "OutputPanel", 16, 44, 0, 0},
    {"OutputTempLabel", "OutputPanel", 400, 16, 0, 0},
    {"OutputValueLabel", "OutputPanel", 336, 44, 0, 0},
    {"OutputMeasureList", "OutputPanel", 64, 13, 321, 19},
    {"OutputTempEdit", "OutputPanel", 480, 14, 61, 19},
    {"OutputPressureEdit", "OutputPanel", 112, 42, 85, 19},
    {"OutputPressureUnitList", "OutputPanel", 208, 41, 101, 19},
    {"ResultEdit", "OutputPanel", 444, 42, 97, 19},
    {"InfoPanel", "Form", 0, 144, 553, 81},
    {"DefinitionMemo", "InfoPanel", 8, 8, 369, 65},
    {"FormulaGroup", "InfoPanel", 384, 4, 163, 69},
    {"WmoRadio", "FormulaGroup", 10, 18, 0, 0},
    {"GoffGratchRadio", "FormulaGroup", 10, 38, 0, 0},
};

QWidget* Control(const TMainWindow& w, const QString& name) {
  if (name == QLatin1String("Form")) {
    return w.Form;
  }
  return w.Form->findChild<QWidget*>(name);
}

// The control's place in its parent's client area: a paint box with a border has its client
// area inside the border.
QPoint ClientPos(const QWidget& control) {
  QPoint pos = control.pos();
  if (const auto* box = dynamic_cast<const TPaintBox*>(control.parentWidget())) {
    pos -= box->ClientArea().topLeft();
  }
  return pos;
}

QString TextOf(const QWidget& control) {
  if (const auto* label = dynamic_cast<const QLabel*>(&control)) return label->text();
  if (const auto* edit = dynamic_cast<const QLineEdit*>(&control)) return edit->text();
  if (const auto* button = dynamic_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = dynamic_cast<const QGroupBox*>(&control)) return group->title();
  return {};
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void recordHoldsEveryControlUnderItsName();
  void controlsAreCreatedInTableOrder();
  void controlPlaces_data();
  void controlPlaces();
  void initialTexts_data();
  void initialTexts();
  void listsAreFilledAndSelected();
  void everyFieldIsShown();
  void stateAgreesWithTheFields();
  void definitionShowsRelativeHumidity();
  void formHasFixedClientSizeAndNoMaximizeButton();
  void formIsCentredOnTheScreen();
  void formRefusesToBeMaximized();
  void fontIsLiberationSansBoldWithCellHeight12();
  void textColours_data();
  void textColours();
  void labelsEndBeforeTheFieldBeside_data();
  void labelsEndBeforeTheFieldBeside();
  void resultAndDefinitionTakeNeitherFocusNorInput();
  void listsShowAtMostEightEntries();
  void handCursorOnLogoAndWebAddress();
  void closingFreesTheWindowRecord();
};

void StartupTest::recordHoldsEveryControlUnderItsName() {
  TWindowFixture f;
  const TMainWindow& w = f.Window();
  const std::pair<const char*, QWidget*> fields[] = {
      {"Form", w.Form},
      {"InfoPanel", w.InfoPanel},
      {"LogoBox", w.LogoBox},
      {"DefinitionMemo", w.DefinitionMemo},
      {"FormulaGroup", w.FormulaGroup},
      {"WmoRadio", w.WmoRadio},
      {"GoffGratchRadio", w.GoffGratchRadio},
      {"ContactPanel", w.ContactPanel},
      {"AddressLabel", w.AddressLabel},
      {"PhoneLabel", w.PhoneLabel},
      {"WebLinkLabel", w.WebLinkLabel},
      {"InputPanel", w.InputPanel},
      {"InputIfLabel", w.InputIfLabel},
      {"InputMeasureList", w.InputMeasureList},
      {"InputTempLabel", w.InputTempLabel},
      {"InputTempEdit", w.InputTempEdit},
      {"InputPressureLabel", w.InputPressureLabel},
      {"InputPressureEdit", w.InputPressureEdit},
      {"InputPressureUnitList", w.InputPressureUnitList},
      {"InputValueLabel", w.InputValueLabel},
      {"InputValueEdit", w.InputValueEdit},
      {"OutputPanel", w.OutputPanel},
      {"OutputThenLabel", w.OutputThenLabel},
      {"OutputMeasureList", w.OutputMeasureList},
      {"OutputTempLabel", w.OutputTempLabel},
      {"OutputTempEdit", w.OutputTempEdit},
      {"ResultEdit", w.ResultEdit},
      {"OutputValueLabel", w.OutputValueLabel},
      {"OutputPressureUnitList", w.OutputPressureUnitList},
      {"OutputPressureEdit", w.OutputPressureEdit},
      {"OutputPressureLabel", w.OutputPressureLabel},
  };
  QStringList recorded;
  for (const auto& [name, control] : fields) {
    QVERIFY2(control != nullptr, name);
    QCOMPARE(control->objectName(), QString::fromLatin1(name));
    QCOMPARE(control->window(), w.Form);
    if (control != w.Form) recorded.append(control->objectName());
  }
  // And the form holds no control that the record leaves out: every named widget under it
  // (Qt's own parts of a control carry no name or one beginning with "qt_").
  QStringList onForm;
  for (const QWidget* child : w.Form->findChildren<QWidget*>()) {
    const QString name = child->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) onForm.append(name);
  }
  recorded.sort();
  onForm.sort();
  QCOMPARE(onForm, recorded);
}

void StartupTest::controlsAreCreatedInTableOrder() {
  // The focus chain lists a window's widgets in the order they were created.
  TWindowFixture f;
  QStringList names;
  for (const auto& row : kControls) {
    names.append(QString::fromLatin1(row.Name));
  }
  QStringList created;
  for (QWidget* w = f.Window().Form->nextInFocusChain(); w != f.Window().Form;
       w = w->nextInFocusChain()) {
    if (names.contains(w->objectName()) && !created.contains(w->objectName())) {
      created.append(w->objectName());
    }
  }
  QCOMPARE(created, names);
}

void StartupTest::controlPlaces_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");
  for (const auto& row : kControls) {
    QTest::newRow(row.Name) << QString::fromLatin1(row.Parent)
                            << QRect(row.Left, row.Top, row.Width, row.Height);
  }
}

void StartupTest::controlPlaces() {
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  TWindowFixture f;
  const QWidget* control = Control(f.Window(), QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control != nullptr);
  QCOMPARE(control->parentWidget(), Control(f.Window(), parent));
  QCOMPARE(ClientPos(*control), place.topLeft());
  if (place.width() > 0) {
    QCOMPARE(control->size(), place.size());
  } else {
    // Sized to its text: the whole text on one line, nothing more than the control needs.
    QCOMPARE(control->size(), control->sizeHint());
    const QFontMetrics metrics(control->font());
    QVERIFY(control->width() >= metrics.horizontalAdvance(TextOf(*control)));
    QVERIFY(control->height() >= metrics.height());
  }
}

void StartupTest::initialTexts_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("InputIfLabel") << U("Если");
  QTest::newRow("InputPressureLabel") << U("и давлении");
  QTest::newRow("InputTempLabel") << U("при T, °C");
  QTest::newRow("InputValueLabel") << U("составляет");
  QTest::newRow("InputTempEdit") << U("20");
  QTest::newRow("InputPressureEdit") << U("1");
  QTest::newRow("InputValueEdit") << U("0");
  QTest::newRow("OutputThenLabel") << U("То");
  QTest::newRow("OutputPressureLabel") << U("и давлении");
  QTest::newRow("OutputTempLabel") << U("при T, °C");
  QTest::newRow("OutputValueLabel") << U("составит");
  QTest::newRow("OutputTempEdit") << U("20");
  QTest::newRow("OutputPressureEdit") << U("1");
  QTest::newRow("ResultEdit") << U("0");
  QTest::newRow("FormulaGroup") << U("Формула");
  QTest::newRow("WmoRadio") << U("Принятая ВМО");
  QTest::newRow("GoffGratchRadio") << U("Гоффа-Грэтча");
  QTest::newRow("AddressLabel") << U("000000, Россия, г. Примерск, ул. Образцовая, д. 1");
  QTest::newRow("PhoneLabel") << U("ООО НПК \"КАЛИДРОН\" Тел./факс: +7 (000) 000-00-00");
  QTest::newRow("WebLinkLabel") << U("https://www.example.com/");
}

void StartupTest::initialTexts() {
  QFETCH(QString, text);
  TWindowFixture f;
  const QWidget* control = Control(f.Window(), QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control != nullptr);
  QCOMPARE(TextOf(*control), text);
}

void StartupTest::listsAreFilledAndSelected() {
  TWindowFixture f;
  const TMainWindow& w = f.Window();
  QStringList measures;
  for (const auto text : humix::ui::kMeasureTexts) {
    measures.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  const QStringList units = {U("кгс/cм^2"), U("мм.рт.ст."), U("mBar"), U("kPa"), U("Атм")};
  QCOMPARE(w.InputMeasureList->Items(), measures);
  QCOMPARE(w.OutputMeasureList->Items(), measures);
  QCOMPARE(w.InputPressureUnitList->Items(), units);
  QCOMPARE(w.OutputPressureUnitList->Items(), units);
  QCOMPARE(w.InputMeasureList->currentText(), U("Относит. влажность по воде/льду, %"));
  QCOMPARE(w.OutputMeasureList->currentText(), U("Относит. влажность по воде/льду, %"));
  QCOMPARE(w.InputPressureUnitList->currentText(), U("Атм"));
  QCOMPARE(w.OutputPressureUnitList->currentText(), U("Атм"));
  for (const QComboBox* list :
       {static_cast<QComboBox*>(w.InputMeasureList), static_cast<QComboBox*>(w.OutputMeasureList),
        static_cast<QComboBox*>(w.InputPressureUnitList),
        static_cast<QComboBox*>(w.OutputPressureUnitList)}) {
    QVERIFY(!list->isEditable());  // chosen only, never typed
  }
}

void StartupTest::everyFieldIsShown() {
  TWindowFixture f;
  for (const auto& row : kControls) {
    const QWidget* control = Control(f.Window(), QString::fromLatin1(row.Name));
    QVERIFY2(Shown(*control), row.Name);
  }
}

void StartupTest::stateAgreesWithTheFields() {
  TWindowFixture f;
  QCOMPARE(CalcState.InputValue, 0.0L);
  QCOMPARE(CalcState.InputTempK, 20 + 273.16L);
  QCOMPARE(CalcState.OutputTempK, 20 + 273.16L);
  QCOMPARE(CalcState.InputPressure, 1013.246L);
  QCOMPARE(CalcState.OutputPressure, 1013.246L);
}

void StartupTest::definitionShowsRelativeHumidity() {
  TWindowFixture f;
  const std::string_view text = MeasureDefinition(0);
  QCOMPARE(f.Window().DefinitionMemo->Text(),
           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void StartupTest::formHasFixedClientSizeAndNoMaximizeButton() {
  TWindowFixture f;
  TForm& form = *f.Window().Form;
  QCOMPARE(form.windowTitle(), U("Метрологический калькулятор ООО НПК \"КАЛИДРОН\""));
  QCOMPARE(form.size(), QSize(551, 294));
  QCOMPARE(form.minimumSize(), QSize(551, 294));
  QCOMPARE(form.maximumSize(), QSize(551, 294));
  const Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowTitleHint);
  QVERIFY(!form.windowIcon().isNull());
  QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 255, 0));
  QVERIFY(form.autoFillBackground());
  f.Show();
  QCOMPARE(form.size(), QSize(551, 294));
}

void StartupTest::formIsCentredOnTheScreen() {
  TWindowFixture f;
  const TForm& form = *f.Window().Form;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = form.frameGeometry();
  QCOMPARE(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
  QCOMPARE(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

void StartupTest::formRefusesToBeMaximized() {
  TWindowFixture f;
  f.Show();
  f.Window().Form->showMaximized();
  Settle();
  QVERIFY(!(f.Window().Form->windowState() & Qt::WindowMaximized));
  QCOMPARE(f.Window().Form->size(), QSize(551, 294));
}

void StartupTest::fontIsLiberationSansBoldWithCellHeight12() {
  TWindowFixture f;
  for (const auto& row : kControls) {
    const QWidget* control = Control(f.Window(), QString::fromLatin1(row.Name));
    if (dynamic_cast<const TPaintBox*>(control) != nullptr) {
      continue;  // the bands have no text
    }
    const QFontInfo info(control->font());
    QCOMPARE(info.family(), U("Liberation Sans"));
    QCOMPARE(info.pixelSize(), 11);
    QVERIFY(info.bold());
    QVERIFY(!info.italic());
    QCOMPARE(QFontMetrics(control->font()).height(), 12);
  }
}

void StartupTest::textColours_data() {
  QTest::addColumn<QColor>("color");
  const QColor black(0, 0, 0), teal(0, 128, 128), navy(0, 0, 128);
  for (const char* name :
       {"InputIfLabel", "InputPressureLabel", "InputTempLabel", "InputValueLabel",
        "OutputThenLabel", "OutputPressureLabel", "OutputTempLabel", "OutputValueLabel"}) {
    QTest::newRow(name) << black;
  }
  QTest::newRow("AddressLabel") << teal;
  QTest::newRow("PhoneLabel") << teal;
  QTest::newRow("WebLinkLabel") << navy;
}

void StartupTest::textColours() {
  QFETCH(QColor, color);
  TWindowFixture f;
  const QWidget* control = Control(f.Window(), QString::fromLatin1(QTest::currentDataTag()));
  QCOMPARE(control->palette().color(QPalette::WindowText), color);
  QVERIFY(!control->autoFillBackground());  // transparent: the band shows through
}

void StartupTest::labelsEndBeforeTheFieldBeside_data() {
  QTest::addColumn<QString>("next");
  QTest::newRow("InputIfLabel") << "InputMeasureList";
  QTest::newRow("InputTempLabel") << "InputTempEdit";
  QTest::newRow("InputPressureLabel") << "InputPressureEdit";
  QTest::newRow("InputValueLabel") << "InputValueEdit";
  QTest::newRow("OutputThenLabel") << "OutputMeasureList";
  QTest::newRow("OutputTempLabel") << "OutputTempEdit";
  QTest::newRow("OutputPressureLabel") << "OutputPressureEdit";
  QTest::newRow("OutputValueLabel") << "ResultEdit";
  QTest::newRow("WmoRadio") << "FormulaGroup";
  QTest::newRow("GoffGratchRadio") << "FormulaGroup";
  QTest::newRow("AddressLabel") << "ContactPanel";
  QTest::newRow("PhoneLabel") << "ContactPanel";
  QTest::newRow("WebLinkLabel") << "ContactPanel";
}

void StartupTest::labelsEndBeforeTheFieldBeside() {
  // Every text fits its place: a label ends before the field to its right, also with the longer
  // wording of the pressure label, and the texts inside a box stay inside it.
  QFETCH(QString, next);
  TWindowFixture f;
  TMainWindow& w = f.Window();
  auto* label = Control(w, QString::fromLatin1(QTest::currentDataTag()));
  const QWidget* field = Control(w, next);
  if (auto* pressure = dynamic_cast<TLabel*>(label);
      pressure != nullptr && pressure->objectName().contains(U("PressureLabel"))) {
    pressure->SetText(U("при давлении"));
  }
  if (field == label->parentWidget()) {
    QVERIFY(label->geometry().right() < field->width() - 2);
  } else {
    QVERIFY2(label->geometry().right() < field->geometry().left(),
             qPrintable(QString::number(label->geometry().right())));
    QVERIFY(label->geometry().left() > 0);
  }
}

void StartupTest::resultAndDefinitionTakeNeitherFocusNorInput() {
  TWindowFixture f;
  const TMainWindow& w = f.Window();
  QVERIFY(w.ResultEdit->isReadOnly());
  QVERIFY(!w.ResultEdit->isEnabled());
  QVERIFY(!w.DefinitionMemo->isEnabled());
  QCOMPARE(w.DefinitionMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(w.DefinitionMemo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(w.DefinitionMemo->frameShape(), QFrame::NoFrame);
  QCOMPARE(w.DefinitionMemo->wordWrapMode(), QTextOption::WordWrap);
  QCOMPARE(w.DefinitionMemo->viewport()->cursor().shape(), Qt::ArrowCursor);
  QCOMPARE(w.DefinitionMemo->palette().color(QPalette::Disabled, QPalette::Text),
           QColor(0, 0, 128));
}

void StartupTest::listsShowAtMostEightEntries() {
  TWindowFixture f;
  f.Show();
  TDropDownList& list = *f.Window().InputMeasureList;
  QCOMPARE(list.maxVisibleItems(), 8);
  list.showPopup();
  const QAbstractItemView* view = list.view();
  const int rowHeight = view->sizeHintForRow(0);
  QVERIFY(rowHeight > 0);
  QVERIFY(view->viewport()->height() <= 8 * rowHeight + 1);
  QVERIFY(view->viewport()->height() >= 7 * rowHeight);
  list.hidePopup();
}

void StartupTest::handCursorOnLogoAndWebAddress() {
  TWindowFixture f;
  QCOMPARE(f.Window().LogoBox->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(f.Window().WebLinkLabel->cursor().shape(), Qt::PointingHandCursor);
  QCOMPARE(f.Window().AddressLabel->cursor().shape(), Qt::ArrowCursor);
}

void StartupTest::closingFreesTheWindowRecord() {
  TWindowFixture f;
  QVERIFY(MainWindow != nullptr);
  QPointer<TForm> form = MainWindow->Form;
  QVERIFY(f.CloseForm());
  delete form;
  QVERIFY(MainWindow == nullptr);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
