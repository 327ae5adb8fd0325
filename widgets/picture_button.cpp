#include "widgets/picture_button.h"

#include <QMouseEvent>

namespace kaznel {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  endingDoubleClick_ = false;
  QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and release inside the label, as with a button.
  const bool endingDoubleClick = endingDoubleClick_;
  endingDoubleClick_ = false;
  if (event->button() == Qt::LeftButton && !endingDoubleClick &&
      rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's default treats the double-click as another press, which would clear the flag.
  QLabel::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) {
    endingDoubleClick_ = true;
    emit doubleClicked();
  }
}

}  // namespace kaznel
