/*
 * Rasterises drawings onto its own pixel vector through PixelRaster and keeps a log of them. When
 * the scale changes or the pixels resume, the log is replayed on freshly sized pixels. Every
 * drawing runs through Draw, which either only logs it (while paused) or logs it and renders it.
 * Once the log reaches its cap, a snapshot of the pixels in base_ replaces the log's start, and
 * Rebuild stretches that snapshot before replaying the rest. NotifyChanged calls the view's
 * callback only for the first change after an acknowledgement.
 */
#include "render/raster_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace kaznel {

namespace {

// This is 96 pixels per inch divided by 72 points per inch. For example, 13.5 pt gives 18 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// A full redraw of 45 formulas logs some 20,000 drawings; toggling curves on the list adds
// about 130 each. Beyond this many (some 14 MB) the picture so far becomes the log's start.
constexpr std::size_t kMaxLoggedDrawings = 500000;

// The opaque pixel of `colour` in `order` (little-endian memory, as every target has).
Argb ToArgb(Rgb colour, PixelOrder order) {
  // For RgbaBytes, blue goes in bits 16–23 and red in the low byte. Little-endian memory then
  // reads red, green, blue, alpha. For example, red 255 gives 0xFF0000FF, stored as the bytes FF
  // 00 00 FF.
  const Argb first = order == PixelOrder::RgbaBytes ? colour.b : colour.r;
  const Argb last = order == PixelOrder::RgbaBytes ? colour.r : colour.b;
  return 0xFF000000u | (first << 16) | (static_cast<Argb>(colour.g) << 8) | last;
}

// Fills the pixels with one colour by copying ever larger blocks: the library's memcpy is
// several times faster than a loop of single pixels, and a redraw starts with a clear.
void FillPixels(std::vector<Argb>& pixels, Argb colour) {
  const std::size_t count = pixels.size();
  // Each memcpy doubles the filled prefix and copies only from pixels already set, so source and
  // destination never overlap. For example, 200 pixels fill as 64, then 128, then 200. An empty
  // vector copies nothing.
  std::size_t filled = std::min<std::size_t>(count, 64);
  std::fill_n(pixels.begin(), filled, colour);
  while (filled < count) {
    const std::size_t block = std::min(filled, count - filled);
    std::memcpy(pixels.data() + filled, pixels.data(), block * sizeof(Argb));
    filled += block;
  }
}

// Rounds halves away from zero and never goes below 1. For example, 321 at scale 1.5 gives 482.
int DeviceSize(int designSize, double scale) {
  return std::max(1, static_cast<int>(std::lround(designSize * scale)));
}

}  // namespace

int DesignPixelSize(float points) {
  const double pixels = std::round(static_cast<double>(points) * kPixelsPerPoint);
  // The result is clamped to 1..1000 pixels.
  return static_cast<int>(std::clamp(pixels, 1.0, 1000.0));
}

int DevicePixelSize(float points, double scale) {
  return std::max(1, static_cast<int>(std::lround(DesignPixelSize(points) * scale)));
}

SurfaceSettings GridSurfaceSettings() {
  // 323 − 2 = 321 pixels, which is the grid's pixels 0..320. The seven initialisers leave the
  // pixel order at Argb32.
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

// Because the scale starts at 1, the device size starts equal to the design size.
RasterSurface::RasterSurface(const SurfaceSettings& settings, std::unique_ptr<TextPainter> text)
    : width_(std::max(settings.width, 1)),
      height_(std::max(settings.height, 1)),
      deviceWidth_(width_),
      deviceHeight_(height_),
      text_(std::move(text)),
      order_(settings.order),
      background_(ToArgb(settings.background, settings.order)),
      fontPoints_(settings.fontPoints),
      fore_(settings.fore) {
  pixels_.assign(static_cast<std::size_t>(deviceWidth_) * static_cast<std::size_t>(deviceHeight_),
                 background_);
  Attach();
}

// Attach must run again whenever pixels_ may have moved or changed size. Otherwise the raster
// would keep the old data pointer and row length.
void RasterSurface::Attach() {
  raster_.Attach({pixels_.data(), deviceWidth_, deviceWidth_, deviceHeight_}, scale_);
}

std::vector<Argb> RasterSurface::TakePixels() {
  // The moved-out buffer goes to the caller, and pixels_ becomes a copy of it. Attach follows
  // because the copy lives at a new address.
  std::vector<Argb> lent = std::move(pixels_);
  pixels_ = lent;
  Attach();
  return lent;
}

void RasterSurface::NotifyChanged() {
  // Further changes before AcknowledgeChanges stay silent, so a series of drawings triggers one
  // repaint.
  if (changePending_) return;
  changePending_ = true;
  if (onChange_) onChange_();
}

void RasterSurface::SetChangeCallback(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
  // Clearing the flag lets the new callback hear the very next change.
  changePending_ = false;
}

void RasterSurface::SetScale(double scale) {
  // The negated comparison also rejects NaN.
  if (!(scale > 0.0) || scale == scale_) return;
  BeforeWrite();
  scale_ = scale;
  // Paused pixels get only the new size and the background; the log is replayed when they resume.
  if (paused_) {
    Resize();
    return;
  }
  Rebuild();
  NotifyChanged();
}

void RasterSurface::SetPixelsPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused_) return;
  BeforeWrite();
  Rebuild();
  NotifyChanged();
}

void RasterSurface::SetScaleShown(double scale, bool pixelsShown) {
  // Pausing first means SetScale only resizes, and resuming afterwards replays the log. If the
  // pixels were already running, the scale change replays it and the resume does nothing. Either
  // way the log is drawn at most once.
  if (!pixelsShown) SetPixelsPaused(true);
  SetScale(scale);
  SetPixelsPaused(!pixelsShown);
}

void RasterSurface::Resize() {
  deviceWidth_ = DeviceSize(width_, scale_);
  deviceHeight_ = DeviceSize(height_, scale_);
  // Resizing alone would leave old rows in the wrong layout, so the whole buffer is refilled.
  pixels_.resize(static_cast<std::size_t>(deviceWidth_) * static_cast<std::size_t>(deviceHeight_));
  FillPixels(pixels_, background_);
  Attach();
}

void RasterSurface::Rebuild() {
  Resize();
  if (!base_.empty()) {
    // The picture that stands in for the log's start, enlarged or reduced to the new size
    // pixel by pixel (nearest pixel).
    for (int y = 0; y < deviceHeight_; ++y) {
      // The long long product cannot overflow. The min keeps the index inside the snapshot. For
      // example, snapshot width 321 at device width 642 maps x = 641 to 641·321/642 = 320.
      const auto by = static_cast<std::size_t>(std::min<long long>(
          baseHeight_ - 1, static_cast<long long>(y) * baseHeight_ / deviceHeight_));
      for (int x = 0; x < deviceWidth_; ++x) {
        const auto bx = static_cast<std::size_t>(std::min<long long>(
            baseWidth_ - 1, static_cast<long long>(x) * baseWidth_ / deviceWidth_));
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(deviceWidth_) +
                static_cast<std::size_t>(x)] =
            base_[by * static_cast<std::size_t>(baseWidth_) + bx];
      }
    }
  }
  Attach();
  // Replay keeps the original order, because XOR and NOT-XOR results depend on it.
  for (const LoggedDrawing& drawing : log_) Render(drawing);
}

// Positions the raster cannot anchor, such as NaN, give 0.
long long RasterSurface::DevicePixel(float p) const { return raster_.Anchor(p, Dot()).value_or(0); }

void RasterSurface::Clear() {
  // Paused pixels hold no picture, so they are left untouched.
  if (!paused_) {
    BeforeWrite();
    FillPixels(pixels_, background_);
  }
  log_.clear();
  texts_.clear();
  base_.clear();
  // Releases the snapshot's memory, not just its contents.
  base_.shrink_to_fit();
  lastWasLine_ = false;
  currentX_ = 0.0f;
  currentY_ = 0.0f;
  NotifyChanged();
}

void RasterSurface::MoveTo(float x, float y) {
  currentX_ = x;
  currentY_ = y;
}

RasterPen RasterSurface::Pen(const LoggedDrawing& drawing) const {
  // Uses the settings stored in the drawing, not the current ones, so a replay matches the first
  // drawing.
  return RasterPen{drawing.mode, drawing.colour, drawing.penWidth};
}

RasterSurface::LoggedDrawing RasterSurface::Drawing(LoggedDrawing::Kind kind, Rgb colour, float x1,
                                                    float y1, float x2, float y2) const {
  // Records the current pen mode and width (1..3, which fits in a byte) and converts the colour to
  // the surface's pixel order.
  return LoggedDrawing{
      kind, mode_, static_cast<std::uint8_t>(penWidth_), false, ToArgb(colour, order_), 0, x1, y1,
      x2,   y2};
}

void RasterSurface::Draw(const LoggedDrawing& drawing) {
  // At the cap, a paused surface stops only logging. It takes the snapshot below and renders the
  // drawing anyway.
  if (paused_ && log_.size() < kMaxLoggedDrawings) {
    log_.push_back(drawing);
    // The pixels wait, but the picture changed: a face that shows it another way repaints.
    NotifyChanged();
    return;
  }
  BeforeWrite();
  if (log_.size() >= kMaxLoggedDrawings) {
    // The picture so far must be on the pixels before it stands in for the log.
    if (paused_) Rebuild();
    // Only a scale change after this would show it: the earlier drawings are enlarged, not
    // drawn again.
    base_ = pixels_;
    baseWidth_ = deviceWidth_;
    baseHeight_ = deviceHeight_;
    log_.clear();
    std::string text;
    // The drawing's text index points into texts_, so its string is rescued before the clear and
    // re-indexed as 0.
    if (drawing.kind == LoggedDrawing::Kind::Text) text = std::move(texts_[drawing.extra]);
    texts_.clear();
    if (drawing.kind == LoggedDrawing::Kind::Text) {
      texts_.push_back(std::move(text));
      LoggedDrawing moved = drawing;
      moved.extra = 0;
      log_.push_back(moved);
      if (Render(moved)) NotifyChanged();
      return;
    }
  }
  log_.push_back(drawing);
  if (Render(drawing)) NotifyChanged();
}

bool RasterSurface::Render(const LoggedDrawing& d) {
  using Kind = LoggedDrawing::Kind;
  switch (d.kind) {
    case Kind::Point:
      return raster_.Point(d.x1, d.y1, Pen(d));
    case Kind::Line:
    case Kind::LineOn:
      // LineOn tells the raster that the line continues the previous one.
      return raster_.Line(d.x1, d.y1, d.x2, d.y2, Pen(d), d.kind == Kind::LineOn);
    case Kind::Circle:
      return raster_.Circle(d.x1, d.y1, d.x2, Pen(d), d.filled, d.extra);
    case Kind::Text: {
      const auto x = raster_.Anchor(d.x1, Dot());
      const auto y = raster_.Anchor(d.y1, Dot());
      // Text returns true without checking whether any glyph pixel actually changed.
      if (!x || !y || !text_) return false;
      text_->Paint({pixels_.data(), deviceWidth_, deviceWidth_, deviceHeight_}, *x, *y, d.x2,
                   scale_, d.colour, texts_[d.extra]);
      return true;
    }
  }
  return false;
}

void RasterSurface::PrintText(const std::string& text) {
  // Without a painter the line height is 0, so printed lines stay on one row.
  const float lineHeight = text_ ? text_->LineSpacing(fontPoints_) : 0.0f;
  std::size_t begin = 0;
  for (;;) {
    // Only CRLF separates lines. For example, "ab\r\n" paints "ab" and then moves down twice, once
    // for "ab" and once for the empty last line.
    const std::size_t lineBreak = text.find("\r\n", begin);
    const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
    if (end > begin && !std::isnan(currentX_) && !std::isnan(currentY_)) {
      // The text goes into the log first, so that Render finds it.
      texts_.push_back(text.substr(begin, end - begin));
      LoggedDrawing drawing =
          Drawing(LoggedDrawing::Kind::Text, fore_, currentX_, currentY_, fontPoints_, 0.0f);
      // Text always uses the copy pen, whatever the current raster mode.
      drawing.mode = RasterMode::CopyPen;
      drawing.extra = static_cast<Argb>(texts_.size() - 1);
      lastWasLine_ = false;
      Draw(drawing);
    }
    // Every line, the last one too, leaves the position at the left edge one line lower.
    currentX_ = 0.0f;
    currentY_ += lineHeight;
    if (lineBreak == std::string::npos) break;
    begin = lineBreak + 2;
  }
}

void RasterSurface::SetFontSize(float points) { fontPoints_ = points; }

void RasterSurface::SetRasterMode(RasterMode mode) { mode_ = mode; }
RasterMode RasterSurface::GetRasterMode() const { return mode_; }
// The width is clamped to 1..3, which keeps it within LoggedDrawing's byte.
void RasterSurface::SetPenWidth(int width) { penWidth_ = std::clamp(width, 1, 3); }
int RasterSurface::PenWidth() const { return penWidth_; }
void RasterSurface::SetFillStyle(FillStyle style) { fillStyle_ = style; }
FillStyle RasterSurface::GetFillStyle() const { return fillStyle_; }
void RasterSurface::SetFillColor(Rgb colour) { fillColour_ = colour; }
void RasterSurface::SetForeColor(Rgb colour) { fore_ = colour; }
int RasterSurface::Width() const { return width_; }
int RasterSurface::Height() const { return height_; }

Rgb RasterSurface::PixelAt(int x, int y) const {
  const long long px = DevicePixel(static_cast<float>(x));
  const long long py = DevicePixel(static_cast<float>(y));
  // Positions outside the pixels give a default Rgb.
  if (px < 0 || py < 0 || px >= deviceWidth_ || py >= deviceHeight_) return Rgb{};
  const Argb p = pixels_[static_cast<std::size_t>(py * deviceWidth_ + px)];
  return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
             static_cast<std::uint8_t>(p)};
}

void RasterSurface::PlotPoint(float x, float y, Rgb colour) {
  currentX_ = x;
  currentY_ = y;
  // A point ends any polyline.
  lastWasLine_ = false;
  Draw(Drawing(LoggedDrawing::Kind::Point, colour, x, y, x, y));
}

// Stores the line's pen and end, so that a DrawLineTo from that end continues it. The line itself
// is logged as a plain Line.
void RasterSurface::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
  currentX_ = x2;
  currentY_ = y2;
  const LoggedDrawing drawing = Drawing(LoggedDrawing::Kind::Line, colour, x1, y1, x2, y2);
  lastWasLine_ = true;
  lastLinePen_ = Pen(drawing);
  lastLineEndX_ = x2;
  lastLineEndY_ = y2;
  Draw(drawing);
}

void RasterSurface::DrawLineTo(float x, float y, Rgb colour) {
  LoggedDrawing drawing = Drawing(LoggedDrawing::Kind::Line, colour, currentX_, currentY_, x, y);
  // A line that goes on from the previous one with the same pen belongs to its polyline.
  const RasterPen pen = Pen(drawing);
  // This needs a previous line with the same mode, colour and width that ended exactly at the
  // current position, and a log below its cap.
  if (lastWasLine_ && lastLinePen_.mode == pen.mode && lastLinePen_.colour == pen.colour &&
      lastLinePen_.width == pen.width && lastLineEndX_ == currentX_ && lastLineEndY_ == currentY_ &&
      log_.size() < kMaxLoggedDrawings) {
    drawing.kind = LoggedDrawing::Kind::LineOn;
  }
  currentX_ = x;
  currentY_ = y;
  lastWasLine_ = true;
  lastLinePen_ = pen;
  lastLineEndX_ = x;
  lastLineEndY_ = y;
  Draw(drawing);
}

void RasterSurface::DrawCircle(float x, float y, float r, Rgb colour) {
  LoggedDrawing drawing = Drawing(LoggedDrawing::Kind::Circle, colour, x, y, r, 0.0f);
  // Only the Solid fill style fills. The fill colour is stored in the drawing's pixel order.
  drawing.filled = fillStyle_ == FillStyle::Solid;
  drawing.extra = ToArgb(fillColour_, order_);
  lastWasLine_ = false;
  Draw(drawing);
}

}  // namespace kaznel
