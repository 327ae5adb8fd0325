#pragma once

#include <optional>
#include <string>

class QWidget;

namespace kaznel {

struct DialogContext;

// The windows that the main window opens, and the end of the program. The program uses the
// real dialogs (DialogWindowActions); tests substitute a recording fake, so that no test
// blocks on a modal window or ends the application.
class WindowActions {
 public:
  virtual ~WindowActions() = default;

  // The load dialog, modal: returns once it has closed, having written the logic's LoadResult
  // (and, after a load, the list and lblFileName).
  virtual void RunLoadDialog(DialogContext& context, QWidget* mainWindow) = 0;
  // The save dialog, modal.
  virtual void RunSaveDialog(DialogContext& context, QWidget* mainWindow) = 0;
  // The help window, not modal: returns at once, the window staying open beside the main
  // window while the program is used; shown again as it was left when it was only hidden.
  virtual void ShowHelp(QWidget* mainWindow, const std::string& programDirectory) = 0;
  // The version window, modal, with the same lifecycle.
  virtual void ShowAbout(QWidget* mainWindow) = 0;
  // Ends the program at once: every window closes and no further event is handled.
  virtual void EndProgram() = 0;
  // Practice: the pupil's name, asked in a modal box (none when cancelled); the results file
  // offered to be saved through the platform's save dialog.
  virtual std::optional<std::string> AskPupilName(QWidget* /*mainWindow*/) { return {}; }
  virtual void SavePracticeResults(QWidget* /*mainWindow*/, const std::string& /*bytes*/,
                                   const std::string& /*fileName*/) {}
};

}  // namespace kaznel
