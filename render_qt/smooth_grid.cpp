#include "render_qt/smooth_grid.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/palette.h"
#include "render_qt/dot_stamps.h"

namespace kaznel {

namespace {

QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// Straight steps per design pixel of a segment's control polygon when walking along it: the
// chords then follow the curve far closer than a device pixel.
constexpr double kWalkStepsPerPixel = 4.0;

double Distance(QPointF from, QPointF to) {
  const QPointF d = to - from;
  return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

// The middles of the dots that a pen dashed kSmoothDotDash on, kSmoothDotGap off (in pen
// widths) leaves along `piece`, the pattern starting at its start as Qt's dashes do.
std::vector<QPointF> DotCentres(const CurvePiece& piece) {
  constexpr double kPeriod = (kSmoothDotDash + kSmoothDotGap) * kSmoothCurveWidth;
  std::vector<QPointF> dots;
  if (piece.segments.empty()) return dots;
  double toNext = kSmoothDotDash * kSmoothCurveWidth / 2.0;
  QPointF start = PointOf(piece.start);
  for (const QuadSegment& segment : piece.segments) {
    const QPointF control = PointOf(segment.control);
    const QPointF end = PointOf(segment.end);
    const double polygon = Distance(start, control) + Distance(control, end);
    const int steps = std::max(1, static_cast<int>(std::ceil(polygon * kWalkStepsPerPixel)));
    QPointF from = start;
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const QPointF to = (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
      double left = Distance(from, to);
      while (left >= toNext) {
        from += (to - from) * (toNext / left);
        dots.push_back(from);
        left -= toNext;
        toNext = kPeriod;
      }
      toNext -= left;
      from = to;
    }
    start = end;
  }
  return dots;
}

}  // namespace

QPainterPath PathOf(const CurvePiece& piece) {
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
  DotStamps dots(painter, kSmoothCurveWidth / 2.0);
  for (const PictureCurve& curve : picture.curves) {
    const QColor colour = ToQColor(curve.colour);
    if (curve.dotted) {
      // Discs where the dashes would be: Qt fills a dashed pen's hundreds of dots as one shape
      // that spans the whole picture, many times slower than stamped discs.
      for (const CurvePiece& piece : curve.shape.pieces) {
        dots.Paint(painter, DotCentres(piece), colour);
      }
    } else {
      painter.setPen(QPen(colour, kSmoothCurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      for (const CurvePiece& piece : curve.shape.pieces) painter.drawPath(PathOf(piece));
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
    }
    for (const PlotPoint& marker : curve.shape.markers) {
      painter.drawEllipse(PointOf(marker), kSmoothMarkerRadius, kSmoothMarkerRadius);
    }
  }
  painter.setPen(QPen(ToQColor(PaletteColor(kVertexMarkerColour)), kSmoothCurveWidth));
  painter.setBrush(Qt::NoBrush);
  for (const PlotPoint& marker : picture.vertexMarkers) {
    painter.drawEllipse(PointOf(marker), kSmoothVertexRadius, kSmoothVertexRadius);
  }
  painter.restore();
}

}  // namespace kaznel
