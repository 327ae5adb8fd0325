/*
 * Paints a GridPicture anti-aliased with QPainter. Each curve's pieces become quadratic painter
 * paths stroked in the curve's colour, and dotted curves get a dash pattern. The curve's markers
 * then follow as filled discs. An optional vertex marker is drawn last as an unfilled ring. The
 * painter's state is saved and restored around all of this.
 */
#include "render/smooth_grid.h"

#include <QPainter>

#include "core/palette.h"

namespace kaznel {

namespace {

QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace

QPainterPath PathOf(const CurvePiece& piece) {
  // The path starts at the piece's start, and each segment adds one quadratic curve through its
  // control point to its end.
  QPainterPath path;
  path.moveTo(PointOf(piece.start));
  for (const QuadSegment& segment : piece.segments) {
    path.quadTo(PointOf(segment.control), PointOf(segment.end));
  }
  return path;
}

void PaintGridPicture(QPainter& painter, const GridPicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const PictureCurve& curve : picture.curves) {
    const QColor colour = ToQColor(curve.colour);
    QPen pen(colour, kSmoothCurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (curve.dotted) {
      // Qt's dash pattern is in units of the pen's width, as the shared values are.
      pen.setDashPattern({kSmoothDotDash, kSmoothDotGap});
    }
    painter.setPen(pen);
    // Strokes get no brush, so the open paths are never filled. Discs get no pen, so they have no
    // outline.
    painter.setBrush(Qt::NoBrush);
    for (const CurvePiece& piece : curve.shape.pieces) painter.drawPath(PathOf(piece));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const PlotPoint& marker : curve.shape.markers) {
      painter.drawEllipse(PointOf(marker), kSmoothMarkerRadius, kSmoothMarkerRadius);
    }
  }
  if (picture.vertexMarker) {
    // The vertex ring uses the curve pen width and the palette's vertex colour.
    painter.setPen(QPen(ToQColor(PaletteColor(kVertexMarkerColour)), kSmoothCurveWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(PointOf(*picture.vertexMarker), kSmoothVertexRadius, kSmoothVertexRadius);
  }
  painter.restore();
}

}  // namespace kaznel
