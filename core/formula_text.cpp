/*
 * Writes a record as its one-line formula text from separate pieces: the sign and reduced
 * coefficient, the squared term, the constant and an optional bracketed domain. BuildFormulaText
 * checks dx and dy, then takes the coefficient from CoefficientAsWritten, which rounds dy and dx *
 * dx to 16 bits and reduces them through Gcd. It puts a copy's bounds in order before DomainText.
 */
#include "core/formula_text.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/number_format.h"

namespace kaznel {

namespace {

// Joins the pieces into one text.
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

// Rounds a non-negative float to a whole number, ties to even, and keeps it within the
// 16-bit range instead of letting an out-of-range conversion go undefined.
std::int16_t ToInt16(float value) {
  if (std::isnan(value)) return 0;
  const float rounded = std::nearbyint(value);
  if (rounded >= 32767.0f) return 32767;
  if (rounded <= -32768.0f) return -32768;
  return static_cast<std::int16_t>(rounded);
}

std::string CoefficientText(std::int16_t num, std::int16_t den) {
  // A whole coefficient of 1 is left unwritten, giving y=x^2 rather than y=1x^2.
  if (num == 0) return {};
  if (den == 1) return num == 1 ? std::string() : FormatTrimmed(num);
  return Join({FormatTrimmed(num), "/", FormatTrimmed(den)});
}

}  // namespace

std::string SquareText(std::string_view x, float vertexX) {
  if (vertexX == 0.0f) return Join({x, "^2"});
  // A negative vertex is written with a plus: vertexX = -3 gives (x+3)^2.
  if (vertexX < 0.0f) return Join({"(", x, "+", FormatTrimmed(std::fabs(vertexX)), ")^2"});
  return Join({"(", x, "-", FormatTrimmed(vertexX), ")^2"});
}

std::string ConstantText(float vertexY) {
  if (vertexY == 0.0f) return {};
  if (vertexY < 0.0f) return FormatTrimmed(vertexY);
  return Join({"+", FormatTrimmed(vertexY)});
}

std::string DomainText(float low, float high) {
  const bool lowerBound = low != kNoLowerBound;
  const bool upperBound = high != kNoUpperBound;
  if (!lowerBound && !upperBound) return {};
  if (!lowerBound) return Join({"x≦", FormatTrimmed(high)});
  if (!upperBound) return Join({"x≧", FormatTrimmed(low)});
  return Join({FormatTrimmed(low), "≦x≦", FormatTrimmed(high)});
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
  // Unsigned magnitudes, so that INT32_MIN has one.
  std::uint32_t x = a < 0 ? 0u - static_cast<std::uint32_t>(a) : static_cast<std::uint32_t>(a);
  std::uint32_t y = b < 0 ? 0u - static_cast<std::uint32_t>(b) : static_cast<std::uint32_t>(b);
  if (x == 0 || y == 0) return 0;
  while (y != 0) {
    const std::uint32_t remainder = x % y;
    x = y;
    y = remainder;
  }
  return static_cast<std::int32_t>(x);
}

void ReduceFraction(std::int16_t& num, std::int16_t& den) {
  if (den == 1 || den == 0) return;
  const std::int32_t c = Gcd(num, den);
  // Gcd returns 0 for a zero numerator, so that pair is left as it is; 6/4 gives 2 and becomes
  // 3/2.
  if (c > 0) {
    num = static_cast<std::int16_t>(num / c);
    den = static_cast<std::int16_t>(den / c);
  }
}

TextCoefficient CoefficientAsWritten(const FormulaRecord& record) {
  const float dx = DeltaX(record);
  const float dy = DeltaY(record);
  TextCoefficient coefficient;
  // A dy that is not greater than zero, NaN included, counts as negative.
  coefficient.negative = !(dy > 0.0f);
  coefficient.den = ToInt16(dx * dx);
  coefficient.num = ToInt16(std::fabs(dy));
  ReduceFraction(coefficient.num, coefficient.den);
  return coefficient;
}

std::string BuildFormulaText(const FormulaRecord& record) {
  // Works on a copy so descending bounds can be swapped without changing the caller's record.
  FormulaRecord copy = record;
  if (DeltaX(copy) == 0.0f || DeltaY(copy) == 0.0f) return {};

  const TextCoefficient coefficient = CoefficientAsWritten(copy);
  const std::string sign = coefficient.negative ? "-" : "";

  // DomainText needs ascending bounds: bounds 5 and 1 are written 1≦x≦5.
  if (copy.DomainLow > copy.DomainHigh) std::swap(copy.DomainLow, copy.DomainHigh);

  const std::string domain = DomainText(copy.DomainLow, copy.DomainHigh);
  // The space and brackets appear only around a non-empty domain, so a whole-domain formula ends
  // at its constant.
  return Join({"y=", sign, CoefficientText(coefficient.num, coefficient.den),
               SquareText("x", copy.VertexX), ConstantText(copy.VertexY),
               domain.empty() ? "" : " (", domain, domain.empty() ? "" : ")"});
}

}  // namespace kaznel
