#pragma once

#include <string>

#include "dialogs/kept_window.h"

class QPlainTextEdit;
class QPushButton;

namespace kaznel {

// The help window frmHelp: one of the help texts usage.txt, learn.txt, edit.txt from the
// program directory, switched by three buttons. It is not modal: the pupils read it while they
// work in the main window. cmdReturn and Esc only hide the window, so that it shows again as it
// was left; its close box destroys it (deleteLater once closed).
class HelpWindow : public KeptWindow {
  Q_OBJECT

 public:
  // Start-up: shows usage.txt. `programDirectory` is where the help texts lie.
  HelpWindow(QWidget* mainWindow, std::string programDirectory);

  // Shows the window beside `mainWindow` (see PlaceBeside), never over `grid` (a child of it),
  // raised and active.
  void ShowBeside(QWidget* mainWindow, QWidget* grid);

  // Replaces the text of txtHelp with the help file `file` (a bare file name). A missing or
  // unreadable file shows its full path followed by "がありません。" instead, a file over the
  // size cap its path followed by "は大きすぎて表示できません。"; no box.
  void ShowHelpText(const std::string& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string programDirectory_;
  QPlainTextEdit* txtHelp_;
  QPushButton* cmdReturn_;
};

}  // namespace kaznel
