#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "res/resources.h"
#include "ui/translation.h"

namespace humix::ui {

namespace {

// The program's name in every text (the executable may have been renamed or linked).
constexpr const char* kProgramName = "humix";

// The options that QGuiApplication and QApplication take from the command line themselves (Qt's
// documentation of both classes), with a value and without. They are hidden from the help.
constexpr const char* kQtValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowtitle",
                                           "title",
                                           "qwindowicon",
                                           "icon",
                                           "session",
                                           "style",
                                           "stylesheet",
                                           "display",
                                           "name",
                                           "qmljsdebugger"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                          "dograb",  "sync",        "testability"};

void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : kQtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlagOptions) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QString HelpText() {
  return QCoreApplication::translate(
             "CommandLine",
             "Использование: %1 [параметры]\n"
             "Окно метрологического калькулятора влажности: пересчёт влажности газа из одной\n"
             "величины в другую при заданных температуре и давлении.\n"
             "\n"
             "Параметры:\n"
             "  -h, --help     показать эту справку и выйти\n"
             "  -v, --version  показать версию программы и выйти\n"
             "  --lang ЯЗЫК    язык окна: ru или en (без него — по локали: русский для C и\n"
             "                 русского языка интерфейса, английский для других)\n"
             "\n"
             "Принимаются и стандартные параметры Qt, например -platform.\n"
             "Выбор формулы хранится в файле Humix.ini в текущей папке.\n")
      .arg(QString::fromLatin1(kProgramName));
}

// The option as the user wrote it ("-x", "--colour"), without a value after "=".
QString WrittenOption(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString written = arguments[i].section(QLatin1Char('='), 0, 0);
    if (written.startsWith(QLatin1Char('-')) &&
        written.mid(written.startsWith(QStringLiteral("--")) ? 2 : 1) == name) {
      return written;
    }
  }
  return QStringLiteral("--") + name;
}

TCommandLineOutcome Refuse(const QString& message) {
  TCommandLineOutcome outcome;
  outcome.OpenWindow = false;
  outcome.ExitCode = kUsageExitCode;
  outcome.Error = QStringLiteral("%1: %2\n").arg(QString::fromLatin1(kProgramName), message) +
                  QCoreApplication::translate("CommandLine", "Справка: %1 --help\n")
                      .arg(QString::fromLatin1(kProgramName));
  return outcome;
}

}  // namespace

TCommandLineOutcome ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's own options are written with one dash: "-platform offscreen".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("language"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(lang);
  AddQtOptions(parser);

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return Refuse(QCoreApplication::translate("CommandLine", "неизвестный параметр «%1»")
                        .arg(WrittenOption(arguments, unknown.first())));
    }
    return Refuse(parser.errorText());
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse(QCoreApplication::translate("CommandLine", "лишний аргумент «%1»")
                      .arg(parser.positionalArguments().first()));
  }
  TCommandLineOutcome outcome;
  if (parser.isSet(lang)) {
    outcome.Language = LanguageByName(parser.value(lang));
    if (!outcome.Language) {
      return Refuse(QCoreApplication::translate("CommandLine",
                                                "--lang: «%1» — не язык окна; "
                                                "допустимы ru и en")
                        .arg(parser.value(lang)));
    }
  }
  if (parser.isSet(help)) {
    outcome.OpenWindow = false;
    outcome.Output = HelpText();
  } else if (parser.isSet(version)) {
    outcome.OpenWindow = false;
    outcome.Output = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kProgramName),
                                                   QStringLiteral(HUMIX_VERSION));
  }
  return outcome;
}

std::optional<int> AnswerCommandLine(int& argc, char** argv) {
  const QCoreApplication application(argc, argv);
  res::InitResources();
  // --lang first: its language answers the rest of the command line too.
  const TCommandLineOutcome first = ReadCommandLine(QCoreApplication::arguments());
  if (first.Language) ChooseLanguage(*first.Language);
  UseLanguage(InterfaceLanguage());
  const TCommandLineOutcome outcome = ReadCommandLine(QCoreApplication::arguments());
  if (outcome.OpenWindow) {
    return std::nullopt;
  }
  std::fputs(outcome.Output.toLocal8Bit().constData(), stdout);
  std::fputs(outcome.Error.toLocal8Bit().constData(), stderr);
  std::fflush(stdout);
  return outcome.ExitCode;
}

}  // namespace humix::ui
