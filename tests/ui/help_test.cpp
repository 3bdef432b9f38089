// What every window user gets beyond the calculation: F1 opens the help (offline) with every
// measure's definition and the classic model's rules, the About box names the version, the
// formulations' sources and the licence, the result's tooltip says how to copy it, and the
// form's context menu offers the reference view, the help and the About box.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>

#include "ui/help_window.h"
#include "ui/measure_definition.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OpensTheHelpWithEveryDefinition();
  void theAboutBoxNamesVersionSourcesAndLicence();
  void theResultSaysHowToCopyIt();
  void theFormOffersTheViewsHelpAndAbout();
};

void HelpTest::f1OpensTheHelpWithEveryDefinition() {
  TWindowFixture f;
  f.Show();
  f.Window().Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.Window().Form));
  QTest::keyClick(f.Window().Form, Qt::Key_F1);
  auto* help = qobject_cast<QTextBrowser*>(QApplication::activeWindow());
  QVERIFY(help != nullptr || QApplication::topLevelWidgets().size() > 1);
  if (help == nullptr) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String("HelpWindow")) help = qobject_cast<QTextBrowser*>(w);
    }
  }
  QVERIFY(help != nullptr);
  QVERIFY(help->isVisible());
  const QString text = help->toPlainText();
  for (int i = 0; i < 9; ++i) {
    QVERIFY2(text.contains(MeasureDefinitionText(i)), qPrintable(QString::number(i)));
  }
  QVERIFY(text.contains(U("Humix.ini")));
  QVERIFY(text.contains(U("273")));
  // No link leaves the program: the help is read offline.
  QVERIFY(!help->toHtml().contains(U("href")));
  // The classic window is as it was, and closing it still ends the run.
  QCOMPARE(f.Window().Form->size(), QSize(551, 294));
  QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
}

void HelpTest::theAboutBoxNamesVersionSourcesAndLicence() {
  TWindowFixture f;
  f.Show();
  QWidget& about = ShowAbout(*f.Window().Form);
  auto* box = qobject_cast<QMessageBox*>(&about);
  QVERIFY(box != nullptr);
  QVERIFY(box->isVisible());
  QVERIFY(box->text().contains(U(HUMIX_VERSION)));
  QVERIFY(box->text().contains(U("Hardy")));
  QVERIFY(box->text().contains(U("Wagner")));
  QVERIFY(box->text().contains(U("MIT")));
  box->close();
}

void HelpTest::theResultSaysHowToCopyIt() {
  TWindowFixture f;
  QVERIFY(f.Window().ResultEdit->toolTip().contains(U("Ctrl+C")));
}

void HelpTest::theFormOffersTheViewsHelpAndAbout() {
  TWindowFixture f;
  QCOMPARE(f.Window().Form->contextMenuPolicy(), Qt::ActionsContextMenu);
  QStringList shortcuts;
  for (const QAction* action : f.Window().Form->actions()) {
    shortcuts.append(action->shortcut().toString());
  }
  QVERIFY(shortcuts.contains(U("Ctrl+Tab")));
  QVERIFY(shortcuts.contains(U("F1")));
  QCOMPARE(f.Window().Form->actions().size(), 3);
  QVERIFY(f.Window().Form->accessibleDescription().contains(U("Ctrl+Tab")));
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
