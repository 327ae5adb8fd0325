#pragma once

#include <QPainterPath>
#include <QPointF>
#include <optional>
#include <vector>

#include "core/formula_record.h"

namespace kaznel {

// The curve of one record for paper: the parts of its span (SamplingRange, shared with the
// screen) that lie inside the grid square -10..10, as exact quadratic Bezier pieces rather than
// samples, so that it stays smooth at any size. Coordinates are the grid surface's pixels
// (16 a unit, origin at 160, 160, y downwards), as on the screen.
struct PaperCurve {
  // One piece a visible interval of x, in drawing order; empty for an invalid record or a
  // curve wholly outside the grid.
  std::vector<QPainterPath> pieces;
  // The round markers at the domain ends that carry one and lie inside the grid.
  std::vector<QPointF> markers;
  // Where the last visible piece leaves the grid or ends: the place of a number label.
  std::optional<QPointF> labelAnchor;
};

// Builds the curve of `record` (bounds in any order) as the screen's DrawParabola would draw
// it. Never fails; records from files with infinite or NaN fields give what is finite of them.
PaperCurve BuildPaperCurve(FormulaRecord record);

}  // namespace kaznel
