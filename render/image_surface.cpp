#include "render/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kaznel {

namespace {

// Further than any surface reaches, small enough that line arithmetic stays exact in 64 bits.
constexpr double kCoordinateLimit = 16777216.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kColourBits = 0x00FFFFFFu;

QRgb ToQRgb(Rgb colour) { return qRgb(colour.r, colour.g, colour.b); }

std::optional<long long> ToPixel(float v) {
  if (std::isnan(v)) return std::nullopt;
  const double clamped = std::clamp(static_cast<double>(v), -kCoordinateLimit, kCoordinateLimit);
  return static_cast<long long>(std::floor(clamped + 0.5));
}

}  // namespace

SurfaceSettings GridSurfaceSettings() {
  return {323 - 2 * kSurfaceFrameWidth,
          323 - 2 * kSurfaceFrameWidth,
          Rgb{255, 255, 255},
          Rgb{0, 0, 0},
          "System",
          13.5f,
          true};
}

SurfaceSettings StripSurfaceSettings() {
  return {324 - 2 * kSurfaceFrameWidth,
          49 - 2 * kSurfaceFrameWidth,
          Rgb{0, 0, 255},
          Rgb{255, 255, 255},
          "ＭＳ 明朝",
          13.5f,
          true};
}

ImageSurface::ImageSurface(const SurfaceSettings& settings)
    : image_(std::max(settings.width, 1), std::max(settings.height, 1), QImage::Format_RGB32),
      background_(ToQRgb(settings.background)),
      font_(QString::fromStdString(settings.fontFamily)),
      fontPoints_(settings.fontPoints),
      fore_(settings.fore) {
  font_.setBold(settings.bold);
  // The old surfaces drew crisp pixels; antialiased glyphs would also blend into the blue of
  // the strip and change colours that the tests pin.
  font_.setStyleStrategy(QFont::NoAntialias);
  ApplyFont();
  image_.fill(background_);
  stride_ = image_.bytesPerLine();
}

void ImageSurface::DetachPixels() { pixels_ = image_.bits(); }

void ImageSurface::ApplyFont() {
  // Pixel size fixed at 96 dpi, so 13.5 pt is 18 px on every screen and in every test.
  const double pixels = std::round(static_cast<double>(fontPoints_) * kPixelsPerPoint);
  font_.setPixelSize(std::max(1, static_cast<int>(std::clamp(pixels, 1.0, 1000.0))));
}

void ImageSurface::NotifyChanged() {
  if (changePending_) return;
  changePending_ = true;
  if (onChange_) onChange_();
}

void ImageSurface::SetChangeCallback(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
  changePending_ = false;
}

void ImageSurface::Clear() {
  image_.fill(background_);
  currentX_ = 0.0f;
  currentY_ = 0.0f;
  NotifyChanged();
}

void ImageSurface::MoveTo(float x, float y) {
  currentX_ = x;
  currentY_ = y;
}

void ImageSurface::PrintText(const std::string& text) {
  const QFontMetricsF metrics(font_);
  const double ascent = metrics.ascent();
  const float lineHeight = static_cast<float>(metrics.lineSpacing());
  bool painted = false;
  {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor(fore_.r, fore_.g, fore_.b));
    painter.setBackgroundMode(Qt::TransparentMode);
    std::size_t begin = 0;
    for (;;) {
      const std::size_t lineBreak = text.find("\r\n", begin);
      const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
      const auto x = ToPixel(currentX_);
      const auto y = ToPixel(currentY_);
      if (x && y && end > begin) {
        const QString line =
            QString::fromUtf8(text.data() + begin, static_cast<qsizetype>(end - begin));
        painter.drawText(QPointF(static_cast<double>(*x), static_cast<double>(*y) + ascent), line);
        painted = true;
      }
      // Every line, the last one too, leaves the position at the left edge one line lower.
      currentX_ = 0.0f;
      currentY_ += lineHeight;
      if (lineBreak == std::string::npos) break;
      begin = lineBreak + 2;
    }
  }
  if (painted) NotifyChanged();
}

void ImageSurface::SetFontSize(float points) {
  fontPoints_ = points;
  ApplyFont();
}

void ImageSurface::SetRasterMode(RasterMode mode) { mode_ = mode; }
RasterMode ImageSurface::GetRasterMode() const { return mode_; }
void ImageSurface::SetPenWidth(int width) { penWidth_ = std::clamp(width, 1, 3); }
int ImageSurface::PenWidth() const { return penWidth_; }
void ImageSurface::SetLineStyle(LineStyle) {}
void ImageSurface::SetFillStyle(FillStyle style) { fillStyle_ = style; }
FillStyle ImageSurface::GetFillStyle() const { return fillStyle_; }
void ImageSurface::SetFillColor(Rgb colour) { fillColour_ = colour; }
void ImageSurface::SetForeColor(Rgb colour) { fore_ = colour; }
int ImageSurface::Width() const { return image_.width(); }
int ImageSurface::Height() const { return image_.height(); }

Rgb ImageSurface::PixelAt(int x, int y) const {
  const QRgb p = image_.pixel(x, y);
  return Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p))};
}

void ImageSurface::PaintPixel(int x, int y, QRgb pen) {
  // pixels_ comes from DetachPixels at the start of each drawing, so a copy of the image that
  // someone keeps is never drawn on, and no pixel pays for QImage's detach check.
  QRgb& pixel = reinterpret_cast<QRgb*>(pixels_ + static_cast<qsizetype>(y) * stride_)[x];
  switch (mode_) {
    case RasterMode::CopyPen:
      pixel = kOpaque | (pen & kColourBits);
      break;
    case RasterMode::XorPen:
      pixel = kOpaque | ((pen ^ pixel) & kColourBits);
      break;
    case RasterMode::NotXorPen:
      pixel = kOpaque | (~(pen ^ pixel) & kColourBits);
      break;
  }
}

void ImageSurface::PlotPoint(float x, float y, Rgb colour) {
  currentX_ = x;
  currentY_ = y;
  const auto px = ToPixel(x);
  const auto py = ToPixel(y);
  if (!px || !py) return;
  if (*px < 0 || *py < 0 || *px >= Width() || *py >= Height()) return;
  DetachPixels();
  PaintPixel(static_cast<int>(*px), static_cast<int>(*py), ToQRgb(colour));
  NotifyChanged();
}

// Paints the pixels from (x0, y0) towards (x1, y1), leaving out (x1, y1) itself. Only the steps
// that can fall on the surface are visited, so an endpoint far outside costs nothing, and the
// pixels on the surface are the same as those of the whole line. A wider pen paints, at each
// step, a run of pen-width pixels across the line's main direction, centred on the thin line;
// the runs of different steps never share a pixel, so XOR lines stay exact.
void ImageSurface::PaintLine(long long x0, long long y0, long long x1, long long y1, QRgb pen) {
  const long long dx = x1 - x0;
  const long long dy = y1 - y0;
  const long long adx = dx < 0 ? -dx : dx;
  const long long ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return;
  const bool xMajor = adx >= ady;
  const long long steps = xMajor ? adx : ady;
  const long long minorSpan = xMajor ? ady : adx;
  const long long majorStart = xMajor ? x0 : y0;
  const long long minorStart = xMajor ? y0 : x0;
  const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long majorLimit = xMajor ? Width() : Height();
  const long long minorLimit = xMajor ? Height() : Width();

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
  DetachPixels();
  for (long long i = first; i <= last; ++i) {
    const long long major = majorStart + i * majorSign;
    const long long centre = minorStart + minorSign * ((2 * i * minorSpan + steps) / (2 * steps));
    const long long runStart = std::max(centre - (penWidth_ - 1) / 2, 0LL);
    const long long runEnd = std::min(centre + penWidth_ / 2, minorLimit - 1);
    for (long long minor = runStart; minor <= runEnd; ++minor) {
      if (xMajor) {
        PaintPixel(static_cast<int>(major), static_cast<int>(minor), pen);
      } else {
        PaintPixel(static_cast<int>(minor), static_cast<int>(major), pen);
      }
      painted = true;
    }
  }
  if (painted) NotifyChanged();
}

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
  currentX_ = x2;
  currentY_ = y2;
  const auto ax = ToPixel(x1);
  const auto ay = ToPixel(y1);
  const auto bx = ToPixel(x2);
  const auto by = ToPixel(y2);
  if (!ax || !ay || !bx || !by) return;
  PaintLine(*ax, *ay, *bx, *by, ToQRgb(colour));
}

void ImageSurface::DrawLineTo(float x, float y, Rgb colour) {
  DrawLine(currentX_, currentY_, x, y, colour);
}

// The outline is the ring of pixels whose centres lie within half the pen width of the radius;
// the inside is every pixel nearer the centre than that ring. The two sets never overlap, so
// an XOR circle drawn twice restores the image.
void ImageSurface::DrawCircle(float x, float y, float r, Rgb colour) {
  const auto cx = ToPixel(x);
  const auto cy = ToPixel(y);
  if (!cx || !cy || !std::isfinite(r) || r < 0.0f) return;
  const double halfPen = penWidth_ / 2.0;
  const double inner = std::max(0.0, static_cast<double>(r) - halfPen);
  const double outer = static_cast<double>(r) + halfPen;
  const double inner2 = inner * inner;
  const double outer2 = outer * outer;
  const long long reach = static_cast<long long>(std::ceil(outer));
  const long long top = std::max(0LL, *cy - reach);
  const long long bottom = std::min(static_cast<long long>(Height()) - 1, *cy + reach);
  const long long left = std::max(0LL, *cx - reach);
  const long long right = std::min(static_cast<long long>(Width()) - 1, *cx + reach);
  const QRgb outline = ToQRgb(colour);
  const QRgb fill = ToQRgb(fillColour_);
  const bool filled = fillStyle_ == FillStyle::Solid;
  bool painted = false;
  DetachPixels();
  for (long long py = top; py <= bottom; ++py) {
    for (long long px = left; px <= right; ++px) {
      const double ox = static_cast<double>(px - *cx);
      const double oy = static_cast<double>(py - *cy);
      const double d2 = ox * ox + oy * oy;
      if (d2 >= outer2) continue;
      if (d2 >= inner2) {
        PaintPixel(static_cast<int>(px), static_cast<int>(py), outline);
      } else if (filled) {
        PaintPixel(static_cast<int>(px), static_cast<int>(py), fill);
      } else {
        continue;
      }
      painted = true;
    }
  }
  if (painted) NotifyChanged();
}

}  // namespace kaznel
