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

}  // namespace
}  // namespace kaznel
