// The settings file under faults of the file system, through the window: a read-only file, a
// read-only folder, a folder in the file's place, and a file replaced, turned into a folder or
// deleted while the window runs. In every case the window keeps working (each formula click
// switches the result), shows and logs nothing, and the next start reads what the file holds.
//
// Root ignores permission bits, so for root the read-only cases run in a child process of this
// program that makes the file or the folder really read-only: a read-only bind mount in a mount
// namespace of its own. For other users the child clears the write permission bits instead.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "res/resources.h"
#include "tests/support/qt_messages.h"
#include "tests/support/read_only_mount.h"
#include "tests/support/settle.h"
#include "ui/main_window.h"

namespace humix::faults {

namespace {

const QString kSettingsName = QStringLiteral("Humix.ini");

// What stands under the settings file's name.
struct TEntry {
  enum class TKind { Missing, File, Folder };
  TKind Kind = TKind::Missing;
  QByteArray Bytes;
  bool operator==(const TEntry&) const = default;
};

TEntry ReadEntry() {
  const QFileInfo info(kSettingsName);
  if (info.isDir()) return {TEntry::TKind::Folder, {}};
  QFile file(kSettingsName);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return {};
  return {TEntry::TKind::File, file.readAll()};
}

std::string Show(const TEntry& entry) {
  switch (entry.Kind) {
    case TEntry::TKind::Missing:
      return "no file";
    case TEntry::TKind::Folder:
      return "a folder";
    case TEntry::TKind::File:
      return "a file holding \"" + entry.Bytes.toHex(' ').toStdString() + "\" (hex)";
  }
  return {};
}

// The choice's line as a save writes it.
TEntry Saved(calc::TFormulaChoice formula) {
  return {TEntry::TKind::File, formula == calc::kFormulaWmo ? "0\r\n" : "1\r\n"};
}

// The dew point that 50 % relative humidity at 20 °C and 1 atm gives under each formula set.
QString DewPointText(calc::TFormulaChoice formula) {
  QString text = formula == calc::kFormulaWmo ? QStringLiteral("9.271") : QStringLiteral("9.272");
  return text.replace(QLatin1Char('.'), QString::fromStdString(ui::DecimalSeparator));
}

// The faults made while the window runs, or before it starts.
enum TFault { kFolderInPlace, kReplacedByFile, kReplacedByFolder, kDeleted };

// How a run treats the file.
struct TPlan {
  calc::TFormulaChoice StartFormula = calc::kFormulaGoffGratch;  // what the file gives at start-up
  bool SavesReachTheFile = true;            // false: the file stays as it stands after the fault
  std::function<void()> FaultWhileRunning;  // done after start-up, before the first click
};

// One run of the window in the current folder: start-up, a conversion typed in, both radio
// buttons clicked twice, the close. Returns every failure found.
std::string RunWindow(const TPlan& plan) {
  std::string failures;
  auto expect = [&](bool holds, const std::string& what) {
    if (!holds) failures += what + "\n";
  };
  // Messages from Qt while the window runs: the program reports nothing, so any counts.
  const support::TQtMessageCollector messages;
  res::InitResources();
  ui::CalcState = calc::TCalcState{};
  ui::CreateMainWindow();
  ui::TMainWindow& w = *ui::MainWindow;
  w.Form->show();
  support::Settle();

  expect(ui::CalcState.Formula == plan.StartFormula,
         "start-up chose the formula " + std::to_string(ui::CalcState.Formula));
  expect(w.WmoRadio->Checked() == (plan.StartFormula == calc::kFormulaWmo) &&
             w.GoffGratchRadio->Checked() == (plan.StartFormula == calc::kFormulaGoffGratch),
         "start-up checked the other radio button");
  if (plan.FaultWhileRunning) plan.FaultWhileRunning();
  const TEntry afterFault = ReadEntry();

  // 50 % relative humidity to the dew point, typed and chosen as a person does.
  QTest::keyClick(w.InputValueEdit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w.InputValueEdit, QStringLiteral("50"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(w.OutputMeasureList, Qt::Key_Down);
  support::Settle();
  expect(w.ResultEdit->text() == DewPointText(plan.StartFormula),
         "the dew point reads \"" + w.ResultEdit->text().toStdString() + "\"");

  calc::TFormulaChoice last = plan.StartFormula;
  for (ui::TRadioButton* radio : {w.WmoRadio, w.GoffGratchRadio, w.WmoRadio, w.GoffGratchRadio}) {
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->rect().center());
    support::Settle();
    last = radio == w.WmoRadio ? calc::kFormulaWmo : calc::kFormulaGoffGratch;
    const std::string clicked = radio->objectName().toStdString();
    expect(ui::CalcState.Formula == last, "after a click on " + clicked + " the formula is " +
                                              std::to_string(ui::CalcState.Formula));
    expect(w.ResultEdit->text() == DewPointText(last),
           "after a click on " + clicked + " the dew point reads \"" +
               w.ResultEdit->text().toStdString() + "\"");
    const TEntry expected = plan.SavesReachTheFile ? Saved(last) : afterFault;
    expect(ReadEntry() == expected, "after a click on " + clicked + " the settings name holds " +
                                        Show(ReadEntry()) + ", not " + Show(expected));
  }
  expect(w.Form->close(), "the window refused to close");
  const TEntry expected = plan.SavesReachTheFile ? Saved(last) : afterFault;
  expect(ReadEntry() == expected, "after the close the settings name holds " + Show(ReadEntry()) +
                                      ", not " + Show(expected));
  for (QWidget* top : QApplication::topLevelWidgets()) {
    expect(top == w.Form || !top->isVisible(),
           std::string("a window besides the calculator was shown: ") +
               top->metaObject()->className());
  }
  delete ui::MainWindow->Form;
  expect(messages.Messages().empty(), "messages were written: " + messages.Messages());
  return failures;
}

// The formula the next start chooses for what the settings name holds.
calc::TFormulaChoice NextStartFormula(const TEntry& entry) {
  if (entry.Kind != TEntry::TKind::File) return calc::kFormulaGoffGratch;
  return entry.Bytes.startsWith('0') ? calc::kFormulaWmo : calc::kFormulaGoffGratch;
}

// The read-only child's exit status when the system does not let it make the fault (no mount
// namespace in a container or a chroot): the case is skipped, not failed.
constexpr int kCannotMakeTheFault = 77;

// The read-only cases' child: makes path (the file, or the folder ".") read-only, then runs the
// window once in folder. Exits 0 when every check held.
int RunReadOnlyChild(const char* folder, const char* what, int startFormula) {
  if (::chdir(folder) != 0) return 2;
  const bool wholeFolder = std::strcmp(what, "folder") == 0;
  const std::string path = wholeFolder ? std::string(folder) : std::string(folder) + "/Humix.ini";
  if (::geteuid() == 0) {
    // Permission bits do not hold root back: a read-only bind mount does.
    if (const std::string failure = support::MountReadOnly(path); !failure.empty()) {
      std::printf("cannot make %s read-only: %s\n", path.c_str(), failure.c_str());
      return kCannotMakeTheFault;
    }
    // The working folder lies below the new mount: enter the read-only view of it.
    if (::chdir(folder) != 0) return 2;
  } else {
    // Without the mount a file in a read-only folder stays writable: clear its bits too.
    const std::string file = std::string(folder) + "/Humix.ini";
    if (::chmod(file.c_str(), 0444) != 0 && errno != ENOENT) return 3;
    if (wholeFolder && ::chmod(folder, 0555) != 0) return 3;
  }
  int argc = 1;
  char name[] = "humix_settings_fault_tests";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  TPlan plan;
  plan.StartFormula = static_cast<calc::TFormulaChoice>(startFormula);
  plan.SavesReachTheFile = false;
  const std::string failures = RunWindow(plan);
  std::fputs(failures.c_str(), stdout);
  return failures.empty() ? 0 : 1;
}

}  // namespace

class SettingsFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void readOnly_data();
  void readOnly();
  void faultWhileRunning_data();
  void faultWhileRunning();

 private:
  // Starts the window again in the folder and checks that it reads what the file holds.
  static void CheckNextStart();
};

void SettingsFaultsTest::CheckNextStart() {
  const TEntry entry = ReadEntry();
  res::InitResources();
  ui::CalcState = calc::TCalcState{};
  ui::CreateMainWindow();
  const calc::TFormulaChoice formula = ui::CalcState.Formula;
  const bool wmoChecked = ui::MainWindow->WmoRadio->Checked();
  delete ui::MainWindow->Form;
  QCOMPARE(static_cast<int>(formula), static_cast<int>(NextStartFormula(entry)));
  QCOMPARE(wmoChecked, formula == calc::kFormulaWmo);
}

void SettingsFaultsTest::readOnly_data() {
  QTest::addColumn<QString>("what");  // "file" or "folder"
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("withFile");
  QTest::newRow("read-only file holding 0") << "file" << QByteArray("0\r\n") << true;
  QTest::newRow("read-only file holding 1") << "file" << QByteArray("1\r\n") << true;
  QTest::newRow("read-only folder without the file") << "folder" << QByteArray() << false;
  QTest::newRow("read-only folder with the file holding 0")
      << "folder" << QByteArray("0\r\n") << true;
}

void SettingsFaultsTest::readOnly() {
  QFETCH(QString, what);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, withFile);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  if (withFile) {
    QFile file(dir.filePath(kSettingsName));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  }
  const calc::TFormulaChoice start =
      withFile && bytes.startsWith('0') ? calc::kFormulaWmo : calc::kFormulaGoffGratch;

  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--read-only-run"), dir.path(), what, QString::number(start)});
  QVERIFY(child.waitForFinished(60000));
  const QByteArray output = child.readAll();
  if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCannotMakeTheFault) {
    QSKIP(output.constData());
  }
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());

  // The fault is gone with the child; the file holds what it held.
  ::chmod(dir.path().toLocal8Bit().constData(), 0700);
  ::chmod(dir.filePath(kSettingsName).toLocal8Bit().constData(), 0600);
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  const TEntry expected = withFile ? TEntry{TEntry::TKind::File, bytes} : TEntry{};
  const TEntry entry = ReadEntry();
  const bool unchanged = entry == expected;
  CheckNextStart();
  QDir::setCurrent(previous);
  QVERIFY2(unchanged, Show(entry).c_str());
}

void SettingsFaultsTest::faultWhileRunning_data() {
  QTest::addColumn<int>("fault");
  QTest::newRow("a folder in the file's place from the start") << int{kFolderInPlace};
  QTest::newRow("the file replaced by another file while running") << int{kReplacedByFile};
  QTest::newRow("the file replaced by a folder while running") << int{kReplacedByFolder};
  QTest::newRow("the file deleted while running") << int{kDeleted};
}

void SettingsFaultsTest::faultWhileRunning() {
  QFETCH(int, fault);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir.path()));
  TPlan plan;
  if (fault == kFolderInPlace) {
    QVERIFY(QDir().mkdir(kSettingsName));
    plan.StartFormula = calc::kFormulaGoffGratch;  // a folder counts as no file
    plan.SavesReachTheFile = false;
  } else {
    QFile file(kSettingsName);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("0\r\n") == 3);
    file.close();
    plan.StartFormula = calc::kFormulaWmo;
    plan.SavesReachTheFile = fault != kReplacedByFolder;
    plan.FaultWhileRunning = [fault] {
      QFile::remove(kSettingsName);
      if (fault == kReplacedByFile) {
        // Another program writes a new file and renames it over the old one.
        QFile other(QStringLiteral("Humix.ini.new"));
        if (other.open(QIODevice::WriteOnly)) other.write("1\r\n");
        other.close();
        QFile::rename(QStringLiteral("Humix.ini.new"), kSettingsName);
      } else if (fault == kReplacedByFolder) {
        QDir().mkdir(kSettingsName);
      }
    };
  }
  const std::string failures = RunWindow(plan);
  CheckNextStart();
  QDir::setCurrent(previous);
  QVERIFY2(failures.empty(), failures.c_str());
}

}  // namespace humix::faults

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--read-only-run") == 0) {
    return humix::faults::RunReadOnlyChild(argv[2], argv[3], std::atoi(argv[4]));
  }
  QApplication app(argc, argv);
  humix::faults::SettingsFaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_faults_test.moc"
