// humix_bench_window_probe: the calculator's start-up as the program runs it, ending at the
// first painted frame, which it reports on standard output (see first_frame.h).
#include <QApplication>

#include "bench/first_frame.h"
#include "res/resources.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  humix::res::InitResources();
  humix::ui::CreateMainWindow();
  humix::bench::ReportFirstFrame(*humix::ui::MainWindow->Form);
  humix::ui::MainWindow->Form->show();
  const int code = QApplication::exec();
  delete humix::ui::MainWindow->Form;
  return code;
}
