// The desktop entry's command, read as a desktop launcher reads it (freedesktop.org's desktop
// entry rules: string escapes, then the Exec key's quoting), run with a stand-in humix that
// notes the folder it was started in. The window's formula file lands in that folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The value of key in the entry's [Desktop Entry] group, as written in the file.
QString EntryValue(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return QString();
  }
  const QString prefix = key + QLatin1Char('=');
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(prefix)) {
      return line.mid(prefix.size());
    }
  }
  return QString();
}

// The string escapes of every value: \s, \n, \t, \r and \\.
QString UnescapeString(const QString& value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const QChar next = value[++i];
    if (next == QLatin1Char('s')) {
      out += QLatin1Char(' ');
    } else if (next == QLatin1Char('n')) {
      out += QLatin1Char('\n');
    } else if (next == QLatin1Char('t')) {
      out += QLatin1Char('\t');
    } else if (next == QLatin1Char('r')) {
      out += QLatin1Char('\r');
    } else {
      out += next;  // "\\" and anything else: the character itself
    }
  }
  return out;
}

// The Exec key's arguments: split at spaces outside double quotes; inside them a backslash
// takes the next character (", `, $ or \) literally.
QStringList ExecArguments(const QString& exec) {
  QStringList arguments;
  QString current;
  bool quoted = false;
  bool started = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
        current += exec[++i];
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        current += c;
      }
    } else if (c == QLatin1Char(' ')) {
      if (started) {
        arguments << current;
        current.clear();
        started = false;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
      started = true;
    } else {
      current += c;
      started = true;
    }
  }
  if (started) {
    arguments << current;
  }
  return arguments;
}

}  // namespace

class DesktopEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void startsTheWindowInTheConfigurationFolder_data();
  void startsTheWindowInTheConfigurationFolder();
};

void DesktopEntryTest::startsTheWindowInTheConfigurationFolder_data() {
  QTest::addColumn<QString>("configHome");    // XDG_CONFIG_HOME below the home; "-": unset
  QTest::addColumn<QString>("blockingFile");  // a regular file put there first, below the home
  QTest::addColumn<QString>("folder");        // where humix starts, below the home

  QTest::newRow("no XDG_CONFIG_HOME") << "-"
                                      << ""
                                      << ".config/humix";
  QTest::newRow("empty XDG_CONFIG_HOME") << ""
                                         << ""
                                         << ".config/humix";
  QTest::newRow("own XDG_CONFIG_HOME") << "my config"
                                       << ""
                                       << "my config/humix";
  QTest::newRow("folder cannot be made") << "-"
                                         << ".config"
                                         << "";
}

void DesktopEntryTest::startsTheWindowInTheConfigurationFolder() {
  QFETCH(QString, configHome);
  QFETCH(QString, blockingFile);
  QFETCH(QString, folder);

  const QStringList arguments =
      ExecArguments(UnescapeString(EntryValue(QStringLiteral(HUMIX_DESKTOP_ENTRY), "Exec")));
  QVERIFY(!arguments.isEmpty());

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QDir root(dir.path());
  QVERIFY(root.mkpath(QStringLiteral("home")));
  QVERIFY(root.mkpath(QStringLiteral("bin")));
  const QDir home(root.filePath(QStringLiteral("home")));
  const QString noted = root.filePath(QStringLiteral("started-in"));
  // The stand-in program: writes the folder it runs in.
  QFile humix(root.filePath(QStringLiteral("bin/humix")));
  QVERIFY(humix.open(QIODevice::WriteOnly));
  humix.write("#!/bin/sh\npwd -P > \"$HUMIX_STARTED_IN\"\n");
  humix.close();
  QVERIFY(humix.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner));
  if (!blockingFile.isEmpty()) {
    QFile block(home.filePath(blockingFile));
    QVERIFY(block.open(QIODevice::WriteOnly));
  }

  QProcessEnvironment environment;
  environment.insert(QStringLiteral("PATH"),
                     root.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("HUMIX_STARTED_IN"), noted);
  if (configHome != QLatin1String("-")) {
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       configHome.isEmpty() ? QString() : home.filePath(configHome));
  }
  QProcess launcher;
  launcher.setProcessEnvironment(environment);
  launcher.setWorkingDirectory(QStringLiteral("/"));
  launcher.start(arguments.first(), arguments.mid(1));
  QVERIFY(launcher.waitForFinished(30000));
  QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
  QCOMPARE(launcher.exitCode(), 0);

  QFile started(noted);
  QVERIFY2(started.open(QIODevice::ReadOnly), "the stand-in humix did not run");
  const QString expected = QFileInfo(home.filePath(folder)).canonicalFilePath();
  QVERIFY(!expected.isEmpty());
  QCOMPARE(QString::fromLocal8Bit(started.readAll()).trimmed(), expected);
}

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
