/*
 * Derives a parabola's differences, validity and coefficient from a record, and tests each bound
 * by exact equality with its marker value.
 */
#include "core/formula_record.h"

namespace kaznel {

float DeltaX(const FormulaRecord& record) { return record.PointX - record.VertexX; }

float DeltaY(const FormulaRecord& record) { return record.PointY - record.VertexY; }

bool IsValid(const FormulaRecord& record) {
  return DeltaX(record) != 0.0f && DeltaY(record) != 0.0f;
}

// With vertex (1, 2) and point (3, 10), dx = 2 and dy = 8, so a = 8 / 4 = 2.
float Coefficient(const FormulaRecord& record) {
  const float dx = DeltaX(record);
  const float squared = dx * dx;
  return DeltaY(record) / squared;
}

bool HasLowerBound(const FormulaRecord& record) { return record.DomainLow != kNoLowerBound; }

bool HasUpperBound(const FormulaRecord& record) { return record.DomainHigh != kNoUpperBound; }

}  // namespace kaznel
