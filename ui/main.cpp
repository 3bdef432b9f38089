// The program entry: the command line is answered first (--help, --version, a refused option)
// without a window; otherwise the window opens. Qt's own options, such as -platform, still work.
#include <QApplication>
#include <cstdio>

#include "calc/parse_decimal.h"
#include "ui/command_line.h"
#include "ui/program.h"

// The exit status when the window cannot start (no locale to read numbers in).
constexpr int kCannotStartStatus = 1;

int main(int argc, char* argv[]) {
  if (const std::optional<int> exitCode = humix::ui::AnswerCommandLine(argc, argv)) {
    return *exitCode;
  }
  // Before anything is shown: a window whose fields can never read a number is not opened.
  try {
    humix::calc::PrepareNumberLocale();
  } catch (const humix::calc::TNumberLocaleError& error) {
    std::fprintf(stderr, "humix: %s\n", error.what());
    return kCannotStartStatus;
  }
  humix::ui::PrepareScreenScaling();
  QApplication application(argc, argv);
  // Ties the window to its desktop entry on desktops that match by it (Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Humix"));
  return humix::ui::RunProgram();
}
