#include "render/raster_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kaznel {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

// Paints every text as a block of `points` x `points` device pixels at its corner and records
// what it was asked to paint.
class BlockTextPainter final : public TextPainter {
 public:
  struct Call {
    long long x;
    long long y;
    float points;
    double scale;
    Argb colour;
    std::string text;
    friend bool operator==(const Call&, const Call&) = default;
  };

  explicit BlockTextPainter(std::vector<Call>& calls) : calls_(calls) {}

  float LineSpacing(float points) override { return points + 2.0f; }
  void Paint(const PixelImage& image, long long x, long long y, float points, double scale,
             Argb colour, const std::string& text) override {
    calls_.push_back({x, y, points, scale, colour, text});
    const auto size = static_cast<long long>(points);
    for (long long py = y; py < y + size && py < image.height; ++py) {
      for (long long px = x; px < x + size && px < image.width; ++px) {
        image.pixels[py * image.stride + px] = colour;
      }
    }
  }

 private:
  std::vector<Call>& calls_;
};

class RasterSurfaceTest : public ::testing::Test {
 protected:
  RasterSurfaceTest()
      : surface_({40, 30, kWhite, kRed, "Any", 4.0f, false},
                 std::make_unique<BlockTextPainter>(calls_)) {}

  std::vector<BlockTextPainter::Call> calls_;
  RasterSurface surface_;
};

TEST_F(RasterSurfaceTest, TextGoesToThePainterLineByLineAtTheCurrentPosition) {
  surface_.MoveTo(5, 6);
  surface_.SetFontSize(3.0f);
  surface_.PrintText("ab\r\ncd");
  surface_.SetForeColor(Rgb{0, 0, 255});
  surface_.PrintText("e");
  using Call = BlockTextPainter::Call;
  EXPECT_EQ(calls_, (std::vector<Call>{{5, 6, 3.0f, 1.0, 0xFFFF0000u, "ab"},
                                       {0, 11, 3.0f, 1.0, 0xFFFF0000u, "cd"},
                                       {0, 16, 3.0f, 1.0, 0xFF0000FFu, "e"}}));
  EXPECT_EQ(surface_.CurrentY(), 21.0f);
}

// Text is part of the picture: an XOR line over it inverts the glyph's pixels like any other.
TEST_F(RasterSurfaceTest, XorOverTextInvertsTheTextsPixels) {
  surface_.MoveTo(10, 10);
  surface_.PrintText("x");
  ASSERT_EQ(surface_.PixelAt(11, 11), kRed);
  surface_.SetRasterMode(RasterMode::XorPen);
  surface_.DrawLine(0, 11, 30, 11, kWhite);
  EXPECT_EQ(surface_.PixelAt(11, 11), (Rgb{0, 255, 255}));
  EXPECT_EQ(surface_.PixelAt(20, 11), (Rgb{0, 0, 0}));
}

TEST_F(RasterSurfaceTest, ScaleChangePaintsTheTextAgainAtDevicePixels) {
  surface_.MoveTo(3, 2);
  surface_.PrintText("t");
  surface_.SetScale(2.0);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[1], (BlockTextPainter::Call{6, 4, 4.0f, 2.0, 0xFFFF0000u, "t"}));
  EXPECT_EQ(surface_.DeviceWidth(), 80);
  EXPECT_EQ(surface_.DeviceHeight(), 60);
  surface_.Clear();
  surface_.SetScale(1.0);
  EXPECT_EQ(calls_.size(), 2u);
  EXPECT_EQ(surface_.PixelAt(4, 3), kWhite);
}

// The lines of a wide polyline meet at sharp angles, where their runs overlap. NOT-XOR red on
// white gives red, so the polyline must look exactly as with the copy pen (no pixel flipped
// twice, no holes), and drawing it again restores the white.
TEST_F(RasterSurfaceTest, WideNotXorPolylineFlipsEachPixelOnce) {
  auto pixels = [](const RasterSurface& surface) {
    return std::vector<Argb>(surface.Pixels(), surface.Pixels() + 40 * 30);
  };
  auto polyline = [](RasterSurface& surface, RasterMode mode) {
    surface.SetRasterMode(mode);
    surface.SetPenWidth(3);
    surface.MoveTo(2, 2);
    surface.DrawLineTo(20, 8, kRed);
    surface.DrawLineTo(5, 25, kRed);
    surface.DrawLineTo(35, 20, kRed);
    surface.DrawLineTo(30, 2, kRed);
  };
  const std::vector<Argb> blank = pixels(surface_);
  std::vector<BlockTextPainter::Call> unused;
  RasterSurface copied({40, 30, kWhite, kRed, "Any", 4.0f, false},
                       std::make_unique<BlockTextPainter>(unused));
  polyline(copied, RasterMode::CopyPen);
  polyline(surface_, RasterMode::NotXorPen);
  EXPECT_EQ(pixels(surface_), pixels(copied));
  polyline(surface_, RasterMode::NotXorPen);
  EXPECT_EQ(pixels(surface_), blank);
}

// A paused surface draws nothing; resumed, it shows exactly what a surface that was never
// paused shows, at the scale set meanwhile, XOR pens, text and a Clear in between included.
TEST_F(RasterSurfaceTest, PausedDrawingsReachThePixelsOnResume) {
  auto pixels = [](const RasterSurface& surface) {
    return std::vector<Argb>(surface.Pixels(),
                             surface.Pixels() + static_cast<std::ptrdiff_t>(surface.DeviceWidth()) *
                                                    surface.DeviceHeight());
  };
  auto draw = [](RasterSurface& surface) {
    surface.DrawLine(1, 1, 30, 20, kRed);
    surface.Clear();
    surface.SetRasterMode(RasterMode::XorPen);
    surface.DrawCircle(20, 15, 6, kRed);
    surface.SetRasterMode(RasterMode::NotXorPen);
    surface.MoveTo(3, 4);
    surface.DrawLineTo(35, 25, kRed);
    surface.MoveTo(5, 5);
    surface.PrintText("O");
  };
  std::vector<BlockTextPainter::Call> unused;
  RasterSurface direct({40, 30, kWhite, kRed, "Any", 4.0f, false},
                       std::make_unique<BlockTextPainter>(unused));
  direct.SetScale(2.5);
  draw(direct);

  const std::vector<Argb> blank = pixels(surface_);
  surface_.SetPixelsPaused(true);
  draw(surface_);
  EXPECT_EQ(pixels(surface_), blank) << "nothing drawn while paused";
  surface_.SetScale(2.5);
  EXPECT_EQ(surface_.DeviceWidth(), direct.DeviceWidth()) << "sized for the scale while paused";
  EXPECT_EQ(pixels(surface_).size(), pixels(direct).size());
  surface_.SetPixelsPaused(false);
  EXPECT_EQ(pixels(surface_), pixels(direct));
}

// A scale where the pixels are not shown draws nothing; the way back draws the log once, with
// what was drawn meanwhile, XOR pens included.
TEST_F(RasterSurfaceTest, ScaleShownDrawsTheLogOnlyWhereThePixelsShow) {
  auto draw = [](RasterSurface& surface, bool again) {
    surface.SetRasterMode(RasterMode::XorPen);
    surface.DrawCircle(20, 15, 6, kRed);
    if (again) surface.DrawCircle(20, 15, 6, kRed);
    surface.MoveTo(5, 5);
    surface.PrintText("O");
  };
  std::vector<BlockTextPainter::Call> unused;
  RasterSurface direct({40, 30, kWhite, kRed, "Any", 4.0f, false},
                       std::make_unique<BlockTextPainter>(unused));
  draw(direct, true);

  draw(surface_, false);
  calls_.clear();
  surface_.SetScaleShown(2.5, false);
  EXPECT_TRUE(surface_.PixelsPaused());
  EXPECT_EQ(surface_.DeviceWidth(), 100);
  // The circle drawn again in XOR takes itself away, while nothing is drawn on the pixels.
  surface_.SetRasterMode(RasterMode::XorPen);
  surface_.DrawCircle(20, 15, 6, kRed);
  EXPECT_TRUE(calls_.empty()) << "no text painted while not shown";
  surface_.SetScaleShown(1.0, true);
  EXPECT_FALSE(surface_.PixelsPaused());
  EXPECT_EQ(calls_.size(), 1u) << "the log drawn once";
  EXPECT_TRUE(std::equal(surface_.Pixels(), surface_.Pixels() + 40 * 30, direct.Pixels()));
}

}  // namespace
}  // namespace kaznel
