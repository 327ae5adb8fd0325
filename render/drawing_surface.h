#pragma once

#include "core/palette.h"
#include "core/text_canvas.h"

namespace kaznel {

// How a drawn pixel combines with the pixel under it, bitwise on the 24-bit colour.
enum class RasterMode {
  CopyPen = 13,    // pixel := pen
  XorPen = 7,      // pixel := pen XOR pixel
  NotXorPen = 10,  // pixel := NOT (pen XOR pixel)
};

enum class FillStyle { Transparent, Solid };

// A picture surface that keeps its image and its drawing settings from one drawing to the
// next. Positions are pixels (real numbers), origin top-left, y downwards; what falls
// outside the surface is not shown. A new surface has the copy pen, pen width 1, solid
// lines and a transparent fill.
class DrawingSurface : public TextCanvas {
 public:
  virtual void SetRasterMode(RasterMode mode) = 0;
  virtual RasterMode GetRasterMode() const = 0;
  // 1, 2 or 3 pixels, for lines and circle outlines.
  virtual void SetPenWidth(int width) = 0;
  virtual int PenWidth() const = 0;
  virtual void SetFillStyle(FillStyle style) = 0;
  virtual FillStyle GetFillStyle() const = 0;
  virtual void SetFillColor(Rgb colour) = 0;
  // Colour of printed text.
  virtual void SetForeColor(Rgb colour) = 0;

  // Paints one pixel; (x, y) becomes the current position.
  virtual void PlotPoint(float x, float y, Rgb colour) = 0;
  // Straight line; (x2, y2) becomes the current position. Like the classic line-to, the end
  // pixel is not painted, so a polyline never paints a shared point twice.
  virtual void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Line from the current position to (x, y), which becomes the current position.
  virtual void DrawLineTo(float x, float y, Rgb colour) = 0;
  // Circle of radius r pixels centred at (x, y): outline in `colour` with the pen width,
  // inside in the fill colour while the fill style is solid.
  virtual void DrawCircle(float x, float y, float r, Rgb colour) = 0;

  // Size of the drawing area in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace kaznel
