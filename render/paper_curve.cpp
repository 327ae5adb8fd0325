#include "render/paper_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry.h"
#include "render/plot_geometry.h"

namespace kaznel {

namespace {

constexpr double kHalf = kGridHalfExtent;
// Pieces no longer than this in x keep the control points near the curve, so that dash
// patterns and clipping in every output format follow it closely.
constexpr double kMaxPieceWidth = 1.0;

struct Interval {
  double low;
  double high;
};

struct Parabola {
  double a;
  double p;
  double q;
  double Y(double x) const { return a * (x - p) * (x - p) + q; }
  double Slope(double x) const { return 2.0 * a * (x - p); }
};

QPointF ToPixels(double x, double y) { return {GridToPixelX(x), GridToPixelY(y)}; }

// The x intervals on which -10 <= y <= 10, in increasing order.
std::vector<Interval> InsideGridHeight(const Parabola& curve) {
  // With a < 0 the same holds for -y, which has the same limits.
  const double a = std::fabs(curve.a);
  const double q = curve.a < 0.0 ? -curve.q : curve.q;
  if (a == 0.0) {
    if (std::fabs(q) <= kHalf) return {{-INFINITY, INFINITY}};
    return {};
  }
  if (q > kHalf) return {};
  const double outer = std::sqrt((kHalf - q) / a);
  const double inner = q < -kHalf ? std::sqrt((-kHalf - q) / a) : 0.0;
  if (inner == 0.0) return {{curve.p - outer, curve.p + outer}};
  return {{curve.p - outer, curve.p - inner}, {curve.p + inner, curve.p + outer}};
}

void AddPieces(const Parabola& curve, Interval span, QPainterPath& path) {
  const int count =
      std::max(1, static_cast<int>(std::ceil((span.high - span.low) / kMaxPieceWidth)));
  const double width = (span.high - span.low) / count;
  path.moveTo(ToPixels(span.low, curve.Y(span.low)));
  for (int i = 0; i < count; ++i) {
    const double x0 = span.low + width * i;
    const double x1 = i + 1 == count ? span.high : x0 + width;
    // A parabola's arc is exactly the quadratic Bezier whose control point is where the
    // tangents at both ends meet.
    const double xm = (x0 + x1) / 2.0;
    const double ym = curve.Y(x0) + curve.Slope(x0) * (xm - x0);
    path.quadTo(ToPixels(xm, ym), ToPixels(x1, curve.Y(x1)));
  }
}

}  // namespace

PaperCurve BuildPaperCurve(FormulaRecord record) {
  PaperCurve result;
  if (!IsValid(record)) return result;
  OrderBounds(record);
  const CurveSpan span = SamplingRange(record);
  const Parabola curve{span.a, record.VertexX, record.VertexY};
  if (!std::isfinite(curve.a) || !std::isfinite(curve.p) || !std::isfinite(curve.q)) return result;
  if (std::isnan(span.start) || std::isnan(span.end)) return result;

  const double low = std::max(static_cast<double>(span.start), -kHalf);
  const double high = std::min(static_cast<double>(span.end), kHalf);
  for (const Interval& inside : InsideGridHeight(curve)) {
    const Interval piece{std::max(low, inside.low), std::min(high, inside.high)};
    if (!(piece.low <= piece.high)) continue;
    QPainterPath path;
    AddPieces(curve, piece, path);
    result.pieces.push_back(std::move(path));
    result.labelAnchor = ToPixels(piece.high, curve.Y(piece.high));
  }

  for (const auto& [has, bound] : {std::pair{HasLowerBound(record), record.DomainLow},
                                   std::pair{HasUpperBound(record), record.DomainHigh}}) {
    if (!has || !EndMarkerShown(span.a, bound)) continue;
    const double y = CurveY(span.a, bound, record);
    if (std::fabs(y) <= kHalf) result.markers.push_back(ToPixels(bound, y));
  }
  return result;
}

}  // namespace kaznel
