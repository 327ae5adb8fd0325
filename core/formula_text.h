#pragma once

#include <cstdint>
#include <string>

#include "core/formula_record.h"

namespace kaznel {

// Greatest common divisor of the magnitudes; 0 when either argument is 0.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Brings num/den to lowest terms in place; leaves the pair alone when den is 0 or 1 or
// num is 0.
void ReduceFraction(std::int16_t& num, std::int16_t& den);

// The one-line formula text of a record, for example "y=-1/2x^2 (1≦x≦5)" (UTF-8).
// An invalid record gives the empty text. The record itself is not changed.
std::string BuildFormulaText(const FormulaRecord& record);

}  // namespace kaznel
