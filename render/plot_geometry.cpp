#include "render/plot_geometry.h"

#include <cmath>
#include <utility>

namespace kaznel {

namespace {

// How far beyond r an unbounded side of a curve runs, in grid units.
constexpr float kUnboundedOverrun = 3.0f;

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
  const float start =
      HasLowerBound(record) ? record.DomainLow : record.VertexX - r - kUnboundedOverrun;
  const float end =
      HasUpperBound(record) ? record.DomainHigh : record.VertexX + r + kUnboundedOverrun;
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
