#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula_record.h"
#include "core/geometry.h"
#include "render/plot_geometry.h"
#include "render/plotter.h"
#include "render_qt/image_surface.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

using testing::FakeMessageService;

constexpr float kNone = -99.0f;
constexpr float kNoneHigh = 99.0f;
// The grid's lines run from pixel 0 to pixel 320 both ways.
constexpr int kGridEdge = 320;

struct Pixel {
  int x;
  int y;
};

// One pixel touches another when it is one of its eight neighbours (or the same pixel).
bool Touches(const Pixel& a, const Pixel& b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

std::vector<Pixel> PixelsWhere(const QImage& image, auto predicate) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (predicate(x, y)) pixels.push_back({x, y});
    }
  }
  return pixels;
}

struct DomainCase {
  const char* name;
  FormulaRecord record;
};

class CurveEndTest : public ::testing::TestWithParam<DomainCase> {
 protected:
  ImageSurface surface_{GridSurfaceSettings()};
  Plotter plotter_{surface_};
};

// Drawn on a white surface, the curve's pixels are the coloured ones that no end marker
// covers. Each end of the curve must touch its marker, or leave the grid where the domain
// goes on past its edge.
TEST_P(CurveEndTest, CurveRunsToBothEndsOfItsDomain) {
  const FormulaRecord given = GetParam().record;
  FormulaRecord record = given;
  surface_.Clear();
  const float a = plotter_.DrawParabola(record, 3);
  ASSERT_NE(a, 0.0f);
  const QImage drawn = surface_.Image().copy();

  const QRgb white = qRgb(255, 255, 255);
  struct End {
    float bound;
    bool open;
    bool upper;
  };
  const End ends[] = {{record.DomainLow, !HasLowerBound(record), false},
                      {record.DomainHigh, !HasUpperBound(record), true}};
  std::vector<std::vector<Pixel>> markers;
  QImage markersOnly(drawn.size(), drawn.format());
  markersOnly.fill(white);
  for (const End& end : ends) {
    if (end.open || std::fabs(end.bound) > 10.0f) continue;
    surface_.Clear();
    plotter_.DrawEndMarker(a, end.bound, record, 3);
    const QImage marker = surface_.Image();
    markers.push_back(
        PixelsWhere(marker, [&](int x, int y) { return marker.pixel(x, y) != white; }));
    ASSERT_FALSE(markers.back().empty()) << "rows keep their markers on the surface";
    for (const Pixel& p : markers.back()) markersOnly.setPixel(p.x, p.y, marker.pixel(p.x, p.y));
  }
  const std::vector<Pixel> curve = PixelsWhere(drawn, [&](int x, int y) {
    return drawn.pixel(x, y) != white && markersOnly.pixel(x, y) == white;
  });
  ASSERT_FALSE(curve.empty());

  for (const std::vector<Pixel>& marker : markers) {
    bool touched = false;
    for (const Pixel& c : curve) {
      for (const Pixel& m : marker) touched = touched || Touches(c, m);
    }
    EXPECT_TRUE(touched) << "a marker stands apart from the curve";
  }
  // Ends without a marker on the grid: the outermost curve pixel on that side lies on the
  // grid's edge, where the curve leaves it.
  for (const End& end : ends) {
    if (!end.open && std::fabs(end.bound) <= 10.0f) continue;
    int column = curve.front().x;
    for (const Pixel& c : curve) column = end.upper ? std::max(column, c.x) : std::min(column, c.x);
    bool onEdge = column <= 0 || column >= kGridEdge;
    for (const Pixel& c : curve) {
      onEdge = onEdge || (c.x == column && (c.y <= 0 || c.y >= kGridEdge));
    }
    EXPECT_TRUE(onEdge) << (end.upper ? "upper" : "lower") << " end stops inside the grid at x "
                        << column;
  }
}

// NOT-XOR undoes itself: a record drawn twice over the grid leaves the grid and its end
// markers, which the copy pen draws, and nothing else.
TEST_P(CurveEndTest, DrawnTwiceLeavesOnlyTheMarkers) {
  FormulaRecord record = GetParam().record;
  plotter_.DrawGrid();
  const QImage grid = surface_.Image().copy();
  const float a = plotter_.DrawParabola(record, 3);
  plotter_.DrawParabola(record, 3);
  const QImage twice = surface_.Image().copy();

  ImageSurface expected{GridSurfaceSettings()};
  Plotter expectedPlotter{expected};
  expectedPlotter.DrawGrid();
  ASSERT_EQ(expected.Image(), grid);
  if (HasLowerBound(record)) expectedPlotter.DrawEndMarker(a, record.DomainLow, record, 3);
  if (HasUpperBound(record)) expectedPlotter.DrawEndMarker(a, record.DomainHigh, record, 3);
  EXPECT_EQ(twice, expected.Image());
}

INSTANTIATE_TEST_SUITE_P(
    Domains, CurveEndTest,
    ::testing::Values(
        // Through (1, 2): the sum of the steps passes 2, and the curve once ended 13 pixels
        // below the marker at (2, 8).
        DomainCase{"OneToTwo", FormulaRecord{0, 0, 1, 2, 1, 2}},
        DomainCase{"ZeroToTen", FormulaRecord{0, 0, 10, 1, 0, 10}},
        DomainCase{"MinusTenToTen", FormulaRecord{0, 0, 10, 1, -10, 10}},
        DomainCase{"OneToFive", FormulaRecord{0, 0, 5, 2, 1, 5}},
        // x >= -10 from a vertex in the bottom-left corner: r + 3 from the vertex is x = 3,
        // y = 6.9, inside the grid.
        DomainCase{"HalfLineToTheGridsEdge", FormulaRecord{-10, -10, 0, 0, -10, kNoneHigh}},
        DomainCase{"HalfLineDownwards", FormulaRecord{2, 3, 3, 1, kNone, 4}},
        DomainCase{"WholeFromACornerVertex", FormulaRecord{-10, -10, 0, 0, kNone, kNoneHigh}},
        DomainCase{"BothEndsOffTheGrid", FormulaRecord{0, 0, 10, 1, -12, 12}},
        DomainCase{"ReversedBounds", FormulaRecord{1, -4, 3, 2, 3.2f, -0.5f}}),
    [](const ::testing::TestParamInfo<DomainCase>& info) { return info.param.name; });

// A curve's segments that lie wholly beside the grid are not drawn; the picture is still the
// whole walk's, every sample of its span joined, pixel for pixel, at scale 1 and zoomed (where
// lines are several pixels wide and a polyline keeps track of what it painted).
struct WalkCase {
  const char* name;
  FormulaRecord record;
  double scale;
};

class BesideGridTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(BesideGridTest, PictureIsTheWholeWalks) {
  FormulaRecord record = GetParam().record;
  ImageSurface drawn(GridSurfaceSettings());
  drawn.SetScale(GetParam().scale);
  Plotter plotter(drawn);
  plotter.DrawGrid();
  plotter.DrawParabola(record, 3);

  ImageSurface walked(GridSurfaceSettings());
  walked.SetScale(GetParam().scale);
  Plotter(walked).DrawGrid();
  const CurveSpan span = SamplingRange(record);
  const Rgb colour = ColorForIndex(3);
  const auto pixelX = [](float x) { return static_cast<float>(GridToPixelX(x)); };
  const auto pixelY = [&](float x) {
    return static_cast<float>(GridToPixelY(CurveY(span.a, x, record)));
  };
  walked.PlotPoint(pixelX(span.start), pixelY(span.start), colour);
  walked.SetRasterMode(RasterMode::NotXorPen);
  // The drawing model's step, 0.1 grid units, added sample by sample.
  for (float x = span.start; x <= span.end; x += 0.1f)
    walked.DrawLineTo(pixelX(x), pixelY(x), colour);

  EXPECT_TRUE(drawn.Image() == walked.Image());
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BesideGridTest,
    ::testing::Values(
        // a = 1/400 from (10, -10) through (-10, -9): sampled from x = -56 to 76.
        WalkCase{"FlattestClick", {10, -10, -10, -9, kNone, kNoneHigh}, 1.0},
        WalkCase{"FlattestClickZoomed", {10, -10, -10, -9, kNone, kNoneHigh}, 2.5},
        WalkCase{"LeavesThroughBothSides", {0, 0, 4, 1, -30, 35}, 1.0},
        WalkCase{"LeavesThroughBothSidesZoomed", {0, 0, 4, 1, -30, 35}, 2.0},
        WalkCase{"OpensDownwardsFlat", {2, 9, 22, 8, kNone, kNoneHigh}, 1.5}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kaznel
