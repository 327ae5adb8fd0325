#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/drawing_surface.h"

namespace kaznel {

// What one drawing paints with: the raster mode, the colour and the pen width in design pixels.
struct RasterPen {
  RasterMode mode = RasterMode::CopyPen;
  QRgb colour = 0;
  int width = 1;
};

// Paints points, lines and circles into an RGB32 image pixel by pixel, so that the XOR and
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
  // Draws into `image` (RGB32) from now on. Call again after the image was replaced or
  // copied; the raster keeps no reference beyond the pixel pointer.
  void Attach(QImage& image, double scale);

  double Scale() const { return scale_; }
  int Dot() const { return dot_; }
  // The first device pixel, along one axis, of a block of `size` device pixels centred on
  // design position p; nothing for NaN. Positions beyond +-2^24 are pulled back to that range.
  std::optional<long long> Anchor(float p, int size) const;

  // Returns whether any pixel was painted, as do Line and Circle.
  bool Point(float x, float y, const RasterPen& pen);
  // `continuesStroke`: the line goes on from the previous line of the same polyline, and no
  // pixel that the polyline already painted is painted again (only wide lines can meet so).
  bool Line(float x1, float y1, float x2, float y2, const RasterPen& pen, bool continuesStroke);
  // Outline ring of the pen's width around radius r, and the inside in `fill` when filled.
  bool Circle(float x, float y, float r, const RasterPen& pen, bool filled, QRgb fill);

 private:
  void PaintPixel(long long x, long long y);
  bool PaintLine(long long x0, long long y0, long long x1, long long y1, int run, int runOffset);

  uchar* pixels_ = nullptr;
  qsizetype stride_ = 0;
  long long width_ = 0;
  long long height_ = 0;
  double scale_ = 1.0;
  int dot_ = 1;
  // The pen of the drawing under way.
  RasterMode mode_ = RasterMode::CopyPen;
  QRgb colour_ = 0;
  // For each device pixel, the polyline that painted it last (wide polylines only).
  std::vector<std::uint32_t> strokeOf_;
  std::uint32_t stroke_ = 0;
  bool stamping_ = false;
};

}  // namespace kaznel
