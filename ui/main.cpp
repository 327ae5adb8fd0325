// The program: the command line, the main window frmKaku and the event loop.
#include <QApplication>
#include <cstdio>

#include "ui/batch_export.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/zoom_setting.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int PrintAndExit(const kaznel::CommandLine& commandLine) {
  std::fputs(commandLine.out.toLocal8Bit().constData(), stdout);
  std::fputs(commandLine.err.toLocal8Bit().constData(), stderr);
  return commandLine.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // --export and --worksheet run without a window, and without a display.
  if (kaznel::WantsBatch(argc, argv)) return kaznel::BatchMain(argc, argv);
  // --help, --version and mistakes are answered without a window system, so that they work
  // in a terminal without a display.
  if (kaznel::InterpretCommandLine(ArgumentsOf(argc, argv)).exitNow) {
    QCoreApplication app(argc, argv);
    return PrintAndExit(kaznel::InterpretCommandLine(QCoreApplication::arguments()));
  }
  QApplication app(argc, argv);
  const kaznel::CommandLine commandLine =
      kaznel::InterpretCommandLine(QCoreApplication::arguments());
  if (commandLine.exitNow) return PrintAndExit(commandLine);
  kaznel::Program program;
  program.Window().SetZoom(commandLine.zoom > 0.0 ? commandLine.zoom : kaznel::StoredZoom());
  program.Window().show();
  kaznel::OpenFileAtStart(program.Window(), commandLine);
  return QApplication::exec();
}
