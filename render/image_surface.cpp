/*
 * Draws the grid and formula strip surfaces onto a QImage held at a zoom scale, and keeps a log
 * that lets the picture be replayed at another scale. Each public drawing call packs its
 * coordinates, a snapshot of the pen from Pen() and any fill into a LoggedDrawing and hands it to
 * Draw, which renders it and then appends it to log_. Points, lines and circles go to raster_;
 * text goes through QPainter, with its string held in texts_ and found by index. SetScale calls
 * Rebuild, which makes a blank image at the new size, stretches base_ into it and replays log_.
 * Clear empties log_, texts_ and base_.
 */
#include "render/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kaznel {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
// A full redraw of 45 formulas logs some 20,000 drawings; toggling curves on the list adds
// about 130 each. Beyond this many (some 20 MB) the picture so far becomes the log's start.
constexpr std::size_t kMaxLoggedDrawings = 500000;

QRgb ToQRgb(Rgb colour) { return qRgb(colour.r, colour.g, colour.b); }

// Pixel size of a font at 96 dpi, so 13.5 pt is 18 px on every screen and in every test.
int DesignPixelSize(float points) {
  const double pixels = std::round(static_cast<double>(points) * kPixelsPerPoint);
  // Rounds, then keeps the size within 1..1000 pixels, so 0 pt still gives a 1-pixel font.
  return static_cast<int>(std::clamp(pixels, 1.0, 1000.0));
}

// Scales the design size to device pixels, never below 1: 321 at scale 1.5 is 481.5, which lround
// makes 482.
QImage BlankImage(int width, int height, double scale, QRgb background) {
  QImage image(std::max(1, static_cast<int>(std::lround(width * scale))),
               std::max(1, static_cast<int>(std::lround(height * scale))), QImage::Format_RGB32);
  image.fill(background);
  return image;
}

}  // namespace

SurfaceSettings GridSurfaceSettings() {
  // 323 less one frame pixel on each side leaves 321, the grid's pixels 0..320.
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
    : width_(std::max(settings.width, 1)),
      height_(std::max(settings.height, 1)),
      image_(BlankImage(width_, height_, 1.0, ToQRgb(settings.background))),
      background_(ToQRgb(settings.background)),
      font_(QString::fromStdString(settings.fontFamily)),
      fontPoints_(settings.fontPoints),
      fore_(settings.fore) {
  font_.setBold(settings.bold);
  // The old surfaces drew crisp pixels; antialiased glyphs would also blend into the blue of
  // the strip and change colours that the tests pin.
  font_.setStyleStrategy(QFont::NoAntialias);
  ApplyFont();
  DetachPixels();
}

// Hands raster_ the current image and scale again; this runs after every step that replaces or
// refills image_, so the raster draws on the live pixels.
void ImageSurface::DetachPixels() { raster_.Attach(image_, scale_); }

void ImageSurface::ApplyFont() { font_.setPixelSize(DesignPixelSize(fontPoints_)); }

void ImageSurface::NotifyChanged() {
  // Runs the callback at most once until AcknowledgeChanges or SetChangeCallback clears the flag,
  // so a burst of drawings asks for one repaint.
  if (changePending_) return;
  changePending_ = true;
  if (onChange_) onChange_();
}

void ImageSurface::SetChangeCallback(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
  changePending_ = false;
}

void ImageSurface::SetScale(double scale) {
  // The negated test also turns away NaN, zero and negative scales; an unchanged scale skips the
  // costly replay.
  if (!(scale > 0.0) || scale == scale_) return;
  scale_ = scale;
  Rebuild();
  NotifyChanged();
}

void ImageSurface::Rebuild() {
  image_ = BlankImage(width_, height_, scale_, background_);
  // The snapshot goes in first, since every logged drawing was made after it; drawImage stretches
  // it to the new size.
  if (!base_.isNull()) {
    QPainter painter(&image_);
    painter.drawImage(image_.rect(), base_);
  }
  DetachPixels();
  for (const LoggedDrawing& drawing : log_) Render(drawing);
}

// A position the raster gives no anchor for, such as NaN, maps to device pixel 0.
long long ImageSurface::DevicePixel(float p) const { return raster_.Anchor(p, Dot()).value_or(0); }

void ImageSurface::Clear() {
  image_.fill(background_);
  DetachPixels();
  log_.clear();
  texts_.clear();
  base_ = QImage();
  currentX_ = 0.0f;
  currentY_ = 0.0f;
  NotifyChanged();
}

void ImageSurface::MoveTo(float x, float y) {
  currentX_ = x;
  currentY_ = y;
}

RasterPen ImageSurface::Pen(Rgb colour) const {
  return RasterPen{mode_, ToQRgb(colour), penWidth_};
}

void ImageSurface::Draw(LoggedDrawing drawing) {
  if (log_.size() >= kMaxLoggedDrawings) {
    // Only a zoom change after this would show it: the earlier drawings are enlarged, not
    // drawn again.
    base_ = image_.copy();
    log_.clear();
    std::string text;
    if (drawing.kind == LoggedDrawing::Kind::Text) text = std::move(texts_[drawing.text]);
    texts_.clear();
    if (drawing.kind == LoggedDrawing::Kind::Text) {
      texts_.push_back(std::move(text));
      drawing.text = 0;
    }
  }
  DetachPixels();
  // The drawing is logged even when no pixel changed, because at another scale it may change some.
  if (Render(drawing)) NotifyChanged();
  log_.push_back(drawing);
}

bool ImageSurface::Render(const LoggedDrawing& d) {
  using Kind = LoggedDrawing::Kind;
  switch (d.kind) {
    case Kind::Point:
      return raster_.Point(d.x1, d.y1, d.pen);
    case Kind::Line:
    case Kind::LineOn:
      return raster_.Line(d.x1, d.y1, d.x2, d.y2, d.pen, d.kind == Kind::LineOn);
    case Kind::Circle:
      return raster_.Circle(d.x1, d.y1, d.size, d.pen, d.filled, d.fill);
    case Kind::Text: {
      // A NaN coordinate yields no anchor, and the text is skipped.
      const auto x = raster_.Anchor(d.x1, Dot());
      const auto y = raster_.Anchor(d.y1, Dot());
      if (!x || !y) return false;
      QFont font = font_;
      font.setPixelSize(
          std::max(1, static_cast<int>(std::lround(DesignPixelSize(d.size) * scale_))));
      QPainter painter(&image_);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(d.pen.colour));
      painter.setBackgroundMode(Qt::TransparentMode);
      const double ascent = QFontMetricsF(font).ascent();
      // The position is the text's top left, so the baseline is placed one ascent lower.
      painter.drawText(QPointF(static_cast<double>(*x), static_cast<double>(*y) + ascent),
                       QString::fromStdString(texts_.empty() ? std::string() : texts_[d.text]));
      return true;
    }
  }
  return false;
}

void ImageSurface::PrintText(const std::string& text) {
  // font_ is sized in design pixels, so the line spacing advances the position in design pixels at
  // every scale.
  const float lineHeight = static_cast<float>(QFontMetricsF(font_).lineSpacing());
  std::size_t begin = 0;
  for (;;) {
    const std::size_t lineBreak = text.find("\r\n", begin);
    const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
    // Empty lines and NaN positions draw nothing but still move the position down. For "A\r\nB"
    // the loop draws "A" at y, then "B" at y plus one line, and leaves y two lines lower.
    if (end > begin && !std::isnan(currentX_) && !std::isnan(currentY_)) {
      // The text goes into the log first, so that Render finds it.
      texts_.push_back(text.substr(begin, end - begin));
      LoggedDrawing drawing{LoggedDrawing::Kind::Text,
                            false,
                            Pen(fore_),
                            0,
                            currentX_,
                            currentY_,
                            0.0f,
                            0.0f,
                            fontPoints_,
                            static_cast<std::uint32_t>(texts_.size() - 1)};
      Draw(drawing);
    }
    // Every line, the last one too, leaves the position at the left edge one line lower.
    currentX_ = 0.0f;
    currentY_ += lineHeight;
    if (lineBreak == std::string::npos) break;
    // Skips both characters of the CR LF pair.
    begin = lineBreak + 2;
  }
}

void ImageSurface::SetFontSize(float points) {
  fontPoints_ = points;
  ApplyFont();
}

void ImageSurface::SetRasterMode(RasterMode mode) { mode_ = mode; }
RasterMode ImageSurface::GetRasterMode() const { return mode_; }
// Widths outside 1..3 are clamped: 0 becomes 1 and 5 becomes 3.
void ImageSurface::SetPenWidth(int width) { penWidth_ = std::clamp(width, 1, 3); }
int ImageSurface::PenWidth() const { return penWidth_; }
void ImageSurface::SetLineStyle(LineStyle) {}
void ImageSurface::SetFillStyle(FillStyle style) { fillStyle_ = style; }
FillStyle ImageSurface::GetFillStyle() const { return fillStyle_; }
void ImageSurface::SetFillColor(Rgb colour) { fillColour_ = colour; }
void ImageSurface::SetForeColor(Rgb colour) { fore_ = colour; }
int ImageSurface::Width() const { return width_; }
int ImageSurface::Height() const { return height_; }

Rgb ImageSurface::PixelAt(int x, int y) const {
  const QRgb p = image_.pixel(static_cast<int>(DevicePixel(static_cast<float>(x))),
                              static_cast<int>(DevicePixel(static_cast<float>(y))));
  return Rgb{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p))};
}

void ImageSurface::PlotPoint(float x, float y, Rgb colour) {
  // A point moves the current position to itself, so a following DrawLineTo starts there.
  currentX_ = x;
  currentY_ = y;
  Draw({LoggedDrawing::Kind::Point, false, Pen(colour), 0, x, y, x, y, 0.0f, 0});
}

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
  currentX_ = x2;
  currentY_ = y2;
  Draw({LoggedDrawing::Kind::Line, false, Pen(colour), 0, x1, y1, x2, y2, 0.0f, 0});
}

void ImageSurface::DrawLineTo(float x, float y, Rgb colour) {
  // A line that goes on from the previous one with the same pen belongs to its polyline.
  const RasterPen pen = Pen(colour);
  using Kind = LoggedDrawing::Kind;
  // MoveTo, text, points and circles break the match, because either the last log entry is not a
  // line or its end differs from the current position; after Clear the log is empty and the next
  // line always starts afresh.
  bool continues = false;
  if (!log_.empty()) {
    const LoggedDrawing& last = log_.back();
    continues = (last.kind == Kind::Line || last.kind == Kind::LineOn) &&
                last.pen.mode == pen.mode && last.pen.colour == pen.colour &&
                last.pen.width == pen.width && last.x2 == currentX_ && last.y2 == currentY_;
  }
  const float fromX = currentX_;
  const float fromY = currentY_;
  currentX_ = x;
  currentY_ = y;
  Draw({continues ? Kind::LineOn : Kind::Line, false, pen, 0, fromX, fromY, x, y, 0.0f, 0});
}

void ImageSurface::DrawCircle(float x, float y, float r, Rgb colour) {
  // The fill is fixed from the style and colour in force now. The centre is repeated in x2 and y2,
  // and the current position does not move.
  Draw({LoggedDrawing::Kind::Circle, fillStyle_ == FillStyle::Solid, Pen(colour),
        ToQRgb(fillColour_), x, y, x, y, r, 0});
}

}  // namespace kaznel
