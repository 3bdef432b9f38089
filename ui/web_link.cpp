#include "ui/web_link.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "ui/contact_info.h"

namespace humix::ui {

namespace {

TBrowserOpener& Opener() {
  static TBrowserOpener opener;
  return opener;
}

void OpenMakerWebAddress() {
  const QString address = MakerWebAddress();
  if (Opener()) {
    Opener()(address);
  } else {
    OpenInDesktopBrowser(address);
  }
}

}  // namespace

QString MakerWebAddress() {
  return QString::fromUtf8(kMakerWebAddress);
}

void SetBrowserOpener(TBrowserOpener opener) {
  Opener() = std::move(opener);
}

void OpenInDesktopBrowser(const QString& address) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The free desktops' own way is xdg-open, which Qt's desktop services call as well; started
  // here directly, detached, with its output sent to the null device, because the desktop
  // services print a warning when no handler exists and xdg-open's helpers may write many lines
  // to the program's terminal. A missing xdg-open makes the start fail, silently.
  QProcess process;
  process.setProgram(QStringLiteral("xdg-open"));
  process.setArguments({address});
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.startDetached();
#else
  // Elsewhere the desktop services hand the address to the system's shell; they do not wait.
  QDesktopServices::openUrl(QUrl(address));
#endif
}

void LogoBoxClick(TMainWindow&) {
  OpenMakerWebAddress();
}

void WebLinkLabelClick(TMainWindow&) {
  OpenMakerWebAddress();
}

}  // namespace humix::ui
