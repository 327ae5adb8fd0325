/*
 * Converts the shape from BuildCurveShape into Qt paths and points, keeping the order of pieces
 * and markers, and sets the label anchor only when the shape has one.
 */
#include "render_qt/paper_curve.h"

#include "render/plot_geometry.h"
#include "render_qt/smooth_grid.h"

namespace kaznel {

PaperCurve BuildPaperCurve(FormulaRecord record) {
  const CurveShape shape = BuildCurveShape(record);
  PaperCurve result;
  for (const CurvePiece& piece : shape.pieces) result.pieces.push_back(PathOf(piece));
  for (const PlotPoint& marker : shape.markers) result.markers.push_back(PointOf(marker));
  if (shape.labelAnchor) result.labelAnchor = PointOf(*shape.labelAnchor);
  return result;
}

}  // namespace kaznel
