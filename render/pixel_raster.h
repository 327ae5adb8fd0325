#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/drawing_surface.h"

namespace kaznel {

// A colour as a pixel holds it: 0xAARRGGBB in one 32-bit word, the layout of Qt's RGB32 images.
using Argb = std::uint32_t;

// Pixels that a raster draws into: `height` rows of `width` pixels, each row `stride` pixels
// after the one before. The memory belongs to whoever made the image.
struct PixelImage {
  Argb* pixels = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
};

// What one drawing paints with: the raster mode, the colour and the pen width in design pixels.
struct RasterPen {
  RasterMode mode = RasterMode::CopyPen;
  Argb colour = 0;
  int width = 1;
};

// Paints points, lines and circles into a PixelImage pixel by pixel, so that the XOR and
// NOT-XOR pens invert exactly. Positions are design pixels; the image holds `scale` device
// pixels for each of them (the window's zoom times the screen's device-pixel ratio).
//
// A design pixel is shown by a block of Dot() x Dot() device pixels, Dot() being the scale
// rounded to a whole number; a point paints that block and a line is that many device pixels
// wide (a pen of width n: n times the scale, rounded). Lines leave out their end pixel, so
// that a polyline never paints a shared point twice. At scale 1 a block is one pixel and
// every drawing covers exactly the pixels it covered before zooming existed.
class PixelRaster {
 public:
  // Draws into `image` from now on. Call again after the pixels moved; the raster keeps no
  // reference beyond the pixel pointer.
  void Attach(const PixelImage& image, double scale);

  double Scale() const { return scale_; }
  int Dot() const { return dot_; }
  // The first device pixel, along one axis, of a block of `size` device pixels centred on
  // design position p; nothing for NaN. Positions beyond +-2^24 are pulled back to that range.
  // Inline: it runs four times for every line of every curve.
  std::optional<long long> Anchor(float p, int size) const {
    if (std::isnan(p)) return std::nullopt;
    // Further than any surface reaches, small enough that line arithmetic stays exact in 64
    // bits at every scale.
    constexpr double kCoordinateLimit = 16777216.0;
    const double clamped = std::clamp(static_cast<double>(p), -kCoordinateLimit, kCoordinateLimit);
    // Design pixel i covers device pixels [i * scale, (i + 1) * scale); its centre, design
    // position i, lies at device (i + 0.5) * scale. The block starts half its size before
    // that, rounded to the nearest pixel (halves upwards). At scale 1 this is p rounded.
    return FloorToInteger((clamped + 0.5) * scale_ - size / 2.0 + 0.5);
  }

  // Returns whether any pixel was painted, as do Line and Circle.
  bool Point(float x, float y, const RasterPen& pen);
  // `continuesStroke`: the line goes on from the previous line of the same polyline, and no
  // pixel that the polyline already painted is painted again (only wide lines can meet so).
  bool Line(float x1, float y1, float x2, float y2, const RasterPen& pen, bool continuesStroke);
  // Outline ring of the pen's width around radius r, and the inside in `fill` when filled.
  bool Circle(float x, float y, float r, const RasterPen& pen, bool filled, Argb fill);

 private:
  // floor for the values Anchor meets (|v| far below 2^62), without the call into the maths
  // library that std::floor costs on the baseline x86-64 instruction set.
  static long long FloorToInteger(double v) {
    const auto truncated = static_cast<long long>(v);
    return static_cast<double>(truncated) > v ? truncated - 1 : truncated;
  }

  template <RasterMode Mode, bool Stamping>
  void PaintPixelAs(long long x, long long y);
  void PaintPixel(long long x, long long y);
  template <RasterMode Mode, bool Stamping>
  bool PaintLine(long long x0, long long y0, long long x1, long long y1, int run, int runOffset);

  Argb* pixels_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  long long width_ = 0;
  long long height_ = 0;
  double scale_ = 1.0;
  int dot_ = 1;
  // The pen of the drawing under way.
  RasterMode mode_ = RasterMode::CopyPen;
  Argb colour_ = 0;
  // Device pixels across a line for pen widths 1, 2 and 3 at the current scale.
  static constexpr int kCachedRuns = 3;
  std::array<int, kCachedRuns> runs_{1, 2, 3};
  // The end of the last line and its first device pixels (a NaN end is never equal).
  bool lineEndKnown_ = false;
  float lineEndX_ = 0.0f;
  float lineEndY_ = 0.0f;
  std::optional<long long> lineEndAnchorX_;
  std::optional<long long> lineEndAnchorY_;
  // For each device pixel, the polyline that painted it last (wide polylines only).
  std::vector<std::uint32_t> strokeOf_;
  std::uint32_t stroke_ = 0;
  bool stamping_ = false;
};

}  // namespace kaznel
