#pragma once

#include <QPainterPath>

#include "render/plot_geometry.h"
#include "render/smooth_style.h"

class QPainter;

namespace kaznel {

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
