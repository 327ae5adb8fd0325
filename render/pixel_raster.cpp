#include "render/pixel_raster.h"

#include <algorithm>
#include <cmath>

namespace kaznel {

namespace {

constexpr Argb kOpaque = 0xFF000000u;
constexpr Argb kColourBits = 0x00FFFFFFu;

int DeviceWidth(int designWidth, double scale) {
  return std::max(1, static_cast<int>(std::lround(designWidth * scale)));
}

}  // namespace

void PixelRaster::Attach(const PixelImage& image, double scale) {
  pixels_ = image.pixels;
  stride_ = image.stride;
  width_ = image.width;
  height_ = image.height;
  scale_ = scale;
  dot_ = DeviceWidth(1, scale);
  for (int width = 1; width <= kCachedRuns; ++width) {
    runs_[static_cast<std::size_t>(width - 1)] = DeviceWidth(width, scale);
  }
  lineEndKnown_ = false;
  const auto count = static_cast<std::size_t>(width_ * height_);
  if (!strokeOf_.empty() && strokeOf_.size() != count) strokeOf_.clear();
}

// Inlined, with the pen's mode and the stamping known at compile time: it runs for every
// pixel of every drawing.
template <RasterMode Mode, bool Stamping>
[[gnu::always_inline]] inline void PixelRaster::PaintPixelAs(long long x, long long y) {
  if constexpr (Stamping) {
    std::uint32_t& owner = strokeOf_[static_cast<std::size_t>(y * width_ + x)];
    if (owner == stroke_) return;
    owner = stroke_;
  }
  Argb& pixel = pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + static_cast<std::ptrdiff_t>(x)];
  if constexpr (Mode == RasterMode::CopyPen) {
    pixel = kOpaque | (colour_ & kColourBits);
  } else if constexpr (Mode == RasterMode::XorPen) {
    pixel = kOpaque | ((colour_ ^ pixel) & kColourBits);
  } else {
    pixel = kOpaque | (~(colour_ ^ pixel) & kColourBits);
  }
}

[[gnu::always_inline]] inline void PixelRaster::PaintPixel(long long x, long long y) {
  switch (mode_) {
    case RasterMode::CopyPen:
      return stamping_ ? PaintPixelAs<RasterMode::CopyPen, true>(x, y)
                       : PaintPixelAs<RasterMode::CopyPen, false>(x, y);
    case RasterMode::XorPen:
      return stamping_ ? PaintPixelAs<RasterMode::XorPen, true>(x, y)
                       : PaintPixelAs<RasterMode::XorPen, false>(x, y);
    case RasterMode::NotXorPen:
      return stamping_ ? PaintPixelAs<RasterMode::NotXorPen, true>(x, y)
                       : PaintPixelAs<RasterMode::NotXorPen, false>(x, y);
  }
}

bool PixelRaster::Point(float x, float y, const RasterPen& pen) {
  const auto px = Anchor(x, dot_);
  const auto py = Anchor(y, dot_);
  if (!px || !py) return false;
  mode_ = pen.mode;
  colour_ = pen.colour;
  stamping_ = false;
  bool painted = false;
  for (long long dy = 0; dy < dot_; ++dy) {
    for (long long dx = 0; dx < dot_; ++dx) {
      const long long cx = *px + dx;
      const long long cy = *py + dy;
      if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
      PaintPixel(cx, cy);
      painted = true;
    }
  }
  return painted;
}

bool PixelRaster::Line(float x1, float y1, float x2, float y2, const RasterPen& pen,
                       bool continuesStroke) {
  // A polyline starts each line where the previous one ended, so that end's pixel is reused.
  const bool fromLastEnd = lineEndKnown_ && x1 == lineEndX_ && y1 == lineEndY_;
  const auto ax = fromLastEnd ? lineEndAnchorX_ : Anchor(x1, dot_);
  const auto ay = fromLastEnd ? lineEndAnchorY_ : Anchor(y1, dot_);
  const auto bx = Anchor(x2, dot_);
  const auto by = Anchor(y2, dot_);
  lineEndKnown_ = true;
  lineEndX_ = x2;
  lineEndY_ = y2;
  lineEndAnchorX_ = bx;
  lineEndAnchorY_ = by;
  if (!ax || !ay || !bx || !by) return false;
  mode_ = pen.mode;
  colour_ = pen.colour;
  const int run = pen.width >= 1 && pen.width <= kCachedRuns
                      ? runs_[static_cast<std::size_t>(pen.width - 1)]
                      : DeviceWidth(std::max(pen.width, 1), scale_);
  // Wide lines of one polyline can overlap where they meet at an angle; remembering which
  // polyline painted a pixel keeps every pixel flipped at most once per polyline, so the
  // curve shows no holes and drawing it again still restores every pixel.
  stamping_ = run > 1;
  if (stamping_) {
    if (strokeOf_.empty()) strokeOf_.assign(static_cast<std::size_t>(width_ * height_), 0);
    if (!continuesStroke && ++stroke_ == 0) {
      std::fill(strokeOf_.begin(), strokeOf_.end(), 0);
      stroke_ = 1;
    }
  }
  // A pen wider than one design pixel widens the block equally on both sides.
  const int runOffset = -((run - dot_) / 2);
  switch (mode_) {
    case RasterMode::CopyPen:
      return stamping_ ? PaintLine<RasterMode::CopyPen, true>(*ax, *ay, *bx, *by, run, runOffset)
                       : PaintLine<RasterMode::CopyPen, false>(*ax, *ay, *bx, *by, run, runOffset);
    case RasterMode::XorPen:
      return stamping_ ? PaintLine<RasterMode::XorPen, true>(*ax, *ay, *bx, *by, run, runOffset)
                       : PaintLine<RasterMode::XorPen, false>(*ax, *ay, *bx, *by, run, runOffset);
    case RasterMode::NotXorPen:
      return stamping_
                 ? PaintLine<RasterMode::NotXorPen, true>(*ax, *ay, *bx, *by, run, runOffset)
                 : PaintLine<RasterMode::NotXorPen, false>(*ax, *ay, *bx, *by, run, runOffset);
  }
  return false;
}

// Paints the steps from (x0, y0) towards (x1, y1), leaving out (x1, y1) itself. Only the steps
// that can fall on the image are visited, so an endpoint far outside costs nothing, and the
// pixels on the image are the same as those of the whole line. At each step a run of `run`
// pixels across the line's main direction is painted, from `runOffset` beside the thin line;
// the runs of different steps never share a pixel, so XOR lines stay exact.
template <RasterMode Mode, bool Stamping>
bool PixelRaster::PaintLine(long long x0, long long y0, long long x1, long long y1, int run,
                            int runOffset) {
  const long long dx = x1 - x0;
  const long long dy = y1 - y0;
  const long long adx = dx < 0 ? -dx : dx;
  const long long ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return false;
  const bool xMajor = adx >= ady;
  const long long steps = xMajor ? adx : ady;
  const long long minorSpan = xMajor ? ady : adx;
  const long long majorStart = xMajor ? x0 : y0;
  const long long minorStart = xMajor ? y0 : x0;
  const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long majorLimit = xMajor ? width_ : height_;
  const long long minorLimit = xMajor ? height_ : width_;

  // Steps i whose major coordinate majorStart + i * majorSign lies in [0, majorLimit).
  long long first = 0;
  long long last = steps - 1;
  if (majorSign > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorLimit - 1 - majorStart);
  } else {
    first = std::max(first, majorStart - (majorLimit - 1));
    last = std::min(last, majorStart);
  }
  bool painted = false;
  for (long long i = first; i <= last; ++i) {
    const long long major = majorStart + i * majorSign;
    const long long centre = minorStart + minorSign * ((2 * i * minorSpan + steps) / (2 * steps));
    const long long runStart = std::max(centre + runOffset, 0LL);
    const long long runEnd = std::min(centre + runOffset + run - 1, minorLimit - 1);
    for (long long minor = runStart; minor <= runEnd; ++minor) {
      if (xMajor) {
        PaintPixelAs<Mode, Stamping>(major, minor);
      } else {
        PaintPixelAs<Mode, Stamping>(minor, major);
      }
      painted = true;
    }
  }
  return painted;
}

// The outline is the ring of pixels whose centres lie within half the pen width of the radius;
// the inside is every pixel nearer the centre than that ring. The two sets never overlap, so
// an XOR circle drawn twice restores the image. The centre is the middle of the block that
// shows (x, y), so at every scale the circle stands where a point there would be painted.
bool PixelRaster::Circle(float x, float y, float r, const RasterPen& pen, bool filled, Argb fill) {
  const auto ax = Anchor(x, dot_);
  const auto ay = Anchor(y, dot_);
  if (!ax || !ay || !std::isfinite(r) || r < 0.0f) return false;
  mode_ = pen.mode;
  stamping_ = false;
  const double middle = (dot_ - 1) / 2.0;
  const double cx = static_cast<double>(*ax) + middle;
  const double cy = static_cast<double>(*ay) + middle;
  const double halfPen = std::max(pen.width, 1) * scale_ / 2.0;
  const double radius = static_cast<double>(r) * scale_;
  const double inner = std::max(0.0, radius - halfPen);
  const double outer = radius + halfPen;
  const double inner2 = inner * inner;
  const double outer2 = outer * outer;
  const auto reach = static_cast<long long>(std::ceil(outer + middle));
  const long long top = std::max(0LL, *ay - reach);
  const long long bottom = std::min(height_ - 1, *ay + reach);
  const long long left = std::max(0LL, *ax - reach);
  const long long right = std::min(width_ - 1, *ax + reach);
  bool painted = false;
  for (long long py = top; py <= bottom; ++py) {
    for (long long px = left; px <= right; ++px) {
      const double ox = static_cast<double>(px) - cx;
      const double oy = static_cast<double>(py) - cy;
      const double d2 = ox * ox + oy * oy;
      if (d2 >= outer2) continue;
      if (d2 >= inner2) {
        colour_ = pen.colour;
      } else if (filled) {
        colour_ = fill;
      } else {
        continue;
      }
      PaintPixel(px, py);
      painted = true;
    }
  }
  return painted;
}

}  // namespace kaznel
