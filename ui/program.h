#pragma once

#include <memory>
#include <string>

namespace kaznel {

class DialogWindowActions;
class MainWindow;
class MessageService;
class RecoveryFile;
class TerminationSignals;

// The program as it starts, with a QApplication already made: the fonts mapped, the material
// found from the executable's folder (beside it, else ../share/kaznel), real message boxes
// modal to the main window, and the real dialogs, which start in the pupils' folder. SIGTERM
// and SIGHUP end it as a log-out does, with unsaved formulas left in the recovery copy for the
// next start.
class Program {
 public:
  Program();
  ~Program();

  MainWindow& Window() { return *window_; }

 private:
  std::string programDirectory_;
  std::string materialDirectory_;
  std::unique_ptr<MessageService> messages_;
  std::unique_ptr<DialogWindowActions> actions_;
  // Declared before the window, whose logic keeps its copies in it.
  std::unique_ptr<RecoveryFile> recovery_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<TerminationSignals> signals_;
};

}  // namespace kaznel
