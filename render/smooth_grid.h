#pragma once

#include <QPainterPath>

#include "render/plot_geometry.h"

class QPainter;

namespace kaznel {

// The widths of a smooth picture, in design pixels (the grid surface's pixels at 100 %).
inline constexpr double kSmoothCurveWidth = 1.5;
inline constexpr double kSmoothMarkerRadius = 2.5;
inline constexpr double kSmoothVertexRadius = 4.0;

// A point of the shared geometry for a painter.
inline QPointF PointOf(const PlotPoint& point) { return {point.x, point.y}; }
// One piece of a curve as a painter path in the grid surface's pixels.
QPainterPath PathOf(const CurvePiece& piece);

// Strokes `picture` anti-aliased on `painter`, whose coordinates are the grid surface's design
// pixels with each pixel's block centred on its position (as the raster lines lie): curves
// kSmoothCurveWidth wide, dotted ones as round dots, end markers as discs and the vertex marker
// as a ring. Leaves the painter as it found it.
void PaintGridPicture(QPainter& painter, const GridPicture& picture);

}  // namespace kaznel
