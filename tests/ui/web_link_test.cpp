// The web link: a click on the logo or on the web address opens the maker's address, every time;
// clicks on the other labels and on the bands open nothing.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/contact_info.h"
#include "ui/web_link.h"
#include "window_fixture.h"

using namespace humix::ui;
using namespace humix::ui::test;

class WebLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void clicks_data();
  void clicks();
  void addressIsTheOneShown();
  void desktopOpenerHandsTheAddressToXdgOpen();
  void desktopOpenerIsSilentWithoutXdgOpen();

 private:
  QStringList opened_;
};

void WebLinkTest::init() {
  opened_.clear();
  SetBrowserOpener([this](const QString& address) { opened_.append(address); });
}

void WebLinkTest::cleanup() {
  SetBrowserOpener(nullptr);
}

void WebLinkTest::clicks_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("clicks");
  QTest::addColumn<int>("openings");
  QTest::newRow("LogoBox once") << "LogoBox" << 1 << 1;
  QTest::newRow("LogoBox three times") << "LogoBox" << 3 << 3;
  QTest::newRow("WebLinkLabel once") << "WebLinkLabel" << 1 << 1;
  QTest::newRow("WebLinkLabel twice") << "WebLinkLabel" << 2 << 2;
  QTest::newRow("AddressLabel") << "AddressLabel" << 1 << 0;
  QTest::newRow("PhoneLabel") << "PhoneLabel" << 1 << 0;
  QTest::newRow("ContactPanel") << "ContactPanel" << 1 << 0;
  QTest::newRow("InputPanel") << "InputPanel" << 1 << 0;
  QTest::newRow("InputIfLabel") << "InputIfLabel" << 1 << 0;
  QTest::newRow("InfoPanel") << "InfoPanel" << 1 << 0;
}

void WebLinkTest::clicks() {
  QFETCH(QString, control);
  QFETCH(int, clicks);
  QFETCH(int, openings);
  TWindowFixture f;
  f.Show();
  auto* target = f.Window().Form->findChild<QWidget*>(control);
  QVERIFY(target != nullptr);
  // A point of the control itself, clear of its children (the panels carry labels and fields).
  QPoint point = target->rect().center();
  if (target->findChildren<QWidget*>().size() > 0) {
    point = QPoint(3, target->height() - 5);
  }
  const QString before = f.Window().ResultEdit->text();
  for (int i = 0; i < clicks; ++i) {
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
  }
  QCOMPARE(opened_, QStringList(openings, QString::fromUtf8(kMakerWebAddress)));
  QCOMPARE(f.Window().ResultEdit->text(), before);
  QVERIFY(f.SettingsBytes() == std::nullopt);  // no click handler but these two acts
}

void WebLinkTest::addressIsTheOneShown() {
  TWindowFixture f;
  QCOMPARE(MakerWebAddress(), f.Window().WebLinkLabel->text());
  QVERIFY(!MakerWebAddress().isEmpty());
}

namespace {

// Runs body with PATH set to dir alone.
template <typename Body>
void WithPath(const QString& dir, Body body) {
  const QByteArray saved = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(dir));
  body();
  qputenv("PATH", saved);
}

}  // namespace

void WebLinkTest::desktopOpenerHandsTheAddressToXdgOpen() {
  // A stand-in xdg-open that notes its argument and talks on both output streams (which go to
  // the null device, not into the test's output).
  QTemporaryDir bin;
  const QString noted = bin.filePath(QStringLiteral("noted"));
  QFile script(bin.filePath(QStringLiteral("xdg-open")));
  QVERIFY(script.open(QIODevice::WriteOnly));
  // Shell built-ins only: PATH holds nothing else.
  script.write("#!/bin/sh\necho opening; echo warning >&2\nprintf '%s' \"$1\" > \"" +
               QFile::encodeName(noted) + "\"\n");
  script.close();
  QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner));
  WithPath(bin.path(), [&] { OpenInDesktopBrowser(QString::fromUtf8(kMakerWebAddress)); });
  // Started detached: the call has returned; the stand-in finishes on its own.
  const auto notedText = [&] {
    QFile file(noted);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  QTRY_COMPARE_WITH_TIMEOUT(notedText(), QString::fromUtf8(kMakerWebAddress), 30000);
}

void WebLinkTest::desktopOpenerIsSilentWithoutXdgOpen() {
  QTemporaryDir empty;
  WithPath(empty.path(), [&] { OpenInDesktopBrowser(QString::fromUtf8(kMakerWebAddress)); });
  QVERIFY(true);  // returned, without a message box or a crash
}

QTEST_MAIN(WebLinkTest)
#include "web_link_test.moc"
