#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/formula_record.h"

namespace kaznel {

// Greatest common divisor of the magnitudes by Euclid's algorithm; 0 when either argument
// is 0, otherwise positive. The one pair whose divisor 2^31 does not fit an int32
// (INT32_MIN, INT32_MIN) gives INT32_MIN instead of overflowing.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Brings num/den to lowest terms in place, keeping the signs; leaves the pair alone when den
// is 0 or 1 or num is 0.
void ReduceFraction(std::int16_t& num, std::int16_t& den);

// The coefficient exactly as the formula text writes it: dy < 0 gives `negative`; `num` and
// `den` are |dy| and dx * dx (formed in single precision), each rounded to a whole number (ties
// to even) and saturated to 0..32767 (a NaN counting as 0), then reduced by ReduceFraction.
// For grid records they are the true coefficient; for others num or den may be 0. Only
// meaningful for a valid record.
struct TextCoefficient {
  bool negative = false;
  std::int16_t num = 0;
  std::int16_t den = 0;
};
TextCoefficient CoefficientAsWritten(const FormulaRecord& record);

// Pieces of the formula text, shared with the working so that both write numbers alike.
// SquareText: x^2 for a vertex at 0, else (x-3)^2 or (x+3)^2 with `x` in place of the
// variable (a number such as "-2" gives (-2+3)^2; at vertex 0 it is written bare, "-2^2").
std::string SquareText(std::string_view x, float vertexX);
// The y part: "" for 0, "+2", "-4".
std::string ConstantText(float vertexY);
// The domain without its brackets: "1≦x≦5", "x≧-2", "x≦3", or "" for the whole domain. The
// bounds must already be in order; only exactly -99 and 99 lift a side.
std::string DomainText(float low, float high);

// The one-line formula text of a record, for example "y=-1/2x^2 (1≦x≦5)" (UTF-8), as
// y = a(x - p)^2 + q with a = dy / dx^2 reduced to lowest terms. An invalid record gives the
// empty text. The record itself is not changed (descending bounds are written ascending).
//
// Grid records keep dx * dx within 1..400 and |dy| within 1..20. For other records the two
// are rounded as CoefficientAsWritten describes; a NaN vertex coordinate is written like a positive
// one ("(x-NaN)^2", "+NaN"). The text is then well defined but need not describe the curve.
std::string BuildFormulaText(const FormulaRecord& record);

}  // namespace kaznel
