// The program's own start-up (as in ui/main.cpp) with the first-paint probe.
#include <QApplication>

#include "startup_probe.h"
#include "ui/main_window.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kaznel::bench::FirstPaintProbe probe;
  app.installEventFilter(&probe);
  kaznel::Program program;
  program.Window().show();
  return QApplication::exec();
}
