#pragma once

#include <QFrame>
#include <QPointF>

#include "render/image_surface.h"

namespace kaznel {

// A picture box: shows an ImageSurface inside a single one-pixel frame and passes the
// pointer's movements and presses on to its owner. The surface must outlive the widget.
// Drawing on the surface schedules a repaint by itself; the picture reaches the screen when
// the program returns to the event loop or lets pending events run.
class SurfaceWidget : public QFrame {
  Q_OBJECT

 public:
  explicit SurfaceWidget(ImageSurface& surface, QWidget* parent = nullptr);
  ~SurfaceWidget() override;

  ImageSurface& Surface() { return surface_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  // Schedules a repaint of the whole picture.
  void Refresh();

 signals:
  // Pointer position in the surface's pixels (origin at the top-left of the drawing area).
  void mouseMoved(QPointF position);
  // Any mouse button went down over the picture.
  void mousePressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The window system reports the second press of a double-click as a double-click; Qt would
  // pass it on as another press. A double-click is one press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  ImageSurface& surface_;
};

}  // namespace kaznel
