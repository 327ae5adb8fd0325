#pragma once

#include <QFrame>
#include <QPointF>
#include <functional>

class QPainter;

#include "render_qt/image_surface.h"

namespace kaznel {

// A picture box: shows an ImageSurface inside a single frame, one design pixel wide, and
// passes the pointer's movements and presses on to its owner. The surface must outlive the
// widget. Drawing on the surface schedules a repaint by itself; the picture reaches the screen
// when the program returns to the event loop or lets pending events run.
//
// At a zoom the box is that many times as large, and the surface draws at the zoom times the
// screen's device-pixel ratio, so the picture is never enlarged as a bitmap. Pointer
// positions are reported in the surface's design pixels, whatever the zoom.
class SurfaceWidget : public QFrame {
  Q_OBJECT

 public:
  explicit SurfaceWidget(ImageSurface& surface, QWidget* parent = nullptr);
  ~SurfaceWidget() override;

  ImageSurface& Surface() { return surface_; }
  // 1 for the designed size; 1.5 for 150 %. Redraws the surface at the new resolution.
  void SetZoom(double zoom);
  // Where the surface's scale (zoom times the screen's ratio) is above 1, the picture is
  // painted by `paint` in place of the surface's pixels: it gets a painter in the surface's
  // design pixels (design pixel p's block spans p to p + 1), clipped to the drawing area, and
  // the surface's scale. At a scale of 1 the surface's pixels show as they are. Above it the
  // surface's pixels are paused (RasterSurface::SetPixelsPaused) and hold no picture. An empty
  // function turns it off.
  using SmoothPainter = std::function<void(QPainter& painter, double scale)>;
  void SetSmoothPainter(SmoothPainter paint);
  double Zoom() const { return zoom_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  // Schedules a repaint of the whole picture.
  void Refresh();

 signals:
  // Pointer position in the surface's design pixels (origin at the top-left of the drawing
  // area): the design pixel under the pointer, the same at every zoom.
  void mouseMoved(QPointF position);
  // Any mouse button went down over the picture, or a finger touched it; mouseMoved has told
  // where just before (a finger comes down without hovering first).
  void mousePressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The window system reports the second press of a double-click as a double-click; Qt would
  // pass it on as another press. A double-click on one place is one press; a second press half
  // a grid unit or more away (two quick taps on two points) is a press of its own.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Matches the surface's resolution to the zoom and the screen the widget is on now.
  void FollowDeviceScale();
  // The design pixel under widget position `at`.
  QPointF DesignPixel(QPointF at) const;
  void Press(QPointF at);

  ImageSurface& surface_;
  double zoom_ = 1.0;
  SmoothPainter smooth_;
  QPointF lastPress_;  // design pixels
};

}  // namespace kaznel
