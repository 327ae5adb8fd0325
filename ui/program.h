#pragma once

#include <memory>
#include <string>

class QCoreApplication;
class QTranslator;

namespace kaznel {

class DialogWindowActions;
class MainWindow;
class MessageService;
class RecoveryFile;
class TerminationSignals;

// Qt's own texts (the buttons of the standard dialogs, the file dialog, the print preview) in
// Japanese, whatever the locale: the program's own texts are Japanese, and a dialog that mixes
// languages confuses the pupils. Returns the translator installed on `app` (owned by it), or
// null when Qt's Japanese translation is not installed.
QTranslator* InstallQtJapanese(QCoreApplication& app);

// One font family, the program's Gothic, for Qt's own widgets (menus, spin boxes, the boxes and
// dialogs) in place of the desktop's: otherwise a window mixes two Japanese typefaces. Sizes
// stay. The formula strip draws with its own Mincho.
void UseOneFontFamily();

// The program as it starts, with a QApplication already made: Qt's texts in Japanese, the fonts
// mapped, the material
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
