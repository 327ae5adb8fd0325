#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/drawing_surface.h"
#include "render/pixel_raster.h"

namespace kaznel {

// What a surface is made of when its window creates it.
// How a surface's pixels lie in memory. Argb32 is 0xAARRGGBB in one 32-bit word, as a QImage
// of Format_RGB32 holds them; RgbaBytes puts red, green, blue and alpha in that byte order, as
// a canvas's ImageData holds them, so the page shows the pixels without converting them. The
// pens work bitwise on each channel alike, so every drawing gives the same picture in both.
enum class PixelOrder { Argb32, RgbaBytes };

struct SurfaceSettings {
  int width = 0;   // drawing area in pixels, frame excluded
  int height = 0;  // drawing area in pixels, frame excluded
  Rgb background;
  Rgb fore;  // colour of printed text until SetForeColor
  std::string fontFamily;
  float fontPoints = 0.0f;
  bool bold = false;
  PixelOrder order = PixelOrder::Argb32;
};

// The frame of every picture box is a single line, one pixel wide, around the drawing area.
inline constexpr int kSurfaceFrameWidth = 1;

// pctCood: 323 x 323 pixels with its frame, so the drawing area holds the grid's pixels 0..320;
// the window's background and text colours, font "System" 13.5 pt bold.
SurfaceSettings GridSurfaceSettings();
// pctShiki: 324 x 49 pixels with its frame, pure blue with white text, "ＭＳ 明朝" 13.5 pt bold.
SurfaceSettings StripSurfaceSettings();

// Pixel size of a font of `points` at 96 dpi, so 13.5 pt is 18 design pixels on every screen.
int DesignPixelSize(float points);
// The same in device pixels at `scale` device pixels per design pixel; at least 1.
int DevicePixelSize(float points, double scale);

// Paints text for a RasterSurface with the fonts of one face (Qt on the desktop, the canvas
// in the browser). Made for one surface's font family and weight.
class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // Distance from one text line to the next, in design pixels, for a font of `points`.
  virtual float LineSpacing(float points) = 0;
  // Paints the glyphs of one line of UTF-8 `text` into `image` in `colour` with the copy pen:
  // no antialiasing, nothing behind the glyphs. The line's top-left corner is device pixel
  // (x, y) and the font is `points` large at `scale` device pixels per design pixel
  // (DevicePixelSize). What falls outside the image is left out.
  virtual void Paint(const PixelImage& image, long long x, long long y, float points, double scale,
                     Argb colour, const std::string& text) = 0;
};

// A DrawingSurface on pixels of its own. Points, lines and circles are rasterised here, pixel
// by pixel (PixelRaster), so that the XOR and NOT-XOR pens invert exactly and a polyline never
// paints a shared point twice (a line leaves out its end pixel); text goes to the face's
// TextPainter. Both faces of the program draw the graph through this class.
//
// Positions, Width() and Height() are design pixels at every scale. The pixels hold Scale()
// device pixels for each design pixel, so a zoomed window or a high-density screen shows
// everything drawn at the device's own resolution. The surface keeps a log of what was drawn
// since the last Clear and draws it again when the scale changes, so the picture, including
// XOR markers and hidden curves, stays exactly as it was.
//
// Fractional positions are rounded to the nearest pixel (halves upwards); positions beyond
// +-2^24 are pulled back to that range and NaN positions paint nothing.
class RasterSurface : public DrawingSurface {
 public:
  RasterSurface(const SurfaceSettings& settings, std::unique_ptr<TextPainter> text);

  void Clear() override;
  void MoveTo(float x, float y) override;
  void PrintText(const std::string& text) override;
  void SetFontSize(float points) override;

  void SetRasterMode(RasterMode mode) override;
  RasterMode GetRasterMode() const override;
  void SetPenWidth(int width) override;
  int PenWidth() const override;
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

  // Device pixels per design pixel; 1 at first. Setting another scale makes the pixels anew
  // at that resolution and draws everything since the last Clear on them again.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // While paused, drawings change the log and the settings as usual but no pixel: a face that
  // shows the picture another way at this scale (smooth, from the program's geometry) saves the
  // raster's work. The pixels then keep the surface's size at the scale but not its picture.
  // Resuming draws the whole log on them at the current scale, as a scale change does.
  void SetPixelsPaused(bool paused);
  bool PixelsPaused() const { return paused_; }
  // SetScale for a face that shows the pixels only where `pixelsShown` and pauses them
  // elsewhere: pausing before the new scale, or resuming after it, draws the log at most once.
  void SetScaleShown(double scale, bool pixelsShown);
  // Device pixels that show one design pixel: the scale rounded to a whole number.
  int Dot() const { return raster_.Dot(); }
  // The first device pixel, along one axis, of the block that shows design position p.
  long long DevicePixel(float p) const;

  // The picture as drawn so far, DeviceWidth() x DeviceHeight() pixels 0xFFRRGGBB row after
  // row; the pointer is valid until the next drawing.
  const Argb* Pixels() const { return pixels_.data(); }
  int DeviceWidth() const { return deviceWidth_; }
  int DeviceHeight() const { return deviceHeight_; }
  // The colour shown at design pixel (x, y): the first device pixel of its block.
  Rgb PixelAt(int x, int y) const;
  float FontSize() const { return fontPoints_; }
  float CurrentX() const { return currentX_; }
  float CurrentY() const { return currentY_; }

  // `onChange` runs on the first change of the picture after construction or after the last
  // AcknowledgeChanges (of the pixels, or of the log while they are paused, since a face then
  // shows the picture another way), so a view can schedule one repaint for a whole series of
  // drawings.
  void SetChangeCallback(std::function<void()> onChange);
  // Called once the changes so far have reached the screen.
  void AcknowledgeChanges() { changePending_ = false; }
  // Whether the picture changed since construction or the last AcknowledgeChanges.
  bool ChangesPending() const { return changePending_; }

 protected:
  // Runs before any pixel is written, so that a subclass can make the pixels its own again
  // when it lent them out (TakePixels).
  virtual void BeforeWrite() {}
  // Hands out the pixels as they are and keeps drawing on a copy of them: whoever holds the
  // returned vector's memory sees no later drawing.
  std::vector<Argb> TakePixels();

 private:
  // One drawing since the last Clear, with every setting it depended on. Compact, because a
  // full redraw logs some 20,000 of them.
  struct LoggedDrawing {
    enum class Kind : std::uint8_t { Point, Line, LineOn, Circle, Text };
    Kind kind;
    RasterMode mode;
    std::uint8_t penWidth;
    bool filled;
    Argb colour;
    Argb extra;            // fill colour of a circle, index in texts_ of a text
    float x1, y1, x2, y2;  // a circle's radius in x2, a text's points in x2
  };

  void NotifyChanged();
  void Attach();
  RasterPen Pen(const LoggedDrawing& drawing) const;
  // Draws one logged drawing on the pixels; returns whether a pixel changed.
  bool Render(const LoggedDrawing& drawing);
  // Draws and logs one drawing.
  void Draw(const LoggedDrawing& drawing);
  LoggedDrawing Drawing(LoggedDrawing::Kind kind, Rgb colour, float x1, float y1, float x2,
                        float y2) const;
  void Rebuild();
  // Sizes the pixels for the scale and fills them with the background, without the log.
  void Resize();

  int width_;
  int height_;
  double scale_ = 1.0;
  bool paused_ = false;
  int deviceWidth_ = 1;
  int deviceHeight_ = 1;
  std::vector<Argb> pixels_;
  PixelRaster raster_;
  std::unique_ptr<TextPainter> text_;
  std::vector<LoggedDrawing> log_;
  std::vector<std::string> texts_;
  // When the log grew too long, the picture at that moment stands in for its start.
  std::vector<Argb> base_;
  int baseWidth_ = 0;
  int baseHeight_ = 0;
  PixelOrder order_;
  Argb background_;
  float fontPoints_;
  Rgb fore_;
  Rgb fillColour_;
  RasterMode mode_ = RasterMode::CopyPen;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int penWidth_ = 1;
  float currentX_ = 0.0f;
  float currentY_ = 0.0f;
  // The last drawing when it was a line: a DrawLineTo from its end with the same pen continues
  // its polyline.
  bool lastWasLine_ = false;
  RasterPen lastLinePen_;
  float lastLineEndX_ = 0.0f;
  float lastLineEndY_ = 0.0f;
  std::function<void()> onChange_;
  bool changePending_ = false;
};

}  // namespace kaznel
