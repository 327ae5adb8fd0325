/*
 * FocusRing draws a rectangle around the focused widget inside its parent area, and CursorOverlay
 * draws a scaled square-and-cross cursor over a picture box; both are child widgets that ignore
 * the mouse and never take the focus. The ring learns of focus changes from the application's
 * focusChanged signal and filters only the current target's events. Place recomputes the ring's
 * geometry whenever that target moves, resizes, shows, hides or changes stacking. The overlay
 * filters its box's resizes to keep covering the box's contents, and turns design pixels into its
 * own by the ratio of its width to designWidth.
 */
#include "widgets/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>

#include "app/control_table.h"

namespace kaznel {
namespace {

QColor ToColour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

const QColor kRingColour = ToColour(controls::kFocusRingColour);
constexpr int kRingWidth = controls::kFocusRingWidth;
// Free space between the control's edge and the inside of the ring's stroke.
constexpr int kRingGap = 1;

const QColor kCursorColour = ToColour(controls::kCursorColour);
using controls::kCursorHalfSide;

}  // namespace

FocusRing::FocusRing(QWidget* area) : QWidget(area) {
  setObjectName("focusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  // Every focus change in the application reaches Follow, which decides whether the new widget
  // lies inside the area.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* focused) {
  // The filter moves with the focus, so only the current target's events reach eventFilter; being
  // a QPointer, a destroyed target reads as null here.
  if (target_ != nullptr) target_->removeEventFilter(this);
  target_ = focused != nullptr && parentWidget()->isAncestorOf(focused) ? focused : nullptr;
  if (target_ == nullptr) {
    hide();
    return;
  }
  target_->installEventFilter(this);
  Place();
}

// Pairs are only ever appended; several labels joined to one control are all united into the ring
// in Place.
void FocusRing::Join(QWidget* control, QWidget* label) { joined_.emplace_back(control, label); }

void FocusRing::Place() {
  if (target_ == nullptr || !target_->isVisible()) {
    hide();
    return;
  }
  // The ring extends past the control by stroke plus gap, so the stroke never overlaps it: a width
  // of 2 gives a margin of 3.
  const int margin = kRingWidth + kRingGap;
  // The corner is mapped into the area's coordinates, where the ring, a child of the area, is
  // placed.
  QRect around(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
  for (const auto& [control, label] : joined_) {
    if (control == target_) {
      around |= QRect(label->mapTo(parentWidget(), QPoint(0, 0)), label->size());
    }
  }
  setGeometry(around.adjusted(-margin, -margin, margin, margin));
  show();
  // Raising keeps the ring above sibling controls; a ZOrderChange on the target runs Place again
  // to restore that.
  raise();
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ZOrderChange:
        Place();
        break;
      default:
        break;
    }
  }
  // The event is never consumed, so the target still handles it.
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(kRingColour, kRingWidth));
  // A pen is centred on the rectangle's edge, so insetting by half its width keeps the whole
  // stroke inside the widget.
  const double half = kRingWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

CursorOverlay::CursorOverlay(QWidget* box, int designWidth)
    : QWidget(box), designWidth_(designWidth) {
  setObjectName(box->objectName() + "Cursor");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  box->installEventFilter(this);
  // Covering the frame's contents rect keeps the cursor off the border, and width() then measures
  // the drawing area that Centre scales against.
  if (auto* frame = qobject_cast<QFrame*>(box))
    setGeometry(frame->contentsRect());
  else
    setGeometry(box->rect());
}

void CursorOverlay::ShowAt(bool shown, QPointF designPoint) {
  // A call that changes nothing skips the repaint.
  if (shown == shown_ && designPoint == point_) return;
  shown_ = shown;
  point_ = designPoint;
  update();
}

QPointF CursorOverlay::Centre() const {
  // Both axes use the width's ratio: at designWidth 320 and width 640, point (10, 20) centres at
  // (21, 41).
  const double scale = static_cast<double>(width()) / designWidth_;
  // The middle of the design pixel, as the surface draws a point there.
  return (point_ + QPointF(0.5, 0.5)) * scale;
}

bool CursorOverlay::eventFilter(QObject* watched, QEvent* event) {
  // Only resizes matter; as a child, the overlay moves with its box.
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    auto* frame = qobject_cast<QFrame*>(parentWidget());
    setGeometry(frame != nullptr ? frame->contentsRect() : parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void CursorOverlay::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale = static_cast<double>(width()) / designWidth_;
  // The square's half side in overlay pixels; each arm runs from half to 2 * half out from the
  // centre, leaving the middle open.
  const double half = kCursorHalfSide * scale;
  const QPointF centre = Centre();
  // The pen thickens with larger scales but never thins below its design width.
  painter.setPen(
      QPen(kCursorColour, std::max(controls::kCursorPenWidth, controls::kCursorPenWidth * scale)));
  painter.drawRect(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half));
  painter.drawLine(QPointF(centre.x() - 2 * half, centre.y()),
                   QPointF(centre.x() - half, centre.y()));
  painter.drawLine(QPointF(centre.x() + half, centre.y()),
                   QPointF(centre.x() + 2 * half, centre.y()));
  painter.drawLine(QPointF(centre.x(), centre.y() - 2 * half),
                   QPointF(centre.x(), centre.y() - half));
  painter.drawLine(QPointF(centre.x(), centre.y() + half),
                   QPointF(centre.x(), centre.y() + 2 * half));
}

}  // namespace kaznel
