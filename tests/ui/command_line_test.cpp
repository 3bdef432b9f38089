// The window program's command line: what ReadCommandLine makes of each argument list, and the
// program itself answering --help, --version and a wrong option without a window: it runs here
// with no display and no platform named, where building a window would abort the process.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "res/resources.h"
#include "ui/command_line.h"
#include "ui/translation.h"

using namespace humix::ui;

namespace {

QString U(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void readsTheArguments_data();
  void readsTheArguments();
  void programAnswersWithoutAWindow_data();
  void programAnswersWithoutAWindow();
};

void CommandLineTest::initTestCase() {
  humix::res::InitResources();
  QVERIFY(UseLanguage(TLanguage::lgRussian));
}

void CommandLineTest::readsTheArguments_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("opensWindow");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("outputStart");  // the output's beginning
  QTest::addColumn<QString>("error");        // the error output's first line

  const QString usage = U("Использование: humix [параметры]\n");
  QTest::newRow("none") << QStringList{} << true << 0 << QString() << QString();
  QTest::newRow("help") << QStringList{"--help"} << false << 0 << usage << QString();
  QTest::newRow("help short") << QStringList{"-h"} << false << 0 << usage << QString();
  QTest::newRow("version") << QStringList{"--version"} << false << 0
                           << U("humix " HUMIX_VERSION "\n") << QString();
  QTest::newRow("version short") << QStringList{"-v"} << false << 0
                                 << U("humix " HUMIX_VERSION "\n") << QString();
  QTest::newRow("help before a Qt option")
      << QStringList{"--help", "-platform", "xcb"} << false << 0 << usage << QString();
  QTest::newRow("Qt's platform option")
      << QStringList{"-platform", "offscreen"} << true << 0 << QString() << QString();
  QTest::newRow("Qt's style option with =")
      << QStringList{"-style=Fusion"} << true << 0 << QString() << QString();
  QTest::newRow("Qt's flag option")
      << QStringList{"-reverse"} << true << 0 << QString() << QString();
  QTest::newRow("unknown long option") << QStringList{"--bogus"} << false << 2 << QString()
                                       << U("humix: неизвестный параметр «--bogus»");
  QTest::newRow("unknown option with a value")
      << QStringList{"--colour=red"} << false << 2 << QString()
      << U("humix: неизвестный параметр «--colour»");
  QTest::newRow("unknown short option")
      << QStringList{"-x"} << false << 2 << QString() << U("humix: неизвестный параметр «-x»");
  QTest::newRow("unknown option after help")
      << QStringList{"--help", "--bogus"} << false << 2 << QString()
      << U("humix: неизвестный параметр «--bogus»");
  QTest::newRow("an argument") << QStringList{"Humix.ini"} << false << 2 << QString()
                               << U("humix: лишний аргумент «Humix.ini»");
  QTest::newRow("Qt option without its value")
      << QStringList{"-platform"} << false << 2 << QString()
      << U("humix: Missing value after '-platform'.");
}

void CommandLineTest::readsTheArguments() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, opensWindow);
  QFETCH(int, exitCode);
  QFETCH(QString, outputStart);
  QFETCH(QString, error);

  arguments.prepend(QStringLiteral("humix"));
  const TCommandLineOutcome outcome = ReadCommandLine(arguments);
  QCOMPARE(outcome.OpenWindow, opensWindow);
  if (opensWindow) {
    QVERIFY(outcome.Output.isEmpty());
    QVERIFY(outcome.Error.isEmpty());
    return;
  }
  QCOMPARE(outcome.ExitCode, exitCode);
  QVERIFY2(outcome.Output.startsWith(outputStart), qPrintable(outcome.Output));
  QCOMPARE(outcome.Output.isEmpty(), outputStart.isEmpty());
  if (error.isEmpty()) {
    QVERIFY(outcome.Error.isEmpty());
  } else {
    QCOMPARE(outcome.Error, error + U("\nСправка: humix --help\n"));
  }
}

void CommandLineTest::programAnswersWithoutAWindow_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("language");  // LANGUAGE, or none when empty
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("outputStart");
  QTest::addColumn<QString>("errorStart");

  QTest::newRow("help, C") << "C.UTF-8"
                           << "" << QStringList{"--help"} << 0
                           << U("Использование: humix [параметры]\n") << QString();
  QTest::newRow("help, Russian") << "ru_RU.UTF-8"
                                 << "" << QStringList{"--help"} << 0
                                 << U("Использование: humix [параметры]\n") << QString();
  QTest::newRow("help, English") << "en_US.UTF-8"
                                 << "" << QStringList{"--help"} << 0
                                 << U("Usage: humix [options]\n") << QString();
  QTest::newRow("version") << "C.UTF-8"
                           << "" << QStringList{"--version"} << 0 << U("humix " HUMIX_VERSION "\n")
                           << QString();
  QTest::newRow("unknown option, C") << "C.UTF-8"
                                     << "" << QStringList{"--bogus"} << 2 << QString()
                                     << U("humix: неизвестный параметр «--bogus»\n");
  QTest::newRow("unknown option, English")
      << "en_US.UTF-8"
      << "" << QStringList{"--bogus"} << 2 << QString() << U("humix: unknown option '--bogus'\n");
  QTest::newRow("help, C with LANGUAGE=en")
      << "C.UTF-8"
      << "en" << QStringList{"--help"} << 0 << U("Использование: humix [параметры]\n") << QString();
  QTest::newRow("help, Russian with LANGUAGE=en")
      << "ru_RU.UTF-8"
      << "en" << QStringList{"--help"} << 0 << U("Usage: humix [options]\n") << QString();
  // --lang stands above the locale and LANGUAGE, before or after the other options.
  QTest::newRow("help, C with --lang en") << "C.UTF-8"
                                          << "" << QStringList{"--lang", "en", "--help"} << 0
                                          << U("Usage: humix [options]\n") << QString();
  QTest::newRow("help, English with --lang=ru after it")
      << "en_US.UTF-8"
      << "en" << QStringList{"--help", "--lang=ru"} << 0 << U("Использование: humix [параметры]\n")
      << QString();
  QTest::newRow("a language that is none") << "C.UTF-8"
                                           << "" << QStringList{"--lang", "de"} << 2 << QString()
                                           << U("humix: --lang: «de» — не язык окна; допустимы ru "
                                                "и en\n");
}

void CommandLineTest::programAnswersWithoutAWindow() {
  QFETCH(QString, lang);
  QFETCH(QString, language);
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, outputStart);
  QFETCH(QString, errorStart);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANGUAGE", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), lang);
  if (!language.isEmpty()) {
    environment.insert(QStringLiteral("LANGUAGE"), language);
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(HUMIX_WINDOW_PROGRAM), arguments);
  QVERIFY(program.waitForFinished(30000));
  const QString output = QString::fromUtf8(program.readAllStandardOutput());
  const QString error = QString::fromUtf8(program.readAllStandardError());
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QVERIFY2(program.exitCode() == exitCode, qPrintable(error));
  QVERIFY2(output.startsWith(outputStart), qPrintable(output));
  QCOMPARE(output.isEmpty(), outputStart.isEmpty());
  QVERIFY2(error.startsWith(errorStart), qPrintable(error));
  QCOMPARE(error.isEmpty(), errorStart.isEmpty());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
