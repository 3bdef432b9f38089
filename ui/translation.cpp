#include "ui/translation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace humix::ui {

namespace {

// The translator while it is installed; owned by the application, and gone with it.
QPointer<QTranslator> InstalledTranslator;

// The language that --lang chose, for the whole run.
std::optional<TLanguage> ChosenLanguage;

}  // namespace

TLanguage InterfaceLanguage(const QString& messagesLocale, const QLocale& locale) {
  if (messagesLocale.isEmpty() || messagesLocale == QLatin1String("C") ||
      messagesLocale == QLatin1String("POSIX") || messagesLocale.startsWith(QLatin1String("C."))) {
    return TLanguage::lgRussian;
  }
  const QStringList languages = locale.uiLanguages();
  if (languages.isEmpty()) {
    return TLanguage::lgRussian;
  }
  const QLocale::Language first = QLocale(languages.first()).language();
  return first == QLocale::C || first == QLocale::Russian ? TLanguage::lgRussian
                                                          : TLanguage::lgEnglish;
}

void ChooseLanguage(TLanguage language) {
  ChosenLanguage = language;
}

std::optional<TLanguage> LanguageByName(const QString& name) {
  if (name.compare(QLatin1String("ru"), Qt::CaseInsensitive) == 0) return TLanguage::lgRussian;
  if (name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return TLanguage::lgEnglish;
  return std::nullopt;
}

TLanguage InterfaceLanguage() {
  if (ChosenLanguage) return *ChosenLanguage;
  QString messagesLocale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messagesLocale = qEnvironmentVariable(name);
    if (!messagesLocale.isEmpty()) {
      break;
    }
  }
  return InterfaceLanguage(messagesLocale, QLocale::system());
}

bool UseLanguage(TLanguage language) {
  if (language == TLanguage::lgRussian) {
    if (!InstalledTranslator.isNull()) {
      QCoreApplication::removeTranslator(InstalledTranslator);
      delete InstalledTranslator;
    }
    return true;
  }
  if (!InstalledTranslator.isNull()) {
    return true;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QString::fromLatin1(kEnglishTranslation))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  InstalledTranslator = translator;
  return true;
}

}  // namespace humix::ui
