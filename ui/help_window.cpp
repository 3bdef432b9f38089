#include "ui/help_window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>

#include "calc/calc_state.h"
#include "reference/names.h"
#include "ui/list_texts.h"
#include "ui/measure_definition.h"

namespace humix::ui {

namespace {

// A text marked for translation elsewhere (QT_TRANSLATE_NOOP) in the interface language.
QString Translated(const char* text) {
  return QCoreApplication::translate("Help", text);
}

QString Escaped(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// The help window of the run, while it exists.
QPointer<QTextBrowser> HelpBrowser;

// Destroyed with its QObject parent: takes a parentless window with it.
class TWindowOwner : public QObject {
 public:
  TWindowOwner(QObject& parent, QWidget* window) : QObject(&parent), window_(window) {}
  ~TWindowOwner() override { delete window_; }
  TWindowOwner(const TWindowOwner&) = delete;
  TWindowOwner& operator=(const TWindowOwner&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace

QString HelpHtml() {
  QString html = QStringLiteral("<h2>%1</h2>")
                     .arg(QCoreApplication::translate("Help", "Величины классического вида"));
  html += QStringLiteral("<dl>");
  for (std::size_t i = 0; i < kMeasureTexts.size(); ++i) {
    html +=
        QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>")
            .arg(
                QCoreApplication::translate("MeasureList", kMeasureTexts[i].data()).toHtmlEscaped(),
                MeasureDefinitionText(static_cast<std::int32_t>(i)).toHtmlEscaped());
  }
  html += QStringLiteral("</dl>");
  html += QStringLiteral("<h2>%1</h2><ul>")
              .arg(QCoreApplication::translate("Help", "Правила классической модели"));
  for (const char* rule : {
           QT_TRANSLATE_NOOP("Help",
                             "Температура вводится в °C и переводится в кельвины "
                             "прибавлением 273,16; ниже 273,16 K насыщение берётся над "
                             "льдом."),
           QT_TRANSLATE_NOOP("Help",
                             "Давление — в одной из пяти единиц; нормальная атмосфера "
                             "равна 1013,246 мбар."),
           QT_TRANSLATE_NOOP("Help", "Результат округляется до трёх знаков после запятой."),
           QT_TRANSLATE_NOOP("Help",
                             "Точка росы или инея вне −150…50 °C показывается как «Вне "
                             "диапазона»; сбой вычисления — как «Ошибка»."),
           QT_TRANSLATE_NOOP("Help",
                             "Поле, которое не читается как число, оставляет прежнее "
                             "значение."),
           QT_TRANSLATE_NOOP("Help", "Выбор формулы хранится в файле Humix.ini в текущей папке."),
       }) {
    html += QStringLiteral("<li>%1</li>").arg(Translated(rule).toHtmlEscaped());
  }
  html += QStringLiteral("</ul><h2>%1</h2><p>%2</p>")
              .arg(QCoreApplication::translate("Help", "Эталонная модель"),
                   QCoreApplication::translate(
                       "Help",
                       "Ctrl+Tab переключает классический вид и эталонную модель. Эталонная "
                       "модель (ВМО-№ 8, приложение 4.B) показывает все величины сразу с "
                       "расширенной неопределённостью U и психрометрическую диаграмму; её выбор "
                       "формулы, единиц и газа запоминается в папке настроек пользователя.")
                       .toHtmlEscaped());
  html += QStringLiteral("<h2>%1</h2><ul>").arg(QCoreApplication::translate("Help", "Клавиши"));
  for (const char* key : {
           QT_TRANSLATE_NOOP("Help", "F1 — эта справка"),
           QT_TRANSLATE_NOOP("Help", "Ctrl+Tab — другой вид"),
           QT_TRANSLATE_NOOP("Help",
                             "Ctrl+C или правая кнопка мыши на результате — "
                             "копировать результат"),
       }) {
    html += QStringLiteral("<li>%1</li>").arg(Translated(key).toHtmlEscaped());
  }
  html += QStringLiteral("</ul>");
  return html;
}

QWidget& ShowHelp(QWidget& parent) {
  if (HelpBrowser.isNull()) {
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("HelpWindow"));
    browser->setWindowTitle(QCoreApplication::translate("Help", "Справка — Humix"));
    browser->setAccessibleName(QCoreApplication::translate("Help", "Справка"));
    browser->setOpenLinks(false);
    // An open help window does not keep the program running once the calculator has closed.
    browser->setAttribute(Qt::WA_QuitOnClose, false);
    browser->setHtml(HelpHtml());
    browser->resize(640, 560);
    new TWindowOwner(parent, browser);
    HelpBrowser = browser;
  }
  HelpBrowser->show();
  HelpBrowser->raise();
  HelpBrowser->activateWindow();
  return *HelpBrowser;
}

QWidget& ShowAbout(QWidget& parent) {
  QString sources;
  for (const reference::TFormulationInfo& info : reference::Formulations()) {
    sources += QStringLiteral("<li>%1</li>").arg(Escaped(info.Source));
  }
  for (const reference::TEnhancementInfo& info : reference::Enhancements()) {
    if (info.Enhancement != reference::TEnhancement::reNone) {
      sources += QStringLiteral("<li>%1</li>").arg(Escaped(info.Source));
    }
  }
  const QString text =
      QStringLiteral("<h3>Humix %1</h3><p>%2</p><p>%3</p><ul>%4</ul><p>%5</p>")
          .arg(QStringLiteral(HUMIX_VERSION),
               QCoreApplication::translate(
                   "Help",
                   "Калькулятор влажности: классическая модель и эталонная модель "
                   "(ВМО-№ 8, приложение 4.B).")
                   .toHtmlEscaped(),
               QCoreApplication::translate(
                   "Help", "Формулы давления насыщенного пара и коэффициента усиления:")
                   .toHtmlEscaped(),
               sources,
               QCoreApplication::translate(
                   "Help",
                   "Лицензия MIT. Программа распространяется «как есть», без каких-либо "
                   "гарантий.")
                   .toHtmlEscaped());
  auto* box =
      new QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("Help", "О программе Humix"),
                      text, QMessageBox::Ok, &parent);
  box->setObjectName(QStringLiteral("AboutBox"));
  box->setTextFormat(Qt::RichText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return *box;
}

}  // namespace humix::ui
