// The program entry: builds the window, runs the event loop until the window closes.
#include <QApplication>

#include "res/resources.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  humix::InitResources();
  humix::CreateMainWindow();
  humix::MainWindow->Form->show();  // shown when the loop starts: no state of start-up is seen
  const int code = QApplication::exec();
  delete humix::MainWindow->Form;  // with its controls and the window record
  return code;
}
