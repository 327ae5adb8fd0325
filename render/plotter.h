#pragma once

#include <bitset>
#include <string>

#include "core/formula_record.h"
#include "render/drawing_surface.h"

namespace kaznel {

// Draws everything on the grid surface pctCood: the grid with its labels, curves with the
// NOT-XOR pen, domain end markers, dotted whole parabolas and the XOR vertex marker. Which
// raster mode and fill style each routine leaves on the surface is part of its contract.
class Plotter {
 public:
  explicit Plotter(DrawingSurface& surface);

  // Clears the surface and draws the 21 + 21 grid lines and the seven labels; copy pen.
  void DrawGrid();
  // Prints text with its top-left corner at grid (x, y) in PaletteColor(n).
  void PrintOnGrid(float x, float y, const std::string& text, int n);
  // Draws the record's curve over its domain in ColorForIndex(index), with end markers at
  // bounds inside -10..10: the curve reaches each bound, and an open side runs until it has
  // left the grid. Puts the record's bounds in order. Returns a, or 0 for an invalid record,
  // which draws nothing (the caller tells the user).
  float DrawParabola(FormulaRecord& record, int index);
  // The whole parabola as dots, in the surface's current raster mode. Returns a or 0.
  float DrawDottedParabola(const FormulaRecord& record, int index);
  // A filled dot of radius 2 on the curve above xb; nothing when a = 0 or |xb| > 10.
  void DrawEndMarker(float a, float xb, const FormulaRecord& record, int index);
  // An XOR circle of radius 4 at grid (x, y); a second call at the same point removes it.
  void ToggleVertexMarker(float x, float y);

  // Whether the curve segments of list index `index` show on the surface: each DrawParabola of
  // a valid record draws or, drawn again with the NOT-XOR pen, removes them; DrawGrid removes
  // all. What paper output shows of the screen's graph.
  bool CurveShown(int index) const;

 private:
  DrawingSurface& surface_;
  std::bitset<kFormulaCapacity> shown_;
};

}  // namespace kaznel
