/*
 * Shows an ImageSurface inside a one-pixel frame and reports pointer moves and presses relative to
 * the drawing area. The surface's change callback schedules a repaint. After each paint, the
 * widget acknowledges the changes, so the next drawing schedules another one. The destructor
 * removes the callback, because it captures this widget.
 */
#include "render/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace kaznel {

SurfaceWidget::SurfaceWidget(ImageSurface& surface, QWidget* parent)
    : QFrame(parent), surface_(surface) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kSurfaceFrameWidth);
  setMouseTracking(true);
  // The picture covers the whole inside, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.SetChangeCallback([this] { update(); });
}

SurfaceWidget::~SurfaceWidget() { surface_.SetChangeCallback({}); }

QSize SurfaceWidget::sizeHint() const {
  const int frame = 2 * frameWidth();
  return QSize(surface_.Width() + frame, surface_.Height() + frame);
}

QSize SurfaceWidget::minimumSizeHint() const { return sizeHint(); }

void SurfaceWidget::Refresh() { update(); }

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  {
    // The painter is closed before QFrame::paintEvent draws the frame over the picture.
    QPainter painter(this);
    const QRect inside = contentsRect();
    // With WA_OpaquePaintEvent, Qt clears nothing, so any area the image does not cover is filled
    // with the window colour.
    painter.fillRect(inside, palette().window());
    const QRect imageArea(inside.topLeft(), surface_.Image().size());
    const QRect dirty = event->rect().intersected(imageArea);
    // Shifting by the frame offset maps widget coordinates to image coordinates. With a one-pixel
    // frame, widget pixel (1, 1) is image pixel (0, 0).
    painter.drawImage(dirty, surface_.Image(), dirty.translated(-inside.topLeft()));
  }
  QFrame::paintEvent(event);
  surface_.AcknowledgeChanges();
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
  // Subtracting the contents' corner puts the origin at the drawing area's top-left, outside the
  // frame.
  emit mouseMoved(event->position() - QPointF(contentsRect().topLeft()));
  QFrame::mouseMoveEvent(event);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
  emit mousePressed();
  QFrame::mousePressEvent(event);
}

// The event is accepted without emitting anything, so a double-click produces only the single
// mousePressed of its first press.
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kaznel
