// The formula choice through the window: the settings file read at start-up into the state and
// the radio buttons, and written by the radio clicks and at close.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTest>

#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

Q_DECLARE_METATYPE(humix::ui::test::TSettingsFile)

namespace {

const QByteArray kWmoBytes("0\r\n");
const QByteArray kGoffGratchBytes("1\r\n");

// Makes the file at path unwritable also for root, by the file system's immutable flag; false
// when the file system or the process's capabilities do not allow it.
bool SetImmutable(const QString& path, bool immutable) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    return false;
  }
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// Makes the settings file read-only for this process: the permission bits for a normal user,
// the immutable flag for root (who ignores permission bits).
bool MakeReadOnly(const QString& path) {
  if (::geteuid() != 0) {
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  }
  return SetImmutable(path, true);
}

}  // namespace

class SettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startupReadsTheChoice_data();
  void startupReadsTheChoice();
  void radioClickSavesAndRecalculates_data();
  void radioClickSavesAndRecalculates();
  void readOnlyFileKeepsItsChoiceForTheNextStart();
};

void SettingsWindowTest::startupReadsTheChoice_data() {
  QTest::addColumn<TSettingsFile>("file");
  QTest::addColumn<int>("formula");              // Formula after start-up
  QTest::addColumn<bool>("wmoChecked");          // else GoffGratchRadio
  QTest::addColumn<QByteArray>("bytesAtClose");  // empty: the path is no regular file afterwards
  const auto bytes = [](const char* text) { return TSettingsFile::WithBytes(QByteArray(text)); };
  QTest::newRow("no file") << TSettingsFile::Absent() << 1 << false << kGoffGratchBytes;
  QTest::newRow("0 CR LF") << bytes("0\r\n") << 0 << true << kWmoBytes;
  QTest::newRow("1 CR LF") << bytes("1\r\n") << 1 << false << kGoffGratchBytes;
  QTest::newRow("empty lines before the word")
      << bytes("\r\n\r\n  1") << 1 << false << kGoffGratchBytes;
  QTest::newRow("1 0: the first word") << bytes("1 0") << 1 << false << kGoffGratchBytes;
  QTest::newRow("0 1: the first word") << bytes("0 1") << 0 << true << kWmoBytes;
  QTest::newRow("empty file") << bytes("") << 0 << true << kWmoBytes;
  QTest::newRow("blanks only") << bytes(" \t\r\n ") << 0 << true << kWmoBytes;
  QTest::newRow("0x1A before the word") << bytes(
                                               "\x1a"
                                               "1")
                                        << 0 << true << kWmoBytes;
  QTest::newRow("256: low 8 bits 0") << bytes("256") << 0 << true << kWmoBytes;
  QTest::newRow("257: low 8 bits 1") << bytes("257") << 1 << false << kGoffGratchBytes;
  QTest::newRow("$1") << bytes("$1") << 1 << false << kGoffGratchBytes;
  QTest::newRow("x1") << bytes("x1") << 1 << false << kGoffGratchBytes;
  QTest::newRow("0x1") << bytes("0x1") << 1 << false << kGoffGratchBytes;
  QTest::newRow("+1") << bytes("+1") << 1 << false << kGoffGratchBytes;
  QTest::newRow("001") << bytes("001") << 1 << false << kGoffGratchBytes;
  QTest::newRow("-0") << bytes("-0") << 0 << true << kWmoBytes;
  QTest::newRow("40 characters cut to 32")
      << TSettingsFile::WithBytes(QByteArray(39, '0') + "1") << 0 << true << kWmoBytes;
  QTest::newRow("folder of that name") << TSettingsFile::AsFolder() << 1 << false << QByteArray();
}

void SettingsWindowTest::startupReadsTheChoice() {
  QFETCH(TSettingsFile, file);
  QFETCH(int, formula);
  QFETCH(bool, wmoChecked);
  QFETCH(QByteArray, bytesAtClose);
  TWindowFixture f(file);
  TMainWindow& w = f.Window();
  QCOMPARE(static_cast<int>(CalcState.Formula), formula);
  QCOMPARE(w.WmoRadio->isChecked(), wmoChecked);
  QCOMPARE(w.GoffGratchRadio->isChecked(), !wmoChecked);
  QCOMPARE(f.SettingsBytes().value_or(QByteArray()), file.Bytes);  // start-up writes nothing

  f.Show();
  QVERIFY(f.CloseForm());  // the close goes ahead, and saves the choice once more
  if (bytesAtClose.isEmpty()) {
    QVERIFY(QFileInfo(f.SettingsPath()).isDir());
  } else {
    QCOMPARE(f.SettingsBytes(), std::optional<QByteArray>(bytesAtClose));
  }
}

void SettingsWindowTest::radioClickSavesAndRecalculates_data() {
  QTest::addColumn<TSettingsFile>("file");
  QTest::addColumn<bool>("clickWmo");  // else GoffGratchRadio
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("result");  // 50 % at 20 °C as a dew point
  QTest::newRow("WMO while Goff-Gratch checked")
      << TSettingsFile::Absent() << true << kWmoBytes << "9.271";
  QTest::newRow("Goff-Gratch while WMO checked")
      << TSettingsFile::WithBytes(kWmoBytes) << false << kGoffGratchBytes << "9.272";
  QTest::newRow("WMO already checked")
      << TSettingsFile::WithBytes(QByteArray("0 with more")) << true << kWmoBytes << "9.271";
  QTest::newRow("Goff-Gratch already checked")
      << TSettingsFile::WithBytes(QByteArray("  1")) << false << kGoffGratchBytes << "9.272";
  QTest::newRow("folder of that name: nothing written")
      << TSettingsFile::AsFolder() << true << QByteArray() << "9.271";
}

void SettingsWindowTest::radioClickSavesAndRecalculates() {
  QFETCH(TSettingsFile, file);
  QFETCH(bool, clickWmo);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, result);
  TWindowFixture f(file);
  f.Show();
  TMainWindow& w = f.Window();
  ChooseEntryAndSettle(*w.OutputMeasureList, 3);
  TypeText(*w.InputValueEdit, U("50"));
  w.ResultEdit->SetText(U("stale"));  // so that a missing recalculation shows
  ClickCenter(clickWmo ? static_cast<QWidget&>(*w.WmoRadio) : *w.GoffGratchRadio);
  QCOMPARE(w.WmoRadio->isChecked(), clickWmo);
  QCOMPARE(w.GoffGratchRadio->isChecked(), !clickWmo);
  QCOMPARE(static_cast<int>(CalcState.Formula), clickWmo ? 0 : 1);
  QCOMPARE(w.ResultEdit->text(), result);
  if (bytes.isEmpty()) {
    QVERIFY(QFileInfo(f.SettingsPath()).isDir());
  } else {
    QCOMPARE(f.SettingsBytes(), std::optional<QByteArray>(bytes));
  }
}

void SettingsWindowTest::readOnlyFileKeepsItsChoiceForTheNextStart() {
  const TSettingsFile file = TSettingsFile::WithBytes(kWmoBytes);
  TWindowFixture f(file, false);
  if (!MakeReadOnly(f.SettingsPath())) {
    QSKIP("this file system cannot make a file read-only for this process");
  }
  // Root's immutable flag is taken off again however the test ends, so the directory can go.
  struct TUnlock {
    QString Path;
    ~TUnlock() {
      if (::geteuid() == 0) SetImmutable(Path, false);
    }
  } unlock{f.SettingsPath()};
  {
    QFile probe(f.SettingsPath());
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
      QSKIP("the read-only file is still writable here");
    }
  }
  f.Build();
  f.Show();
  TMainWindow& w = f.Window();
  QCOMPARE(static_cast<int>(CalcState.Formula), 0);
  QVERIFY(w.WmoRadio->isChecked());
  ChooseEntryAndSettle(*w.OutputMeasureList, 3);
  TypeText(*w.InputValueEdit, U("50"));
  QCOMPARE(w.ResultEdit->text(), U("9.271"));
  ClickCenter(*w.GoffGratchRadio);  // this run switches to Goff-Gratch
  QCOMPARE(static_cast<int>(CalcState.Formula), 1);
  QCOMPARE(w.ResultEdit->text(), U("9.272"));
  QVERIFY(f.CloseForm());
  QCOMPARE(f.SettingsBytes(), std::optional<QByteArray>(kWmoBytes));  // the next start: WMO
}

QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
