#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "ui/window_actions.h"

namespace kaznel {

class AboutWindow;
class HelpWindow;

// The real windows: the modal load and save dialogs, the help and version windows (created at
// their first opening, shown again after they were hidden, created anew after their close
// box destroyed them), and the end of the application. The load and save dialogs start in the
// folder that `pupilFolder` names when they open.
class DialogWindowActions final : public WindowActions {
 public:
  explicit DialogWindowActions(std::function<std::string()> pupilFolder);

  void RunLoadDialog(DialogContext& context, QWidget* mainWindow) override;
  void RunSaveDialog(DialogContext& context, QWidget* mainWindow) override;
  void ShowHelp(QWidget* mainWindow, const std::string& programDirectory) override;
  void ShowAbout(QWidget* mainWindow) override;
  void EndProgram() override;
  std::optional<std::string> AskPupilName(QWidget* mainWindow) override;
  void SavePracticeResults(QWidget* mainWindow, const std::string& bytes,
                           const std::string& fileName) override;

 private:
  std::function<std::string()> pupilFolder_;
  QPointer<HelpWindow> help_;
  QPointer<AboutWindow> about_;
};

}  // namespace kaznel
