#pragma once

#include <QPointer>

#include "ui/window_actions.h"

namespace kaznel {

class AboutWindow;
class HelpWindow;

// The real windows: the modal load and save dialogs, the help and version windows (created at
// their first opening, shown again after they were hidden, created anew after their close
// box destroyed them), and the end of the application.
class DialogWindowActions final : public WindowActions {
 public:
  void RunLoadDialog(DialogContext& context, QWidget* mainWindow) override;
  void RunSaveCommand(DialogContext& context, QWidget* mainWindow) override;
  void ShowHelp(QWidget* mainWindow, const std::string& programDirectory) override;
  void ShowAbout(QWidget* mainWindow) override;
  void EndProgram() override;

 private:
  QPointer<HelpWindow> help_;
  QPointer<AboutWindow> about_;
};

}  // namespace kaznel
