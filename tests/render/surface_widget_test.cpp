/*
 * Checks that SurfaceWidget shows an ImageSurface inside a frame and maps pointer positions back
 * to surface pixels, both at normal size and at 200 % zoom. Pixels plotted on the surface are read
 * back from a grab of the widget, and mouseMoved and mousePressed are watched with QSignalSpy.
 */
#include "render/surface_widget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace kaznel {
namespace {

TEST(SurfaceWidgetTest, ShowsThePictureInsideItsFrameAndReportsThePointer) {
  ImageSurface surface{GridSurfaceSettings()};
  SurfaceWidget widget{surface};
  widget.resize(widget.sizeHint());
  // 323 is the grid surface's 321 pixels plus a one-pixel frame on each side, which is why surface
  // pixel (0, 0) shows at (1, 1) below.
  EXPECT_EQ(widget.sizeHint(), QSize(323, 323));
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

  surface.SetRasterMode(RasterMode::CopyPen);
  surface.PlotPoint(0, 0, Rgb{255, 0, 0});
  surface.PlotPoint(320, 320, Rgb{0, 0, 255});
  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(321, 321), qRgb(0, 0, 255));

  QSignalSpy moved(&widget, &SurfaceWidget::mouseMoved);
  QSignalSpy pressed(&widget, &SurfaceWidget::mousePressed);
  QTest::mouseMove(&widget, QPoint(161, 41));
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(161, 41));
  ASSERT_FALSE(moved.isEmpty());
  // The pointer at (161, 41), less the one-pixel frame, gives surface pixel (160, 40).
  EXPECT_EQ(moved.last().at(0).toPointF(), QPointF(160, 40));
  EXPECT_EQ(pressed.count(), 1);
}

// At 200 % the box is twice as large with a frame two pixels wide, shows the picture drawn at
// twice the resolution, and reports the pointer in design pixels: every pixel of a design
// pixel's 2 x 2 block reports that design pixel.
TEST(SurfaceWidgetTest, ZoomEnlargesTheBoxAndMapsThePointerBack) {
  ImageSurface surface{GridSurfaceSettings()};
  SurfaceWidget widget{surface};
  widget.SetZoom(2.0);
  EXPECT_EQ(widget.sizeHint(), QSize(646, 646));
  widget.resize(widget.sizeHint());
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const double ratio = widget.devicePixelRatioF();
  // The widget draws the surface at the zoom times the screen's device pixel ratio, so the picture
  // has as many pixels as the screen shows.
  EXPECT_EQ(surface.Scale(), 2.0 * ratio);

  surface.PlotPoint(10, 20, Rgb{255, 0, 0});
  const QImage shown = widget.grab().toImage();
  const int frame = static_cast<int>(2 * ratio);
  for (const QPoint device : {QPoint(20, 40), QPoint(21, 41)}) {
    const QPoint at = device * ratio + QPoint(frame, frame);
    EXPECT_EQ(shown.pixel(at), qRgb(255, 0, 0)) << at.x() << ", " << at.y();
  }
  EXPECT_EQ(shown.pixel(QPoint(22, 40) * ratio + QPoint(frame, frame)), qRgb(255, 255, 255));

  QSignalSpy moved(&widget, &SurfaceWidget::mouseMoved);
  // With the two-pixel frame, (322 − 2) / 2 = 160 and (82 − 2) / 2 = 40, while (323, 83) gives
  // 160.5 and 40.5 and must report the same pixel, so the fraction is dropped.
  for (const QPoint logical : {QPoint(322, 82), QPoint(323, 83)}) {
    QTest::mouseMove(&widget, logical);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toPointF(), QPointF(160, 40));
  }
}

}  // namespace
}  // namespace kaznel
