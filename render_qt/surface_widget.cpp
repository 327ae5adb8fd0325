#include "render_qt/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "render/plot_geometry.h"
#include "render/smooth_style.h"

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

void SurfaceWidget::SetZoom(double zoom) {
  if (!(zoom > 0.0)) return;
  zoom_ = zoom;
  setLineWidth(std::max(1, static_cast<int>(std::lround(kSurfaceFrameWidth * zoom))));
  FollowDeviceScale();
  updateGeometry();
  update();
}

void SurfaceWidget::SetSmoothPainter(SmoothPainter paint) {
  smooth_ = std::move(paint);
  FollowDeviceScale();
  update();
}

void SurfaceWidget::FollowDeviceScale() {
  const double scale = zoom_ * devicePixelRatioF();
  // Nobody sees the surface's pixels while the picture is painted smooth; they are drawn again
  // when the scale returns to where they show.
  surface_.SetScaleShown(scale, !(smooth_ && DrawsSmooth(scale)));
}

QSize SurfaceWidget::sizeHint() const {
  const int frame = 2 * frameWidth();
  return QSize(static_cast<int>(std::lround(surface_.Width() * zoom_)) + frame,
               static_cast<int>(std::lround(surface_.Height() * zoom_)) + frame);
}

QSize SurfaceWidget::minimumSizeHint() const { return sizeHint(); }

void SurfaceWidget::Refresh() { update(); }

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  // The window may have moved to a screen of another pixel density.
  FollowDeviceScale();
  {
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, palette().window());
    // One image pixel to one device pixel: the image is drawn at its size divided by the
    // device-pixel ratio, in logical units.
    const QImage& image = surface_.Image();
    const double ratio = devicePixelRatioF();
    const QRectF target(QPointF(inside.topLeft()), QSizeF(image.size()) / ratio);
    const QRectF dirty = QRectF(event->rect()).intersected(target);
    if (smooth_ && DrawsSmooth(surface_.Scale())) {
      painter.setClipRect(target);
      painter.translate(target.topLeft());
      painter.scale(zoom_, zoom_);
      smooth_(painter, surface_.Scale());
    } else if (!dirty.isEmpty()) {
      const QRectF source((dirty.topLeft() - target.topLeft()) * ratio, dirty.size() * ratio);
      painter.drawImage(dirty, image, source);
    }
  }
  QFrame::paintEvent(event);
  surface_.AcknowledgeChanges();
}

QPointF SurfaceWidget::DesignPixel(QPointF at) const {
  const QPointF inside = (at - QPointF(contentsRect().topLeft())) / zoom_;
  return QPointF(std::floor(inside.x()), std::floor(inside.y()));
}

void SurfaceWidget::Press(QPointF at) {
  lastPress_ = DesignPixel(at);
  emit mouseMoved(lastPress_);
  emit mousePressed();
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(DesignPixel(event->position()));
  QFrame::mouseMoveEvent(event);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
  Press(event->position());
  QFrame::mousePressEvent(event);
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointF moved = DesignPixel(event->position()) - lastPress_;
  if (std::hypot(moved.x(), moved.y()) >= kGridPixelsPerUnit / 2) Press(event->position());
  event->accept();
}

}  // namespace kaznel
