#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "core/formula_record.h"
#include "render/drawing_surface.h"
#include "render/plot_geometry.h"

namespace kaznel {

// Draws everything on the grid surface pctCood: the grid with its labels, curves with the
// NOT-XOR pen, domain end markers, dotted whole parabolas and the XOR vertex marker. Which
// raster mode and fill style each routine leaves on the surface is part of its contract.
//
// Beside the pixels it keeps what it has drawn as a picture (Picture), so that a face that
// shows the grid smooth above a scale of 1 shows exactly what the pixels show: the same calls
// change both, whoever makes them (the formula list, an input under way, practice).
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

  // What the surface shows over its grid lines since the last DrawGrid, in drawing order. A
  // drawing in a NOT-XOR or XOR mode removes the same drawing in the same colour that is already
  // there, as it does on the pixels; one in the copy pen adds it once. The shapes are built when
  // first asked for, and the reference stays valid until the next drawing call.
  const GridPicture& Picture() const;

 private:
  enum class Drawing { Curve, Dots, EndMarker };
  // One drawing call as the picture keeps it; an end marker's curve has coefficient `a` and the
  // marker lies above x = `at`.
  struct Drawn {
    Drawing drawing;
    Rgb colour;
    FormulaRecord record;
    float a = 0.0f;
    float at = 0.0f;
    // Drawn away again (NOT-XOR or XOR): it keeps its place, so that drawing it once more
    // gives the picture it was part of, in the same order.
    bool away = false;
    bool Same(const Drawn& other) const {
      return drawing == other.drawing && colour == other.colour && record == other.record &&
             a == other.a && at == other.at;
    }
  };
  void Keep(const Drawn& drawn);
  void SetMode(RasterMode mode);

  DrawingSurface& surface_;
  std::bitset<kFormulaCapacity> shown_;
  RasterMode mode_ = RasterMode::CopyPen;
  std::vector<Drawn> drawn_;
  std::vector<PlotPoint> vertexMarkers_;
  mutable std::optional<GridPicture> picture_;
};

}  // namespace kaznel
