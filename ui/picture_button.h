#pragma once

#include <QLabel>

namespace kaznel {

// A label that reports clicks and double-clicks with the left button: the picture buttons
// (img...), the fish and the mode labels. Like any disabled widget it reports nothing while
// disabled.
class ClickableLabel final : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace kaznel
