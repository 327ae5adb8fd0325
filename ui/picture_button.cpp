#include "ui/picture_button.h"

#include <QMouseEvent>

namespace kaznel {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and release inside the label, as with a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace kaznel
