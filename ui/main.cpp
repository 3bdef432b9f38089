// The program entry. It takes no arguments of its own (Qt's own, such as -platform, still work).
#include <QApplication>

#include "ui/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Ties the window to its desktop entry on desktops that match by it (Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Humix"));
  return humix::ui::RunProgram();
}
