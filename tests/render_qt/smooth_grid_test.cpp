// The smooth picture of the grid above a scale of 1: wide anti-aliased curves, round dots and
// discs, from the geometry that paper shares.
#include "render_qt/smooth_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/geometry.h"

namespace kaznel {
namespace {

constexpr double kScale = 2.0;

// What `paint` draws at `kScale` device pixels a design pixel on white, as the window does.
// `ratio` is the device's pixel ratio, as on a high-density screen.
template <typename Paint>
QImage PaintWith(Paint paint, double ratio = 1.0) {
  QImage image(static_cast<int>(321 * kScale), static_cast<int>(321 * kScale),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(kScale / ratio, kScale / ratio);
  painter.translate(0.5, 0.5);
  paint(painter);
  return image;
}

QImage Paint(const GridPicture& picture) {
  return PaintWith([&picture](QPainter& painter) { PaintGridPicture(painter, picture); });
}

// The device pixel that shows design position (x, y), pixel blocks centred as on the screen.
QPoint Device(double x, double y) {
  return {static_cast<int>((x + 0.5) * kScale), static_cast<int>((y + 0.5) * kScale)};
}

bool Painted(const QImage& image, QPoint p) { return image.pixel(p) != qRgb(255, 255, 255); }

// The curve y = x^2 across its vertex, down the column through the vertex.
TEST(SmoothGridTest, CurvesAreAntiAliasedAndOneAndAHalfDesignPixelsWide) {
  const FormulaRecord record{0, 0, 1, 1, kNoLowerBound, kNoUpperBound};
  const QImage image = Paint({{{BuildCurveShape(record), Rgb{0, 0, 0}, false}}, {}});
  const QPoint vertex = Device(GridToPixelX(0), GridToPixelY(0));
  int painted = 0;
  int dark = 0;
  int between = 0;
  for (int y = vertex.y() - 6; y <= vertex.y() + 6; ++y) {
    const int grey = qGray(image.pixel(vertex.x(), y));
    painted += grey < 255 ? 1 : 0;
    dark += grey < 128 ? 1 : 0;
    between += grey > 0 && grey < 255 ? 1 : 0;
  }
  EXPECT_GE(dark, static_cast<int>(kSmoothCurveWidth * kScale) - 1);
  EXPECT_GE(painted, static_cast<int>(kSmoothCurveWidth * kScale));
  EXPECT_LE(painted, static_cast<int>(kSmoothCurveWidth * kScale) + 3) << "no wider than its pen";
  EXPECT_GE(between, 1) << "the edges are blended, not stepped";
  EXPECT_FALSE(Painted(image, Device(GridToPixelX(0), GridToPixelY(-1))));
}

TEST(SmoothGridTest, DottedCurvesHaveGapsAndMarkersAreDiscs) {
  const FormulaRecord record{0, 0, 2, 2, 1, 3};
  GridPicture picture;
  picture.curves.push_back({BuildWholeCurveShape(record), Rgb{0, 0, 128}, true});
  const QImage dotted = Paint(picture);
  // Along y = 1/2 x^2 from x = -1 to 1 the dots alternate with gaps.
  int runs = 0;
  bool inside = false;
  for (double x = -1.0; x <= 1.0; x += 0.02) {
    const bool now = qGray(dotted.pixel(Device(GridToPixelX(x), GridToPixelY(x * x / 2)))) < 200;
    runs += now && !inside ? 1 : 0;
    inside = now;
  }
  EXPECT_GE(runs, 4) << "separate dots over two grid units";

  const CurveShape shape = BuildCurveShape(record);
  ASSERT_EQ(shape.markers.size(), 2u);
  const QImage withMarkers = Paint({{{shape, Rgb{0, 0, 128}, false}}, {}});
  const PlotPoint marker = shape.markers[0];
  for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {-2.0, 0.0}, {0.0, 2.0}}) {
    EXPECT_LT(qGray(withMarkers.pixel(Device(marker.x + dx, marker.y + dy))), 200)
        << dx << "," << dy << ": inside the disc";
  }
}

// The dots lie where a pen dashed in the shared pattern puts its dots, as the page's canvas
// draws them: no pixel that one of the two paints dark is left white by the other.
TEST(SmoothGridTest, DotsFollowTheDashPattern) {
  for (const FormulaRecord& record :
       {FormulaRecord{0, 0, 2, 2, 1, 3}, FormulaRecord{-3, 4, -1, -6, -5, kNoUpperBound},
        FormulaRecord{5, -9, 6, -8, kNoLowerBound, 6}}) {
    const CurveShape shape = BuildWholeCurveShape(record);
    GridPicture picture;
    picture.curves.push_back({shape, Rgb{0, 0, 0}, true});
    const QImage dots = Paint(picture);
    const QImage dashes = PaintWith([&shape](QPainter& painter) {
      painter.setRenderHint(QPainter::Antialiasing);
      QPen pen(Qt::black, kSmoothCurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      pen.setDashPattern({kSmoothDotDash, kSmoothDotGap});
      painter.setPen(pen);
      for (const CurvePiece& piece : shape.pieces) painter.drawPath(PathOf(piece));
    });
    int dark = 0;
    int astray = 0;
    for (int y = 0; y < dots.height(); ++y) {
      for (int x = 0; x < dots.width(); ++x) {
        const int ours = qGray(dots.pixel(x, y));
        const int theirs = qGray(dashes.pixel(x, y));
        dark += ours < 128 ? 1 : 0;
        astray += (ours < 128 && theirs == 255) || (theirs < 128 && ours == 255) ? 1 : 0;
      }
    }
    EXPECT_GT(dark, 100) << record.VertexX;
    EXPECT_EQ(astray, 0) << record.VertexX;
  }
}

// On a device of two pixels a logical pixel the same picture lands on the same device pixels.
TEST(SmoothGridTest, DotsLandAlikeAtAnyDeviceRatio) {
  GridPicture picture;
  for (int i = 0; i < 6; ++i) {
    const FormulaRecord record{static_cast<float>(i - 3), 1, static_cast<float>(i - 1), 3, -4, 4};
    picture.curves.push_back({BuildWholeCurveShape(record), Rgb{0, 0, 128}, true});
  }
  const auto paint = [&picture](QPainter& painter) { PaintGridPicture(painter, picture); };
  EXPECT_EQ(PaintWith(paint, 2.0), PaintWith(paint, 1.0));
}

TEST(SmoothGridTest, TheVertexMarkerIsARing) {
  GridPicture picture;
  picture.vertexMarkers.push_back(PlotPoint{GridToPixelX(2), GridToPixelY(3)});
  const QImage image = Paint(picture);
  EXPECT_FALSE(Painted(image, Device(GridToPixelX(2), GridToPixelY(3)))) << "hollow";
  EXPECT_TRUE(Painted(image, Device(GridToPixelX(2) + kSmoothVertexRadius, GridToPixelY(3))));
}

}  // namespace
}  // namespace kaznel
