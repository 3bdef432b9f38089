// The window's controls in their creation order, which is also the Tab order, and the handlers
// attached to their events.
#include <QCoreApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QObject>
#include <QPixmap>
#include <memory>
#include <string>

#include "ui/accessible_texts.h"
#include "ui/contact_info.h"
#include "ui/entry_handlers.h"
#include "ui/formula_handlers.h"
#include "ui/main_window.h"
#include "ui/panel_paint_handlers.h"
#include "ui/result_copy.h"
#include "ui/selection_rules.h"
#include "ui/view_switch.h"
#include "ui/web_link.h"
#include "ui/window_font.h"

namespace humix::ui {

calc::TCalcState CalcState;
TMainWindow* MainWindow = nullptr;
std::string DecimalSeparator = ".";

namespace {

constexpr int kClientWidth = 551;   // px
constexpr int kClientHeight = 294;  // px
constexpr int kBandWidth = 553;     // px, two columns wider than the client area
constexpr int kEditHeight = 19;     // px, edit boxes and lists

// Destroyed with the form, before its controls: frees the window record and clears MainWindow.
class TRecordOwner : public QObject {
 public:
  TRecordOwner(QObject& form, TMainWindow* record) : QObject(&form), record_(record) {}
  ~TRecordOwner() override {
    if (MainWindow == record_) {
      MainWindow = nullptr;
    }
    delete record_;
  }
  TRecordOwner(const TRecordOwner&) = delete;
  TRecordOwner& operator=(const TRecordOwner&) = delete;

 private:
  TMainWindow* record_;
};

// The locale's decimal separator as UTF-8, "." where it gives none.
std::string LocaleDecimalSeparator() {
  const QString separator = QLocale::system().decimalPoint();
  return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

// The window icon, read as the PNG it is by Qt's own reader: guessing the type of a name without
// a suffix would consult the MIME database and load every image plugin to ask it.
QIcon WindowIcon() {
  QImageReader reader(QStringLiteral(":/MAINICON"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

TPaintBox* NewPaintBox(QWidget& parent, const char* name, int left, int top, int width, int height,
                       const QColor& background, bool hasBorder = false) {
  auto* box = new TPaintBox(parent, background, hasBorder);
  box->setObjectName(QString::fromLatin1(name));
  PlaceControl(*box, left, top, width, height);
  return box;
}

TLabel* NewLabel(QWidget& parent, const char* name, int left, int top, const QString& text,
                 const QColor& color, bool centred = false) {
  auto* label = new TLabel(parent, left, top, text, centred, WindowFont());
  label->setObjectName(QString::fromLatin1(name));
  SetTextColor(*label, color);
  return label;
}

TEditBox* NewEdit(QWidget& parent, const char* name, int left, int top, int width,
                  const QString& text, TEditBox::TKind kind = TEditBox::TKind::Edit) {
  auto* edit = new TEditBox(parent, text, kind, WindowFont());
  edit->setObjectName(QString::fromLatin1(name));
  PlaceControl(*edit, left, top, width, kEditHeight);
  SetTextColor(*edit, kBlack);
  return edit;
}

TDropDownList* NewList(QWidget& parent, const char* name, int left, int top, int width) {
  auto* list = new TDropDownList(parent);
  list->setObjectName(QString::fromLatin1(name));
  PlaceControl(*list, left, top, width, kEditHeight);
  SetTextColor(*list, kBlack);
  list->setFont(WindowFont());
  return list;
}

TRadioButton* NewRadio(TGroupBox& group, const char* name, int left, int top,
                       const QString& caption) {
  // The group box's font, which is set already.
  auto* radio = new TRadioButton(group, left, top, caption, group.font());
  radio->setObjectName(QString::fromLatin1(name));
  SetTextColor(*radio, kBlack);
  return radio;
}

// What tells the input band from the output band.
struct TBandLayout {
  const char* Line;            // "Input" or "Output": the names of the band's controls begin so
  int Top;                     // px, the band's top edge in the form
  const char* FirstLabelName;  // the label of the band's first word
  QString FirstWord;
  QString ValueWord;          // the label before the value or the result
  int TempEditLeft;           // px
  const char* ValueEditName;  // the box of the value typed or of the result
  int ValueEditLeft;          // px
  TEditBox::TKind ValueEditKind;
};

// The controls of one band, in creation order.
struct TBandControls {
  TPaintBox* Panel;
  TLabel* FirstLabel;
  TLabel* PressureLabel;
  TLabel* TempLabel;
  TLabel* ValueLabel;
  TDropDownList* MeasureList;
  TEditBox* TempEdit;
  TEditBox* PressureEdit;
  TDropDownList* PressureUnitList;
  TEditBox* ValueEdit;
};

// One band, "<Line>Panel", across the form with its controls: the sentence "<first word>
// <measure> при T, °C <temperature> / и давлении <pressure> <unit> <value word> <value>".
TBandControls NewBand(TForm& form, const TBandLayout& layout) {
  const std::string line = layout.Line;
  const auto name = [&line](const char* control) { return line + control; };
  TBandControls band{};
  band.Panel = NewPaintBox(form, name("Panel").c_str(), 0, layout.Top, kBandWidth, 71, kGreen);
  TPaintBox& panel = *band.Panel;
  band.FirstLabel = NewLabel(panel, layout.FirstLabelName, 16, 16, layout.FirstWord, kBlack);
  band.PressureLabel = NewLabel(panel, name("PressureLabel").c_str(), 16, 44,
                                QCoreApplication::translate("Window", "и давлении"), kBlack);
  band.TempLabel = NewLabel(panel, name("TempLabel").c_str(), 400, 16,
                            QCoreApplication::translate("Window", "при T, °C"), kBlack, true);
  band.ValueLabel =
      NewLabel(panel, name("ValueLabel").c_str(), 336, 44, layout.ValueWord, kBlack, true);
  band.MeasureList = NewList(panel, name("MeasureList").c_str(), 64, 13, 321);
  band.TempEdit =
      NewEdit(panel, name("TempEdit").c_str(), layout.TempEditLeft, 14, 61, QStringLiteral("20"));
  band.PressureEdit =
      NewEdit(panel, name("PressureEdit").c_str(), 112, 42, 85, QStringLiteral("1"));
  band.PressureUnitList = NewList(panel, name("PressureUnitList").c_str(), 208, 41, 101);
  band.ValueEdit = NewEdit(panel, layout.ValueEditName, layout.ValueEditLeft, 42, 97,
                           QStringLiteral("0"), layout.ValueEditKind);
  return band;
}

// The controls of the table, each with its parent, place, size, text, colours and font.
void CreateControls(TMainWindow& w) {
  TForm& form = *w.Form;

  w.ContactPanel = NewPaintBox(form, "ContactPanel", 71, 226, 482, 70, kGreen);
  w.AddressLabel = NewLabel(*w.ContactPanel, "AddressLabel", 36, 12,
                            QString::fromUtf8(kMakerPostalAddress), kTeal);
  w.WebLinkLabel = NewLabel(*w.ContactPanel, "WebLinkLabel", 168, 44,
                            QString::fromUtf8(kMakerWebAddress), kNavy);
  w.WebLinkLabel->setCursor(Qt::PointingHandCursor);
  w.PhoneLabel =
      NewLabel(*w.ContactPanel, "PhoneLabel", 8, 28,
               QCoreApplication::translate("Window", "ООО НПК \"КАЛИДРОН\" Тел./факс: ") +
                   QString::fromUtf8(kMakerPhoneNumbers),
               kTeal);

  const TBandControls in =
      NewBand(form, {.Line = "Input",
                     .Top = 0,
                     .FirstLabelName = "InputIfLabel",
                     .FirstWord = QCoreApplication::translate("Window", "Если"),
                     .ValueWord = QCoreApplication::translate("Window", "составляет"),
                     .TempEditLeft = 481,
                     .ValueEditName = "InputValueEdit",
                     .ValueEditLeft = 445,
                     .ValueEditKind = TEditBox::TKind::Edit});
  w.InputPanel = in.Panel;
  w.InputIfLabel = in.FirstLabel;
  w.InputPressureLabel = in.PressureLabel;
  w.InputTempLabel = in.TempLabel;
  w.InputValueLabel = in.ValueLabel;
  w.InputMeasureList = in.MeasureList;
  w.InputTempEdit = in.TempEdit;
  w.InputPressureEdit = in.PressureEdit;
  w.InputPressureUnitList = in.PressureUnitList;
  w.InputValueEdit = in.ValueEdit;

  w.LogoBox = NewPaintBox(form, "LogoBox", 0, 226, 70, 70, kGreen);
  w.LogoBox->setCursor(Qt::PointingHandCursor);

  // The output band's temperature field and result box stand one pixel left of the input band's.
  const TBandControls out =
      NewBand(form, {.Line = "Output",
                     .Top = 72,
                     .FirstLabelName = "OutputThenLabel",
                     .FirstWord = QCoreApplication::translate("Window", "То"),
                     .ValueWord = QCoreApplication::translate("Window", "составит"),
                     .TempEditLeft = 480,
                     .ValueEditName = "ResultEdit",
                     .ValueEditLeft = 444,
                     .ValueEditKind = TEditBox::TKind::Result});
  w.OutputPanel = out.Panel;
  w.OutputThenLabel = out.FirstLabel;
  w.OutputPressureLabel = out.PressureLabel;
  w.OutputTempLabel = out.TempLabel;
  w.OutputValueLabel = out.ValueLabel;
  w.OutputMeasureList = out.MeasureList;
  w.OutputTempEdit = out.TempEdit;
  w.OutputPressureEdit = out.PressureEdit;
  w.OutputPressureUnitList = out.PressureUnitList;
  w.ResultEdit = out.ValueEdit;

  w.InfoPanel = NewPaintBox(form, "InfoPanel", 0, 144, kBandWidth, 81, kWhite, true);
  w.DefinitionMemo = new TTextBox(*w.InfoPanel);
  w.DefinitionMemo->setObjectName(QStringLiteral("DefinitionMemo"));
  PlaceControl(*w.DefinitionMemo, 8, 8, 369, 65);
  SetTextColor(*w.DefinitionMemo, kNavy);
  w.DefinitionMemo->setFont(WindowFont());
  w.FormulaGroup = new TGroupBox(*w.InfoPanel, QCoreApplication::translate("Window", "Формула"));
  w.FormulaGroup->setObjectName(QStringLiteral("FormulaGroup"));
  PlaceControl(*w.FormulaGroup, 384, 4, 163, 69);
  SetTextColor(*w.FormulaGroup, kBlack);
  w.FormulaGroup->setFont(WindowFont());
  w.WmoRadio = NewRadio(*w.FormulaGroup, "WmoRadio", 10, 18,
                        QCoreApplication::translate("Window", "Принятая ВМО"));
  w.GoffGratchRadio = NewRadio(*w.FormulaGroup, "GoffGratchRadio", 10, 38,
                               QCoreApplication::translate("Window", "Гоффа-Грэтча"));
}

void AttachHandlers(TMainWindow& w) {
  TMainWindow* p = &w;
  w.InputMeasureList->OnSelectionChange = [p] { InputMeasureChange(*p); };
  w.OutputMeasureList->OnSelectionChange = [p] { OutputMeasureChange(*p); };
  w.InputTempEdit->OnChange = [p] { InputTempChange(*p); };
  w.OutputTempEdit->OnChange = [p] { OutputTempChange(*p); };
  w.InputValueEdit->OnChange = [p] { InputValueChange(*p); };
  w.InputPressureEdit->OnChange = [p] { InputPressureChange(*p); };
  w.InputPressureUnitList->OnSelectionChange = [p] { InputPressureChange(*p); };
  w.OutputPressureEdit->OnChange = [p] { OutputPressureChange(*p); };
  w.OutputPressureUnitList->OnSelectionChange = [p] { OutputPressureChange(*p); };
  w.WmoRadio->OnClick = [p] { WmoRadioClick(*p); };
  w.GoffGratchRadio->OnClick = [p] { GoffGratchRadioClick(*p); };
  w.WebLinkLabel->OnClick = [p] { WebLinkLabelClick(*p); };
  w.LogoBox->OnClick = [p] { LogoBoxClick(*p); };
  for (TEditBox* box : {w.InputTempEdit, w.InputPressureEdit, w.InputValueEdit, w.OutputTempEdit,
                        w.OutputPressureEdit, w.ResultEdit}) {
    box->OnCopy = [p] { CopyResult(*p); };
  }
  w.LogoBox->OnPaint = [p](QPainter& c, const QRect& r) { LogoBoxPaint(*p, c, r); };
  w.InputPanel->OnPaint = [p](QPainter& c, const QRect& r) { InputPanelPaint(*p, c, r); };
  w.OutputPanel->OnPaint = [p](QPainter& c, const QRect& r) { OutputPanelPaint(*p, c, r); };
  w.InfoPanel->OnPaint = [p](QPainter& c, const QRect& r) { InfoPanelPaint(*p, c, r); };
  w.ContactPanel->OnPaint = [p](QPainter& c, const QRect& r) { ContactPanelPaint(*p, c, r); };
}

}  // namespace

void CreateMainWindow() {
  DecimalSeparator = LocaleDecimalSeparator();

  auto* record = new TMainWindow;
  MainWindow = record;

  record->Form = new TForm(
      QCoreApplication::translate("Window", "Метрологический калькулятор ООО НПК \"КАЛИДРОН\""),
      kClientWidth, kClientHeight, kGreen);
  record->Form->setObjectName(QStringLiteral("Form"));
  new TRecordOwner(*record->Form, record);
  record->Form->setWindowIcon(WindowIcon());
  record->Form->OnClose = [record](bool& accept) { FormClose(*record, accept); };

  CreateControls(*record);
  SetAccessibleTexts(*record);
  AttachHandlers(*record);
  AttachViewActions(*record);

  record->Form->CenterOnScreen();
  InitMainWindow(*record);
}

}  // namespace humix::ui
