// The grid surface at the zooms of the window (and a high-density screen's ratio on top): the
// same samples in device pixels, lines as wide as a design pixel, exact XOR, and a zoom change
// that draws the picture again rather than enlarging it.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/palette.h"
#include "render/plotter.h"
#include "render_qt/image_surface.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

using testing::FakeMessageService;

struct ScaleRow {
  std::string name;
  double scale;
};

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

std::string RowName(const ::testing::TestParamInfo<ScaleRow>& info) { return info.param.name; }

const std::vector<ScaleRow> kScales = {
    {"Zoom100", 1.0},
    {"Zoom150", 1.5},
    {"Zoom200", 2.0},
    {"Zoom300", 3.0},
    // 200 % on a screen with a device-pixel ratio of 2 (QT_SCALE_FACTOR=2).
    {"Zoom200Ratio2", 4.0},
};

const FormulaRecord kSquare{0, 0, 1, 1, kNoLowerBound, kNoUpperBound};  // y = x^2

class ZoomedSurfaceTest : public ::testing::TestWithParam<ScaleRow> {
 protected:
  ZoomedSurfaceTest() { surface_.SetScale(GetParam().scale); }
  QImage Picture() const { return surface_.Image().copy(); }

  ImageSurface surface_{GridSurfaceSettings()};
  Plotter plotter_{surface_};
};

TEST_P(ZoomedSurfaceTest, ImageHoldsTheDesignPixelsAtTheDeviceScale) {
  const double scale = GetParam().scale;
  EXPECT_EQ(surface_.Width(), 321);
  EXPECT_EQ(surface_.Image().width(), static_cast<int>(std::lround(321 * scale)));
  EXPECT_EQ(surface_.Dot(), static_cast<int>(std::lround(scale)));
}

// Every sample of y = x^2 on the surface shows the curve's colour at the first device pixel of
// its block (no pixel of the NOT-XOR curve was flipped twice), and the line is nowhere wider
// than the scale rounded up: through each curve pixel, the run of curve pixels across the line
// (horizontal, vertical or diagonal, whichever is shortest) is at most that long.
TEST_P(ZoomedSurfaceTest, SquareCurvePassesThroughItsSamplesAndStaysThin) {
  surface_.Clear();
  FormulaRecord record = kSquare;
  plotter_.DrawParabola(record, 4);
  const QRgb colour = qRgb(ColorForIndex(4).r, ColorForIndex(4).g, ColorForIndex(4).b);
  const QImage& image = surface_.Image();
  int checked = 0;
  const float start = -static_cast<float>(std::sqrt(10.0)) - 3.0f;
  for (float x = start; x <= 6.2f; x += 0.1f) {
    const long long px = surface_.DevicePixel(static_cast<float>(GridToPixelX(x)));
    const long long py = surface_.DevicePixel(static_cast<float>(GridToPixelY(x * x)));
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
    ASSERT_EQ(image.pixel(static_cast<int>(px), static_cast<int>(py)), colour) << "x = " << x;
    ++checked;
  }
  EXPECT_GT(checked, 40);

  const int limit = static_cast<int>(std::ceil(GetParam().scale));
  auto on = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           image.pixel(x, y) == colour;
  };
  // Length of the run of curve pixels through (x, y) in direction (dx, dy).
  auto run = [&](int x, int y, int dx, int dy) {
    int length = 1;
    for (int i = 1; on(x - i * dx, y - i * dy); ++i) ++length;
    for (int i = 1; on(x + i * dx, y + i * dy); ++i) ++length;
    return length;
  };
  int curvePixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!on(x, y)) continue;
      ++curvePixels;
      const int thinnest =
          std::min({run(x, y, 1, 0), run(x, y, 0, 1), run(x, y, 1, 1), run(x, y, 1, -1)});
      ASSERT_LE(thinnest, limit) << x << ", " << y;
    }
  }
  EXPECT_GT(curvePixels, 300 * GetParam().scale);
}

// The NOT-XOR curve and the XOR vertex marker undo themselves at every scale, also across
// another curve, a dotted parabola and end markers drawn in between.
TEST_P(ZoomedSurfaceTest, SecondDrawingRestoresEveryPixel) {
  plotter_.DrawGrid();
  FormulaRecord bounded{2, -3, 4, 1, -1, 5};
  plotter_.DrawParabola(bounded, 2);
  plotter_.DrawDottedParabola(bounded, 2);
  const QImage before = Picture();

  FormulaRecord first = kSquare;
  FormulaRecord steep{-2, 5, -1, -15, kNoLowerBound, kNoUpperBound};
  plotter_.DrawParabola(first, 1);
  EXPECT_GT(DifferingPixels(surface_.Image(), before), 0);
  plotter_.DrawParabola(steep, 7);
  plotter_.ToggleVertexMarker(-3, 2);
  plotter_.ToggleVertexMarker(-3, 2);
  plotter_.DrawParabola(steep, 7);
  plotter_.DrawParabola(first, 1);
  EXPECT_EQ(DifferingPixels(surface_.Image(), before), 0);
}

// A zoom change draws the picture again at the new resolution: it equals the same drawings made
// at that scale from the start, going back restores the first picture exactly, and a curve
// drawn before the change is hidden by drawing it again after it.
TEST_P(ZoomedSurfaceTest, ZoomChangeDrawsTheSamePictureAgain) {
  ImageSurface atOne{GridSurfaceSettings()};
  Plotter one{atOne};
  FormulaRecord curve{1, 2, 3, -2, kNoLowerBound, kNoUpperBound};
  FormulaRecord domain{0, 0, 2, 1, -4, 6};
  auto drawAll = [&](Plotter& plotter) {
    plotter.DrawGrid();
    FormulaRecord a = curve;
    FormulaRecord b = domain;
    plotter.DrawParabola(a, 3);
    plotter.DrawParabola(b, 5);
    plotter.DrawDottedParabola(b, 5);
    plotter.ToggleVertexMarker(-6, 4);
  };
  drawAll(one);
  drawAll(plotter_);
  const QImage direct = Picture();
  const QImage first = atOne.Image().copy();

  atOne.SetScale(GetParam().scale);
  EXPECT_EQ(DifferingPixels(atOne.Image(), direct), 0);
  atOne.SetScale(1.0);
  EXPECT_EQ(DifferingPixels(atOne.Image(), first), 0);

  atOne.SetScale(GetParam().scale);
  FormulaRecord hide = curve;
  one.DrawParabola(hide, 3);
  one.ToggleVertexMarker(-6, 4);
  ImageSurface without{GridSurfaceSettings()};
  without.SetScale(GetParam().scale);
  Plotter withoutPlotter{without};
  withoutPlotter.DrawGrid();
  FormulaRecord b = domain;
  withoutPlotter.DrawParabola(b, 5);
  withoutPlotter.DrawDottedParabola(b, 5);
  EXPECT_EQ(DifferingPixels(atOne.Image(), without.Image()), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, ZoomedSurfaceTest, ::testing::ValuesIn(kScales), RowName);

// At whole-number zooms the grid lines (whole design pixels) and the legend's three-pixel bars
// cover exactly the blocks of the pixels they cover at 100 %.
TEST(ZoomedSurfaceLines, WholeNumberZoomCoversTheBlocksOfTheDesignPixels) {
  for (const int zoom : {2, 3}) {
    ImageSurface small{GridSurfaceSettings()};
    ImageSurface large{GridSurfaceSettings()};
    large.SetScale(zoom);
    for (ImageSurface* surface : {&small, &large}) {
      for (int i = 0; i <= 20; ++i) {
        const auto at = static_cast<float>(16 * i);
        surface->DrawLine(at, 0, at, 320, PaletteColor(i % 16));
        surface->DrawLine(0, at, 320, at, PaletteColor((i + 3) % 16));
      }
      surface->SetPenWidth(3);
      surface->DrawLine(5, 40, 30, 40, PaletteColor(2));
      surface->PlotPoint(100, 99, PaletteColor(4));
    }
    const QImage enlarged = small.Image().scaled(small.Image().size() * zoom);
    EXPECT_EQ(DifferingPixels(large.Image(), enlarged), 0) << zoom;
  }
}

}  // namespace
}  // namespace kaznel
