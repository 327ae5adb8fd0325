#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <string>

#include "render/drawing_surface.h"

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
// pixel, so that the XOR and NOT-XOR pens invert exactly and a polyline never paints a shared
// point twice (a line leaves out its end pixel). Text goes through QPainter with the copy of
// the fore colour, no antialiasing and no box behind the glyphs.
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

  // The picture as drawn so far; valid until the next drawing.
  const QImage& Image() const { return image_; }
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
  void NotifyChanged();
  void ApplyFont();
  void DetachPixels();
  void PaintPixel(int x, int y, QRgb pen);
  void PaintLine(long long x0, long long y0, long long x1, long long y1, QRgb pen);

  QImage image_;
  uchar* pixels_ = nullptr;  // image_'s pixels, valid from DetachPixels to the end of a drawing
  qsizetype stride_ = 0;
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
