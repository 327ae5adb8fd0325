#pragma once

#include <array>

namespace kaznel {

// Exactly these values in DomainLow / DomainHigh mean "no bound on that side".
inline constexpr float kNoLowerBound = -99.0f;
inline constexpr float kNoUpperBound = 99.0f;

// How many formulas the list and the store hold at most.
inline constexpr int kFormulaCapacity = 45;

// One parabola y = a(x - VertexX)^2 + VertexY through (PointX, PointY), restricted to the
// domain between the two bounds. Always copied whole.
struct FormulaRecord {
  float VertexX = 0.0f;
  float VertexY = 0.0f;
  float PointX = 0.0f;
  float PointY = 0.0f;
  float DomainLow = 0.0f;
  float DomainHigh = 0.0f;

  friend bool operator==(const FormulaRecord&, const FormulaRecord&) = default;
};

// dx = PointX - VertexX and dy = PointY - VertexY, each a single-precision difference.
float DeltaX(const FormulaRecord& record);
float DeltaY(const FormulaRecord& record);

// A record is valid when dx and dy are both non-zero (the bounds play no part).
bool IsValid(const FormulaRecord& record);

// a = dy / (dx * dx) in single precision. Only meaningful for a valid record.
float Coefficient(const FormulaRecord& record);

// Exact comparison with the marker values.
bool HasLowerBound(const FormulaRecord& record);
bool HasUpperBound(const FormulaRecord& record);

}  // namespace kaznel
