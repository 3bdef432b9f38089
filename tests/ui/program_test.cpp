// The program run: the window opens, serves until it is closed, saves the choice and the run
// ends with exit code 0, the window record gone.
#include <QTest>
#include <QTimer>

#include "ui/program.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void runEndsWithZeroWhenTheWindowCloses();
};

void ProgramTest::runEndsWithZeroWhenTheWindowCloses() {
  TWindowFixture f(TSettingsFile::Absent(), false);
  bool shownWhenLoopRan = false;
  QTimer::singleShot(0, [&] {
    QVERIFY(MainWindow != nullptr);
    shownWhenLoopRan = MainWindow->Form->isVisible();
    TypeText(*MainWindow->InputValueEdit, U("50"));
    MainWindow->Form->close();
  });
  QCOMPARE(RunProgram(), 0);
  QVERIFY(shownWhenLoopRan);
  QVERIFY(MainWindow == nullptr);
  QCOMPARE(f.SettingsBytes(), std::optional<QByteArray>("1\r\n"));
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
