// The program's own start-up (as in ui/main.cpp) with the first-paint probe.
#include <QApplication>

#include "dialogs/message_boxes.h"
#include "render/fonts.h"
#include "startup_probe.h"
#include "ui/dialog_window_actions.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kaznel::bench::FirstPaintProbe probe;
  app.installEventFilter(&probe);
  kaznel::InstallFontSubstitutions();
  kaznel::QtMessageService messages(nullptr);
  kaznel::DialogWindowActions actions;
  kaznel::MainWindow window(messages, actions,
                            QCoreApplication::applicationDirPath().toStdString());
  window.show();
  return QApplication::exec();
}
