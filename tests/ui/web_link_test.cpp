// The web link: a click on the logo or on the web address opens the maker's address, every time;
// clicks on the other labels and on the bands open nothing.
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>

#include "tests/support/qt_messages.h"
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

// Standard output and error of this process (and of any child started meanwhile, which
// inherits them) sent to one file from construction until Text(), and Qt's messages collected
// over the same time.
class TCaughtOutput {
 public:
  explicit TCaughtOutput(const QString& path) : file_(path) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (!file_.open(QIODevice::ReadWrite)) return;
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
      saved_[fd - STDOUT_FILENO] = ::dup(fd);
      ::dup2(file_.handle(), fd);
    }
  }
  ~TCaughtOutput() { Restore(); }
  TCaughtOutput(const TCaughtOutput&) = delete;
  TCaughtOutput& operator=(const TCaughtOutput&) = delete;

  // Ends the catch: what was written and the Qt messages, or a note when nothing could be
  // caught.
  QString Text() {
    Restore();
    if (!file_.isOpen()) return QStringLiteral("(the output could not be caught)");
    file_.seek(0);
    return QString::fromUtf8(file_.readAll()) + QString::fromStdString(messages_.Messages());
  }

 private:
  void Restore() {
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
      int& saved = saved_[fd - STDOUT_FILENO];
      if (saved < 0) continue;
      ::dup2(saved, fd);
      ::close(saved);
      saved = -1;
    }
  }

  QFile file_;
  int saved_[2] = {-1, -1};
  humix::support::TQtMessageCollector messages_;
};

}  // namespace

void WebLinkTest::desktopOpenerHandsTheAddressToXdgOpen() {
  // A stand-in xdg-open that notes its argument after talking on both output streams: what it
  // says goes to the null device, never into the program's output.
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
  const auto notedText = [&] {
    QFile file(noted);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  TCaughtOutput output(bin.filePath(QStringLiteral("output")));
  WithPath(bin.path(), [&] { OpenInDesktopBrowser(QString::fromUtf8(kMakerWebAddress)); });
  // Started detached: the call has returned; the stand-in finishes on its own, and has said
  // its lines once its note is there.
  QDeadlineTimer deadline(30000);
  while (notedText().isEmpty() && !deadline.hasExpired()) QTest::qWait(10);
  const QString said = output.Text();
  QCOMPARE(notedText(), QString::fromUtf8(kMakerWebAddress));
  QCOMPARE(said, QString());
}

void WebLinkTest::desktopOpenerIsSilentWithoutXdgOpen() {
  // The call returns without a word on either stream or from Qt, and opens no window.
  QTemporaryDir empty;
  TCaughtOutput output(empty.filePath(QStringLiteral("output")));
  WithPath(empty.path(), [&] { OpenInDesktopBrowser(QString::fromUtf8(kMakerWebAddress)); });
  QCOMPARE(output.Text(), QString());
  QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

QTEST_MAIN(WebLinkTest)
#include "web_link_test.moc"
