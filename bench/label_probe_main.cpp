// humix_bench_label_probe WIDTH HEIGHT: the second floor of the start-up figure, a minimal Qt
// program that opens a window of the given fixed size showing one label in the window's font,
// and ends at its first painted frame, which it reports on standard output (see first_frame.h).
// The first use of a font (matching, loading the face, shaping the first text) is what every
// window that shows text pays; this floor pays it once, as the calculator's window does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

#include "bench/first_frame.h"
#include "ui/window_font.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 640;  // px
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  QWidget window;
  window.setFixedSize(width, height);
  QLabel label(QStringLiteral("Если"), &window);  // the first text of the window's sentences
  label.setFont(humix::ui::WindowFont());
  label.move(16, 16);
  label.adjustSize();
  humix::bench::ReportFirstFrame(window);
  window.show();
  return QApplication::exec();
}
