#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/drawing_surface.h"
#include "render/pixel_raster.h"

namespace kaznel {

// What a surface is made of when its window creates it.
struct SurfaceSettings {
  int width = 0;   // drawing area in pixels, frame excluded
  int height = 0;  // drawing area in pixels, frame excluded
  Rgb background;
  Rgb fore;  // colour of printed text until SetForeColor
  std::string fontFamily;
  float fontPoints = 0.0f;
  bool bold = false;
};

// The frame of every picture box is a single line, one pixel wide, around the drawing area.
inline constexpr int kSurfaceFrameWidth = 1;

// pctCood: 323 x 323 pixels with its frame, so the drawing area holds the grid's pixels 0..320;
// the window's background and text colours, font "System" 13.5 pt bold.
SurfaceSettings GridSurfaceSettings();
// pctShiki: 324 x 49 pixels with its frame, pure blue with white text, "ＭＳ 明朝" 13.5 pt bold.
SurfaceSettings StripSurfaceSettings();

// A DrawingSurface on an RGB32 image. Points, lines and circles are rasterised here, pixel by
// pixel (PixelRaster), so that the XOR and NOT-XOR pens invert exactly and a polyline never
// paints a shared point twice (a line leaves out its end pixel). Text goes through QPainter
// with the copy of the fore colour, no antialiasing and no box behind the glyphs.
//
// Positions, Width() and Height() are design pixels at every scale. The image holds Scale()
// device pixels for each design pixel, so a zoomed window or a high-density screen shows
// everything drawn at the device's own resolution. The surface keeps a log of what was drawn
// since the last Clear and draws it again when the scale changes, so the picture, including
// XOR markers and hidden curves, stays exactly as it was.
//
// Fractional positions are rounded to the nearest pixel (halves upwards); positions beyond
// +-2^24 are pulled back to that range and NaN positions paint nothing.
class ImageSurface final : public DrawingSurface {
 public:
  explicit ImageSurface(const SurfaceSettings& settings);

  void Clear() override;
  void MoveTo(float x, float y) override;
  void PrintText(const std::string& text) override;
  void SetFontSize(float points) override;

  void SetRasterMode(RasterMode mode) override;
  RasterMode GetRasterMode() const override;
  void SetPenWidth(int width) override;
  int PenWidth() const override;
  void SetLineStyle(LineStyle style) override;
  void SetFillStyle(FillStyle style) override;
  FillStyle GetFillStyle() const override;
  void SetFillColor(Rgb colour) override;
  void SetForeColor(Rgb colour) override;

  void PlotPoint(float x, float y, Rgb colour) override;
  void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) override;
  void DrawLineTo(float x, float y, Rgb colour) override;
  void DrawCircle(float x, float y, float r, Rgb colour) override;

  int Width() const override;
  int Height() const override;

  // Device pixels per design pixel; 1 at first. Setting another scale makes the image anew
  // at that resolution and draws everything since the last Clear on it again.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // Device pixels that show one design pixel: the scale rounded to a whole number.
  int Dot() const { return raster_.Dot(); }
  // The first device pixel, along one axis, of the block that shows design position p.
  long long DevicePixel(float p) const;

  // The picture as drawn so far, in device pixels; valid until the next drawing.
  const QImage& Image() const { return image_; }
  // The colour shown at design pixel (x, y): the first device pixel of its block.
  Rgb PixelAt(int x, int y) const;
  float FontSize() const { return fontPoints_; }
  float CurrentX() const { return currentX_; }
  float CurrentY() const { return currentY_; }

  // `onChange` runs on the first change of the image after construction or after the last
  // AcknowledgeChanges, so a widget can schedule one repaint for a whole series of drawings.
  void SetChangeCallback(std::function<void()> onChange);
  // Called once the changes so far have reached the screen.
  void AcknowledgeChanges() { changePending_ = false; }

 private:
  // One drawing since the last Clear, with every setting it depended on.
  struct LoggedDrawing {
    enum class Kind : std::uint8_t { Point, Line, LineOn, Circle, Text };
    Kind kind;
    bool filled;
    RasterPen pen;
    QRgb fill;
    float x1, y1, x2, y2;
    float size;  // radius of a circle, points of a text
    std::uint32_t text;
  };

  void NotifyChanged();
  void ApplyFont();
  void DetachPixels();
  RasterPen Pen(Rgb colour) const;
  // Draws one logged drawing on the image; returns whether a pixel changed.
  bool Render(const LoggedDrawing& drawing);
  // Draws and logs one drawing.
  void Draw(LoggedDrawing drawing);
  void Rebuild();

  int width_;
  int height_;
  double scale_ = 1.0;
  QImage image_;
  PixelRaster raster_;
  std::vector<LoggedDrawing> log_;
  std::vector<std::string> texts_;
  // When the log grew too long, the picture at that moment stands in for its start.
  QImage base_;
  QRgb background_;
  QFont font_;
  float fontPoints_;
  Rgb fore_;
  Rgb fillColour_;
  RasterMode mode_ = RasterMode::CopyPen;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int penWidth_ = 1;
  float currentX_ = 0.0f;
  float currentY_ = 0.0f;
  std::function<void()> onChange_;
  bool changePending_ = false;
};

}  // namespace kaznel
