// The program: the main window frmKaku and the event loop.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "dialogs/message_boxes.h"
#include "render/fonts.h"
#include "ui/command_line.h"
#include "ui/dialog_window_actions.h"
#include "ui/main_window.h"
#include "ui/program_folders.h"

namespace {

// Real message boxes, modal to the main window once it exists (the start-up of the window
// may already need one, before it can be named as the parent).
class MainWindowMessages final : public kaznel::MessageService {
 public:
  using MessageService::ShowMessage;
  int ShowMessage(const std::string& text, int style, const std::string& title) override {
    return kaznel::QtMessageService(parent).ShowMessage(text, style, title);
  }
  QWidget* parent = nullptr;
};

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
  // --help and --version are answered without a window system, so that they work in a
  // terminal without a display; everything else is parsed after Qt has taken its own options.
  if (kaznel::AsksOnlyForText(ArgumentsOf(argc, argv))) {
    QCoreApplication app(argc, argv);
    return PrintAndExit(kaznel::InterpretCommandLine(QCoreApplication::arguments()));
  }
  QApplication app(argc, argv);
  const kaznel::CommandLine commandLine =
      kaznel::InterpretCommandLine(QCoreApplication::arguments());
  if (commandLine.exitNow) return PrintAndExit(commandLine);
  kaznel::InstallFontSubstitutions();
  const std::string programDirectory = QCoreApplication::applicationDirPath().toStdString();
  const std::string materialDirectory = kaznel::FindMaterialDirectory(programDirectory);
  MainWindowMessages messages;
  kaznel::DialogWindowActions actions(
      [&] { return kaznel::PupilFilesDirectory(programDirectory, materialDirectory); });
  kaznel::MainWindow window(messages, actions, materialDirectory);
  messages.parent = &window;
  window.show();
  kaznel::OpenFileAtStart(window, commandLine);
  return QApplication::exec();
}
