#pragma once

#include <QPointer>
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
  void moveEvent(QMoveEvent* event) override;

 private:
  // Zooms the window down to the room off the grid and moves it there, for a frame of
  // `frame` around it.
  void Place(const QSize& frame);

  std::string programDirectory_;
  // Where ShowBeside placed the window: the main window, the grid and the screen's area. While
  // `framePending_`, the window manager has not yet framed the window, whose frame was guessed;
  // once the frame is known the window is placed again for it.
  QPointer<QWidget> owner_;
  QPointer<QWidget> grid_;
  bool framePending_ = false;
  QPlainTextEdit* txtHelp_;
  QPushButton* cmdReturn_;
};

}  // namespace kaznel
