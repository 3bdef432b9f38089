// humix_bench_empty_probe WIDTH HEIGHT: the floor of the start-up figure, a minimal Qt program
// that opens an empty window of the given fixed size and ends at its first painted frame,
// which it reports on standard output (see first_frame.h).
#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "bench/first_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 640;  // px
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  QWidget window;
  window.setFixedSize(width, height);
  humix::bench::ReportFirstFrame(window);
  window.show();
  return QApplication::exec();
}
