// Writes the window, as it stands after start-up, to a PNG file.
// Usage: humix_screenshot OUT.png [INPUT_MEASURE [OUTPUT_MEASURE]]
//        humix_screenshot OUT.png --reference | --help-window | --about
// The measures, 0 to 8, are chosen after start-up as a user would choose them. With --reference
// the picture is of the reference view at its defaults (its choices from a fresh configuration
// folder), as Ctrl+Tab shows it; with --help-window the help that F1 opens, with --about the
// About box. It runs in a fresh
// temporary directory, so that no settings file changes the picture (Goff-Gratch is checked).
// The language follows the locale as in the program; the screen's scale, the platform's (for
// instance offscreen:configfile=FILE with a screen's logicalDpi), rounded as in the program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "res/resources.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/selection_rules.h"
#include "ui/translation.h"
#include "ui/view_switch.h"

int main(int argc, char* argv[]) {
  humix::ui::PrepareScreenScaling();  // as the program does
  QApplication application(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: humix_screenshot OUT.png [INPUT_MEASURE [OUTPUT_MEASURE]]\n");
    return 2;
  }
  const QString out = QFileInfo(args[1]).absoluteFilePath();
  QTemporaryDir dir;
  if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
    std::fprintf(stderr, "humix_screenshot: no temporary directory\n");
    return 1;
  }
  qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
  const QString mode = args.size() > 2 ? args[2] : QString();
  const bool reference = mode == QLatin1String("--reference");
  const bool dialog = mode == QLatin1String("--help-window") || mode == QLatin1String("--about");

  humix::res::InitResources();
  humix::ui::UseLanguage(humix::ui::InterfaceLanguage());
  humix::ui::CreateMainWindow();
  humix::ui::TMainWindow& window = *humix::ui::MainWindow;
  if (args.size() > 2 && !reference && !dialog) {
    window.InputMeasureList->SelectIndex(args[2].toInt());
    humix::ui::InputMeasureChange(window);
  }
  if (args.size() > 3) {
    window.OutputMeasureList->SelectIndex(args[3].toInt());
    humix::ui::OutputMeasureChange(window);
  }
  window.Form->show();
  QWidget* shown = window.Form;
  if (reference) {
    humix::ui::ShowReferenceView(window);
    shown = humix::ui::ReferenceView(window);
  } else if (mode == QLatin1String("--help-window")) {
    shown = &humix::ui::ShowHelp(*window.Form);
  } else if (mode == QLatin1String("--about")) {
    shown = &humix::ui::ShowAbout(*window.Form);
  }
  QApplication::processEvents();
  // The picture shows the window itself, no control with the keyboard focus.
  if (QWidget* focused = QApplication::focusWidget()) {
    focused->clearFocus();
  }
  QApplication::processEvents();
  const bool saved = shown->grab().save(out, "PNG");
  delete window.Form;
  if (!saved) {
    std::fprintf(stderr, "humix_screenshot: cannot write %s\n", qPrintable(out));
    return 1;
  }
  return 0;
}
