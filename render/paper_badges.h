#pragma once

#include <optional>
#include <vector>

#include "core/formula_record.h"

namespace kaznel {

// Where the numbered badges of a paper graph go: each on its own curve, or a short leader away
// from it, where it covers no other curve, badge, axis label or line at +-5, and lies nearer
// its own curve than any other. Positions are the grid surface's pixels (16 a unit, the grid
// 0..320, y downwards). No drawing library is involved.

struct PixelPoint {
  double x = 0.0;
  double y = 0.0;
};

// Points along the visible part of a record's curve (as drawn: its span, inside the grid), at
// most `step` pixels apart; empty for an invalid record or one wholly outside the grid.
std::vector<PixelPoint> CurvePoints(FormulaRecord record, double step);

struct BadgePlace {
  PixelPoint centre;
  // The point of the curve the badge belongs to: where a leader starts when the badge is not
  // on the curve itself.
  PixelPoint onCurve;
  bool leader = false;
};

// One place per record, in the same order; nullopt for a curve that shows nowhere in the grid.
// Badges are placed in order, each clear of those before it; where no place is clear of
// everything, the badge keeps clear of other badges and labels and nearest its own curve, and
// lets another curve or a line at +-5 pass under it.
std::vector<std::optional<BadgePlace>> PlaceBadges(const std::vector<FormulaRecord>& records,
                                                   double radius);

// The boxes of the seven axis labels (left, top, right, bottom) in the grid's pixels, as the
// paper draws them at `labelPixels` high.
struct PixelBox {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};
std::vector<PixelBox> AxisLabelBoxes(double labelPixels);

}  // namespace kaznel
