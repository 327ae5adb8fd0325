#pragma once

#include <QDialog>

namespace kaznel {

// A modal window that its own button hides and its close box destroys: a later exec() shows
// a hidden one again as it was left. Esc does not close it, and Enter presses a button only
// while that button has the focus.
class KeptWindow : public QDialog {
  Q_OBJECT

 public:
  explicit KeptWindow(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Not WA_DeleteOnClose: exec() deletes a window with that attribute whenever it returns,
  // so hiding it would destroy it as well.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace kaznel
