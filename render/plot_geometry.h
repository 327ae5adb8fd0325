#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/formula_record.h"
#include "core/palette.h"

namespace kaznel {

// The geometry of the graph that the screen plotter and the paper renderer share: which grid
// lines and labels there are, where a curve starts and ends, and which domain ends carry a
// marker. Positions are grid units (-10..10, y upwards); each drawing maps them to its device.

inline constexpr int kGridLineCount = 21;  // lines at grid -10, -9, ..., 10 in each direction
inline constexpr float kGridHalfExtent = 10.0f;
// The grid surface's scale: 16 pixels a grid unit, so the grid spans pixels 0..320. Paper
// output lays out in these pixels too and scales them to its device.
inline constexpr float kGridPixelsPerUnit = 16.0f;
inline constexpr float kGridSidePixels = 2.0f * kGridHalfExtent * kGridPixelsPerUnit;

// Colour of grid line i (0..20, grid coordinate i - 10): the axes light red, the lines at +-5
// blue, every other line light grey.
Rgb GridLineColour(int i);

// One axis label: its text (UTF-8) with its top-left corner at grid (x, y).
struct GridLabel {
  float x;
  float y;
  const char* text;
};

// The seven labels in the order they are drawn, all in palette entry kGridLabelColour.
inline constexpr int kGridLabelColour = 0;
const std::array<GridLabel, 7>& GridLabels();

// r = sqrt(10 / |a|) rounded to single once: how far from the vertex the curve has moved the
// grid's half-height.
float HalfHeightReach(float a);

// Where the curve of a valid record with its bounds in order is drawn: x from start to end
// (single precision), with coefficient a. A missing bound is replaced by the vertex x -+
// (r + 3), r = HalfHeightReach(a), or farther where the curve has not yet left the grid there.
struct CurveSpan {
  float a;
  float start;
  float end;
};
CurveSpan SamplingRange(const FormulaRecord& record);

// Puts a record's bounds in order (low <= high), as drawing it does.
void OrderBounds(FormulaRecord& record);

// True where a domain end xb carries a round marker: a != 0 and |xb| <= 10.
bool EndMarkerShown(float a, float xb);

// The curve's height at x in grid units: a * d * d + VertexY with d = x - VertexX rounded to
// single precision, the rest in double precision.
double CurveY(float a, float x, const FormulaRecord& record);

// A point in the grid surface's pixels (16 a grid unit, origin at 160, 160, y downwards), at
// full precision: smooth drawings scale it to their device.
struct PlotPoint {
  double x;
  double y;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// One quadratic Bezier segment, starting where the one before it ended.
struct QuadSegment {
  PlotPoint control;
  PlotPoint end;
};

// One connected part of a curve inside the grid square.
struct CurvePiece {
  PlotPoint start;
  std::vector<QuadSegment> segments;
};

// The curve of one record as exact quadratic Bezier pieces rather than samples, so that it stays
// smooth at any size: the parts of its span (SamplingRange) that lie inside the grid square
// -10..10, and the round markers at the domain ends that carry one and lie inside it. The
// screen above a scale of 1 and paper draw from it.
struct CurveShape {
  std::vector<CurvePiece> pieces;  // in drawing order; none for an invalid record
  std::vector<PlotPoint> markers;
  // Where the last piece leaves the grid or ends: the place of a number label.
  std::optional<PlotPoint> labelAnchor;
};

// The curve as DrawParabola draws it, bounds in any order. Never fails; records from files
// with infinite or NaN fields give what is finite of them.
CurveShape BuildCurveShape(FormulaRecord record);
// The whole parabola through the record's vertex and point, bounds left out and no markers: the
// dotted continuation of a curve with a bound.
CurveShape BuildWholeCurveShape(FormulaRecord record);

// One curve of the grid's picture in its colour; a dotted one is the continuation of a curve
// with a bound, or the parabola of an input under way.
struct PictureCurve {
  CurveShape shape;
  Rgb colour;
  bool dotted = false;
};

// What the grid shows over its lines, for drawing it smooth: the curves and domain end markers
// in drawing order, and the vertex markers (palette entry kVertexMarkerColour) of an input under
// way or of a practice answer.
struct GridPicture {
  std::vector<PictureCurve> curves;
  std::vector<PlotPoint> vertexMarkers;
};
inline constexpr int kVertexMarkerColour = 6;

}  // namespace kaznel
