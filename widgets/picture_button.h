#pragma once

#include <QLabel>

namespace kaznel {

// A label that reports clicks and double-clicks with the left button: the picture buttons
// (img... on the main window, the rocket and the cross of the file dialogs), the fish and the
// mode labels. A double-click is one click followed by one
// double-click: the second press and release make no click of their own, so a picture
// button's command runs once. Like any disabled widget it reports nothing while disabled.
class ClickableLabel final : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Set by a double-click until the release that ends it (or the next press, should that
  // release never arrive).
  bool endingDoubleClick_ = false;
};

}  // namespace kaznel
