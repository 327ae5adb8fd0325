#include "ui/dialog_window_actions.h"

#include <QApplication>

#include "dialogs/about_window.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/help_window.h"

namespace kaznel {

DialogWindowActions::DialogWindowActions(std::function<std::string()> pupilFolder)
    : pupilFolder_(std::move(pupilFolder)) {}

void DialogWindowActions::RunLoadDialog(DialogContext& context, QWidget* mainWindow) {
  context.programDirectory = pupilFolder_();
  kaznel::RunLoadDialog(context, mainWindow);
}

void DialogWindowActions::RunSaveDialog(DialogContext& context, QWidget* mainWindow) {
  context.programDirectory = pupilFolder_();
  kaznel::RunSaveDialog(context, mainWindow);
}

void DialogWindowActions::ShowHelp(QWidget* mainWindow, const std::string& programDirectory) {
  if (help_.isNull()) help_ = new HelpWindow(mainWindow, programDirectory);
  help_->ShowBeside(mainWindow, mainWindow->findChild<QWidget*>(QStringLiteral("pctCood")));
}

void DialogWindowActions::ShowAbout(QWidget* mainWindow) {
  if (about_.isNull()) about_ = new AboutWindow(mainWindow);
  about_->exec();
}

void DialogWindowActions::EndProgram() {
  // Hidden help and version windows would otherwise outlive the main window.
  if (!help_.isNull()) help_->deleteLater();
  if (!about_.isNull()) about_->deleteLater();
  QApplication::exit(0);
}

}  // namespace kaznel
