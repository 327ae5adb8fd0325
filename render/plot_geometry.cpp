#include "render/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry.h"

namespace kaznel {

namespace {

// How far beyond r an unbounded side of a curve runs, in grid units.
constexpr float kUnboundedOverrun = 3.0f;

// How far from the vertex an open side of the curve is sampled: r + 3 grid units, or farther
// where the curve has not yet left the grid there. A flat curve whose vertex lies at the
// grid's bottom edge, for example, climbs only 10 of its 20 units within r, and would
// otherwise end in the middle of the grid.
float OpenSideReach(float a, float r, const FormulaRecord& record, bool rightSide) {
  const double vx = record.VertexX;
  const double vy = record.VertexY;
  const double toSideEdge = rightSide ? 10.0 - vx : 10.0 + vx;
  const double toFarEdge = a > 0.0f ? 10.0 - vy : 10.0 + vy;
  const double toLevelEdge =
      std::sqrt(std::max(0.0, toFarEdge) / std::fabs(static_cast<double>(a)));
  // One unit beyond the edge, so that the last segment crosses it.
  const auto leaving = static_cast<float>(std::min(toSideEdge, toLevelEdge) + 1.0);
  const float usual = r + kUnboundedOverrun;
  return leaving > usual ? leaving : usual;
}

}  // namespace

float HalfHeightReach(float a) {
  return static_cast<float>(std::sqrt(10.0 / std::fabs(static_cast<double>(a))));
}

Rgb GridLineColour(int i) {
  if (i == 10) return PaletteColor(12);
  if (i == 5 || i == 15) return PaletteColor(1);
  return PaletteColor(7);
}

const std::array<GridLabel, 7>& GridLabels() {
  static const std::array<GridLabel, 7> labels = {{
      {-0.7f, 0.0f, "O"},
      {-6.0f, 0.0f, "-5"},
      {4.7f, 0.0f, "5"},
      {-0.7f, 5.5f, "5"},
      {-1.2f, -4.5f, "-5"},
      {9.0f, 0.5f, "ｘ"},
      {-0.7f, 10.0f, "ｙ"},
  }};
  return labels;
}

CurveSpan SamplingRange(const FormulaRecord& record) {
  const float a = Coefficient(record);
  const float r = HalfHeightReach(a);
  const float start = HasLowerBound(record) ? record.DomainLow
                                            : record.VertexX - OpenSideReach(a, r, record, false);
  const float end = HasUpperBound(record) ? record.DomainHigh
                                          : record.VertexX + OpenSideReach(a, r, record, true);
  return {a, start, end};
}

void OrderBounds(FormulaRecord& record) {
  if (record.DomainLow > record.DomainHigh) std::swap(record.DomainLow, record.DomainHigh);
}

bool EndMarkerShown(float a, float xb) { return a != 0.0f && !(std::fabs(xb) > kGridHalfExtent); }

double CurveY(float a, float x, const FormulaRecord& record) {
  const float d = x - record.VertexX;
  return static_cast<double>(a) * d * d + record.VertexY;
}

namespace {

constexpr double kHalf = kGridHalfExtent;
// Segments no longer than this in x keep the control points near the curve, so that dash
// patterns and clipping in every output follow it closely.
constexpr double kMaxSegmentWidth = 1.0;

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

PlotPoint ToPixels(double x, double y) { return {GridToPixelX(x), GridToPixelY(y)}; }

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

CurvePiece PieceOf(const Parabola& curve, Interval span) {
  const int count =
      std::max(1, static_cast<int>(std::ceil((span.high - span.low) / kMaxSegmentWidth)));
  const double width = (span.high - span.low) / count;
  CurvePiece piece{ToPixels(span.low, curve.Y(span.low)), {}};
  for (int i = 0; i < count; ++i) {
    const double x0 = span.low + width * i;
    const double x1 = i + 1 == count ? span.high : x0 + width;
    // A parabola's arc is exactly the quadratic Bezier whose control point is where the
    // tangents at both ends meet.
    const double xm = (x0 + x1) / 2.0;
    const double ym = curve.Y(x0) + curve.Slope(x0) * (xm - x0);
    piece.segments.push_back({ToPixels(xm, ym), ToPixels(x1, curve.Y(x1))});
  }
  return piece;
}

}  // namespace

CurveShape BuildCurveShape(FormulaRecord record) {
  CurveShape result;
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
    result.pieces.push_back(PieceOf(curve, piece));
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

CurveShape BuildWholeCurveShape(FormulaRecord record) {
  record.DomainLow = kNoLowerBound;
  record.DomainHigh = kNoUpperBound;
  return BuildCurveShape(record);
}

}  // namespace kaznel
