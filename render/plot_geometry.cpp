#include "render/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

}  // namespace kaznel
