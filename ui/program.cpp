#include "ui/program.h"

#include <QApplication>

#include "res/resources.h"
#include "ui/main_window.h"
#include "ui/translation.h"

namespace humix::ui {

void PrepareScreenScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

int RunProgram() {
  res::InitResources();
  UseLanguage(InterfaceLanguage());
  CreateMainWindow();
  // Shown as the loop starts: no state of the start-up is seen.
  MainWindow->Form->show();
  // Closing the form, the last window, ends the loop.
  const int code = QApplication::exec();
  delete MainWindow->Form;  // with its controls and the window record
  return code;
}

}  // namespace humix::ui
