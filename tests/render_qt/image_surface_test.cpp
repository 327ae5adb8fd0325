/*
 * Exercises ImageSurface, a QImage-backed surface, both directly and through a Plotter that draws
 * the grid, parabolas and markers on it. Most tests rest on the raster modes: with an XOR or
 * NOT-XOR pen, a second identical drawing restores the pixels. That only holds if lines leave out
 * their end pixel and if joined or wide strokes flip no pixel twice. Other tests cover clipping of
 * far, infinite and NaN positions, text on the strip surface, copy-on-write of the image handed
 * out, and the batching of the change callback.
 */
#include "render_qt/image_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "core/geometry.h"
#include "core/palette.h"
#include "render/plotter.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

using testing::FakeMessageService;

constexpr Rgb kWhite{255, 255, 255};

// Turns each channel c into 255 − c, which is what an XOR pen of white does to c.
Rgb Invert(Rgb c) {
  return Rgb{static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
             static_cast<std::uint8_t>(255 - c.b)};
}

// Per-channel XOR: the expected result of an XOR pen of colour b over a pixel of colour a.
Rgb Xor(Rgb a, Rgb b) {
  return Rgb{static_cast<std::uint8_t>(a.r ^ b.r), static_cast<std::uint8_t>(a.g ^ b.g),
             static_cast<std::uint8_t>(a.b ^ b.b)};
}

// Reads b at a's size, so both images must have the same dimensions.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

class GridSurfaceTest : public ::testing::Test {
 protected:
  ImageSurface surface_{GridSurfaceSettings()};
  // plotter_ holds a reference to surface_, so surface_ must stay declared first in order to be
  // constructed before it.
  Plotter plotter_{surface_};
};

struct GridPixel {
  int x;
  int y;
  Rgb colour;
};

TEST_F(GridSurfaceTest, GridLineColours) {
  plotter_.DrawGrid();
  const Rgb axis = PaletteColor(12);
  const Rgb five = PaletteColor(1);
  const Rgb other = PaletteColor(7);
  // One grid unit is 16 pixels with the axes at 160, so lines fall every 16 pixels and the ±5-unit
  // lines fall at 80 and 240; points such as (8, 8), which lie between lines, stay white.
  const std::vector<GridPixel> pixels = {
      {160, 40, axis},
      {8, 160, axis},
      {80, 8, five},
      {240, 300, five},
      {8, 80, five},
      {300, 240, five},
      {16, 8, other},
      {8, 16, other},
      {0, 100, other},
      {100, 0, other},
      {304, 40, other},
      {8, 8, kWhite},
      {170, 200, kWhite},
      // Horizontal lines are drawn last and cover the vertical ones where they cross.
      {48, 160, axis},
      {160, 96, other},
      {80, 48, other},
      {240, 80, five},
      // A line leaves out its end pixel.
      {320, 320, kWhite},
      {320, 0, other},
      {0, 320, other}};
  for (const GridPixel& p : pixels) {
    EXPECT_EQ(surface_.PixelAt(p.x, p.y), p.colour) << p.x << ", " << p.y;
  }
  EXPECT_EQ(surface_.GetRasterMode(), RasterMode::CopyPen);
}

TEST_F(GridSurfaceTest, CurveHasNoHolesWhereSegmentsMeet) {
  surface_.Clear();
  FormulaRecord record{0, 0, 2, 1, kNoLowerBound, kNoUpperBound};
  surface_.SetRasterMode(RasterMode::NotXorPen);
  // Under NOT-XOR, a pixel flipped twice where two segments meet would turn back to white, and the
  // sampling below would catch it.
  plotter_.DrawParabola(record, 4);
  // Every sample point on the surface shows the curve's colour: no pixel was flipped twice.
  const float r = std::sqrt(40.0f);
  int checked = 0;
  for (float x = -r - 3.0f + 0.1f; x <= r + 3.0f; x += 0.1f) {
    const long px = std::lround(GridToPixelX(x));
    const long py = std::lround(GridToPixelY(0.25f * x * x));
    if (px < 0 || py < 0 || px > 320 || py > 320) continue;
    EXPECT_EQ(surface_.PixelAt(static_cast<int>(px), static_cast<int>(py)), ColorForIndex(4)) << x;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST_F(GridSurfaceTest, SecondDrawingRestoresTheCurvesPixelsAcrossAnotherCurve) {
  plotter_.DrawGrid();
  FormulaRecord first{0, 0, 1, 1, kNoLowerBound, kNoUpperBound};
  FormulaRecord second{2, 3, 4, 1, kNoLowerBound, kNoUpperBound};
  ImageSurface reference{GridSurfaceSettings()};
  Plotter referencePlotter{reference};
  referencePlotter.DrawGrid();
  const QImage grid = surface_.Image().copy();

  plotter_.DrawParabola(first, 1);
  EXPECT_GT(DifferingPixels(surface_.Image(), grid), 100);
  plotter_.DrawParabola(second, 2);
  referencePlotter.DrawParabola(second, 2);
  // Drawing `first` again removes it, even where it crossed `second`, so the result must equal a
  // surface that only ever had the grid and `second`.
  plotter_.DrawParabola(first, 1);
  EXPECT_EQ(surface_.Image(), reference.Image());
}

TEST_F(GridSurfaceTest, EndMarkersStayWhenTheCurveIsDrawnAgain) {
  plotter_.DrawGrid();
  const QImage grid = surface_.Image().copy();
  FormulaRecord record{0, 0, 2, 1, 1, 5};  // a = 1/4, markers at (176, 156) and (240, 60)
  plotter_.DrawParabola(record, 4);
  plotter_.DrawParabola(record, 4);
  const Rgb colour = ColorForIndex(4);
  const std::vector<std::pair<int, int>> centres = {{176, 156}, {240, 60}};
  for (int y = 0; y < surface_.Height(); ++y) {
    for (int x = 0; x < surface_.Width(); ++x) {
      bool inMarker = false;
      for (const auto& [cx, cy] : centres) {
        // 6.25 is 2.5², so a pixel within 2.5 of a centre counts as part of a marker; every other
        // pixel must be back to the grid after the second drawing.
        inMarker = inMarker || (x - cx) * (x - cx) + (y - cy) * (y - cy) < 6.25;
      }
      if (inMarker) {
        EXPECT_EQ(surface_.PixelAt(x, y), colour) << x << ", " << y;
      } else {
        ASSERT_EQ(surface_.Image().pixel(x, y), grid.pixel(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(surface_.GetFillStyle(), FillStyle::Solid);
}

TEST_F(GridSurfaceTest, VertexMarkerTogglesBeforeAndAfterAnEndMarker) {
  plotter_.DrawGrid();
  FormulaRecord unbounded{0, 0, 1, 1, kNoLowerBound, kNoUpperBound};
  plotter_.DrawParabola(unbounded, 1);
  // The marker at (-3, 2) is centred on (160 − 48, 160 − 32) = (112, 128); (113, 127) is one pixel
  // inside it.
  const Rgb background = surface_.PixelAt(113, 127);  // inside the marker at (-3, 2)

  QImage before = surface_.Image().copy();
  plotter_.ToggleVertexMarker(-3, 2);
  EXPECT_GT(DifferingPixels(surface_.Image(), before), 20);
  EXPECT_EQ(surface_.PixelAt(113, 127), background);  // outline only
  // (116, 128) lies both on the outline and on the grid line at y 128, so the expected colour is
  // the outline's PaletteColor(6) XOR-ed over that line's PaletteColor(7).
  EXPECT_EQ(surface_.PixelAt(116, 128), Xor(PaletteColor(6), PaletteColor(7)));
  plotter_.ToggleVertexMarker(-3, 2);
  EXPECT_EQ(surface_.Image(), before);

  FormulaRecord bounded{0, 0, 1, 1, -1, 1};
  plotter_.DrawParabola(bounded, 12);
  before = surface_.Image().copy();
  plotter_.ToggleVertexMarker(-3, 2);
  // Now filled, in XOR, with the colour of the latest end marker.
  EXPECT_EQ(surface_.PixelAt(113, 127), Xor(ColorForIndex(12), background));
  plotter_.ToggleVertexMarker(-3, 2);
  EXPECT_EQ(surface_.Image(), before);
  EXPECT_EQ(surface_.GetRasterMode(), RasterMode::CopyPen);
  EXPECT_EQ(surface_.PenWidth(), 1);
}

TEST_F(GridSurfaceTest, EndMarkerCentreHasTheFormulaColour) {
  plotter_.DrawGrid();
  FormulaRecord record{0, 0, 1, 1, -2, 1};
  plotter_.DrawParabola(record, 17);  // 17 mod 15 = 2: green
  // The curve y = x² meets its bounds −2 and 1 at (160 − 32, 160 − 64) = (128, 96) and at (176,
  // 144).
  EXPECT_EQ(surface_.PixelAt(128, 96), PaletteColor(2));
  EXPECT_EQ(surface_.PixelAt(176, 144), PaletteColor(2));
}

TEST(ImageSurfaceTest, RasterModesOnOnePixel) {
  ImageSurface surface{GridSurfaceSettings()};
  const Rgb pen{0x12, 0x80, 0xF0};
  surface.SetRasterMode(RasterMode::NotXorPen);
  surface.PlotPoint(5, 5, pen);
  EXPECT_EQ(surface.PixelAt(5, 5), pen);  // NOT-XOR on white shows the pen colour
  surface.SetRasterMode(RasterMode::XorPen);
  surface.PlotPoint(5, 5, Rgb{});
  EXPECT_EQ(surface.PixelAt(5, 5), pen);  // XOR with black changes nothing
  surface.PlotPoint(5, 5, kWhite);
  EXPECT_EQ(surface.PixelAt(5, 5), Invert(pen));
  surface.SetRasterMode(RasterMode::CopyPen);
  surface.PlotPoint(5.49f, 4.5f, pen);
  EXPECT_EQ(surface.PixelAt(5, 5), pen);  // rounding to the nearest pixel, halves upwards
  // Positions outside the surface, infinite or NaN paint nothing and do not fail.
  const QImage before = surface.Image().copy();
  surface.PlotPoint(-1, 3, pen);
  surface.PlotPoint(3, 321, pen);
  surface.PlotPoint(std::nanf(""), 3, pen);
  // Far, infinite and NaN endpoints must be clipped or rejected before any pixel index is formed,
  // and the image must come out unchanged.
  surface.DrawLine(-1e30f, 5, 1e30f, -1e30f, pen);
  surface.DrawLine(std::nanf(""), 0, 3, 3, pen);
  surface.DrawCircle(1e20f, 1e20f, 2, pen);
  EXPECT_EQ(surface.Image(), before);
}

TEST(ImageSurfaceTest, LinesLeaveOutTheirEndPixel) {
  ImageSurface surface{GridSurfaceSettings()};
  const Rgb pen{0, 0, 128};
  surface.DrawLine(10, 10, 20, 14, pen);
  EXPECT_EQ(surface.PixelAt(10, 10), pen);
  EXPECT_EQ(surface.PixelAt(20, 14), kWhite);
  // Because DrawLine left (20, 14) unpainted, the next segment from there paints it exactly once,
  // so XOR polylines never flip a joint twice.
  surface.DrawLineTo(20, 30, pen);  // from (20, 14): now the shared point is painted once
  EXPECT_EQ(surface.PixelAt(20, 14), pen);
  EXPECT_EQ(surface.PixelAt(20, 30), kWhite);
  surface.DrawLine(50, 50, 50, 50, pen);
  EXPECT_EQ(surface.PixelAt(50, 50), kWhite);
  // A line from far outside paints the same pixels on the surface as anywhere else.
  int painted = 0;
  surface.Clear();
  // Endpoints ten million pixels away must be clipped to the surface without losing any of the
  // line's pixels inside it.
  surface.DrawLine(100, -1e7f, 100, 1e7f, pen);
  for (int y = 0; y < surface.Height(); ++y) painted += surface.PixelAt(100, y) == pen;
  EXPECT_EQ(painted, surface.Height());
}

// The colour legend draws its bars with a pen three pixels wide.
TEST(ImageSurfaceTest, WidePenPaintsLinesAsWideAsThePen) {
  ImageSurface surface{GridSurfaceSettings()};
  const Rgb pen{0, 128, 0};
  surface.SetPenWidth(3);
  // The pen is centred on the line: a line at y 6 paints rows 5 to 7, a line at x 40 paints
  // columns 39 to 41, and the neighbours just outside stay white.
  surface.DrawLine(0, 6, 25, 6, pen);
  surface.DrawLine(40, 10, 40, 30, pen);
  for (int x = 0; x < 25; ++x) {
    EXPECT_EQ(surface.PixelAt(x, 4), kWhite) << x;
    for (int y = 5; y <= 7; ++y) EXPECT_EQ(surface.PixelAt(x, y), pen) << x << ", " << y;
    EXPECT_EQ(surface.PixelAt(x, 8), kWhite) << x;
  }
  for (int y = 10; y < 30; ++y) {
    EXPECT_EQ(surface.PixelAt(38, y), kWhite) << y;
    for (int x = 39; x <= 41; ++x) EXPECT_EQ(surface.PixelAt(x, y), pen) << x << ", " << y;
    EXPECT_EQ(surface.PixelAt(42, y), kWhite) << y;
  }
  // A wide line along the edge is cut there.
  surface.DrawLine(0, 0, 30, 0, pen);
  EXPECT_EQ(surface.PixelAt(10, 0), pen);
  EXPECT_EQ(surface.PixelAt(10, 1), pen);
  // A slanted XOR line flips three pixels at each of its 57 steps, none of them twice.
  const QImage before = surface.Image().copy();
  surface.SetRasterMode(RasterMode::XorPen);
  surface.DrawLine(3, 50, 60, 71, pen);
  // From (3, 50) to (60, 71), x advances 60 − 3 = 57 pixels against 21 in y, with the end pixel
  // excluded, so 57 steps of three flipped pixels give 171 changes.
  EXPECT_EQ(DifferingPixels(surface.Image(), before), 3 * 57);
}

TEST(ImageSurfaceTest, PrintedTextPaintsOnlyGlyphsAndMovesDownALine) {
  ImageSurface strip{StripSurfaceSettings()};
  EXPECT_EQ(strip.Width(), 322);
  EXPECT_EQ(strip.Height(), 47);
  const Rgb blue{0, 0, 255};
  EXPECT_EQ(strip.PixelAt(0, 0), blue);
  strip.MoveTo(8, 4);
  strip.PrintText("1/2\r\nｙ");
  // After two lines starting at y 4, CurrentY is 4 + 2 × spacing, so spacing = CurrentY / 2 − 2;
  // the line break also returns CurrentX to 0.
  const float lineHeight = strip.CurrentY() / 2.0f - 2.0f;
  EXPECT_EQ(strip.CurrentX(), 0.0f);
  EXPECT_GT(lineHeight, 15.0f);
  EXPECT_LT(lineHeight, 30.0f);
  // Every pixel must be either the blue background or white glyph ink, with at least some ink
  // present.
  int white = 0;
  for (int y = 0; y < strip.Height(); ++y) {
    for (int x = 0; x < strip.Width(); ++x) {
      const Rgb p = strip.PixelAt(x, y);
      ASSERT_TRUE(p == blue || p == kWhite) << x << ", " << y;
      white += p == kWhite;
      // The second line starts at the left edge.
      if (p == kWhite && y > 4 + lineHeight) {
        EXPECT_LT(x, 8 + 20);
      }
    }
  }
  EXPECT_GT(white, 20);
  // Clear refills the background and puts the current position back at the top.
  strip.Clear();
  EXPECT_EQ(strip.CurrentY(), 0.0f);
  EXPECT_EQ(strip.PixelAt(10, 10), blue);
}

TEST(ImageSurfaceTest, AKeptCopyOfTheImageIsNotDrawnOn) {
  ImageSurface surface{GridSurfaceSettings()};
  // QImage shares its data implicitly, so the surface must detach before drawing for this copy to
  // keep its white pixels.
  const QImage kept = surface.Image();
  surface.PlotPoint(3, 3, Rgb{});
  surface.DrawLine(0, 10, 30, 10, Rgb{});
  surface.DrawCircle(20, 20, 2, Rgb{});
  EXPECT_EQ(kept.pixel(3, 3), qRgb(255, 255, 255));
  EXPECT_EQ(kept.pixel(5, 10), qRgb(255, 255, 255));
  EXPECT_EQ(kept.pixel(22, 20), qRgb(255, 255, 255));
  EXPECT_EQ(surface.PixelAt(3, 3), Rgb{});
}

TEST(ImageSurfaceTest, ChangeCallbackRunsOncePerAcknowledgedBatch) {
  ImageSurface surface{GridSurfaceSettings()};
  int calls = 0;
  // The callback fires on the first pixel change and not again until AcknowledgeChanges, however
  // many drawings follow.
  surface.SetChangeCallback([&calls] { ++calls; });
  surface.PlotPoint(1, 1, Rgb{});
  surface.DrawLine(0, 0, 5, 5, Rgb{});
  EXPECT_EQ(calls, 1);
  surface.AcknowledgeChanges();
  surface.MoveTo(4, 4);
  surface.SetRasterMode(RasterMode::XorPen);
  EXPECT_EQ(calls, 1);  // settings alone change no pixel
  surface.Clear();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kaznel
