#include "render_qt/surface_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "render_qt/smooth_grid.h"

namespace kaznel {
namespace {

TEST(SurfaceWidgetTest, ShowsThePictureInsideItsFrameAndReportsThePointer) {
  ImageSurface surface{GridSurfaceSettings()};
  SurfaceWidget widget{surface};
  widget.resize(widget.sizeHint());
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
  EXPECT_EQ(moved.last().at(0).toPointF(), QPointF(160, 40));
  EXPECT_EQ(pressed.count(), 1);
}

// A double-click on one point is one press; two quick presses on two points, which the window
// system reports as a double-click too (two quick taps of a finger), are two. Each press says
// first where it is: a finger does not hover before it touches.
TEST(SurfaceWidgetTest, ADoubleClickIsOnePressUnlessItMovedToAnotherPoint) {
  ImageSurface surface{GridSurfaceSettings()};
  SurfaceWidget widget{surface};
  widget.resize(widget.sizeHint());
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  QSignalSpy moved(&widget, &SurfaceWidget::mouseMoved);
  QSignalSpy pressed(&widget, &SurfaceWidget::mousePressed);
  QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(161, 41));
  EXPECT_EQ(pressed.count(), 1);
  EXPECT_EQ(moved.last().at(0).toPointF(), QPointF(160, 40));

  QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(161, 41));
  QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(161, 41));
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(177, 25),
                     widget.mapToGlobal(QPointF(177, 25)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(&widget, &second);
  EXPECT_EQ(pressed.count(), 3);
  EXPECT_EQ(moved.last().at(0).toPointF(), QPointF(176, 24));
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
  for (const QPoint logical : {QPoint(322, 82), QPoint(323, 83)}) {
    QTest::mouseMove(&widget, logical);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toPointF(), QPointF(160, 40));
  }
}

// Above a scale of 1 the smooth painter paints the picture where the box is in its window,
// and the surface's pixels, which nobody sees, are paused; back at 1 they show what was drawn
// meanwhile.
TEST(SurfaceWidgetTest, AboveAScaleOfOneTheSmoothPainterTakesThePixelsPlace) {
  ImageSurface surface{GridSurfaceSettings()};
  QWidget window;
  window.resize(760, 720);
  SurfaceWidget widget{surface, &window};
  widget.move(37, 29);
  const FormulaRecord record{1, -2, 3, 2, 0, 4};
  GridPicture picture;
  picture.curves.push_back({BuildCurveShape(record), Rgb{0, 0, 0}, false});
  picture.curves.push_back({BuildWholeCurveShape(record), Rgb{0, 0, 0}, true});
  const auto paint = [&picture](QPainter& painter) {
    painter.translate(kSmoothPixelCentre, kSmoothPixelCentre);
    PaintGridPicture(painter, picture);
  };
  widget.SetSmoothPainter([&paint](QPainter& painter, double) { paint(painter); });
  widget.SetZoom(2.0);
  widget.resize(widget.sizeHint());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(surface.PixelsPaused());

  const QRect inside(widget.pos() + widget.contentsRect().topLeft(), widget.contentsRect().size());
  const QImage shown = window.grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
  QImage expected(shown.size(), QImage::Format_RGB32);
  expected.setDevicePixelRatio(shown.devicePixelRatio());
  expected.fill(widget.palette().window().color());
  {
    QPainter painter(&expected);
    painter.scale(2.0, 2.0);
    paint(painter);
  }
  const QRgb background = expected.pixel(0, 0);
  int dark = 0;
  int astray = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const bool ours = qGray(shown.pixel(x, y)) < 128;
      const bool theirs = qGray(expected.pixel(x, y)) < 128;
      dark += ours ? 1 : 0;
      astray += (ours && expected.pixel(x, y) == background) ||
                        (theirs && shown.pixel(x, y) == background)
                    ? 1
                    : 0;
    }
  }
  EXPECT_GT(dark, 500);
  EXPECT_EQ(astray, 0) << "every curve and dot in its place";

  surface.PlotPoint(10, 20, Rgb{255, 0, 0});
  widget.SetZoom(1.0 / widget.devicePixelRatioF());
  EXPECT_FALSE(surface.PixelsPaused());
  EXPECT_EQ(surface.PixelAt(10, 20), (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace kaznel
