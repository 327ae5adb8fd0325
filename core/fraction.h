#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

#include "core/formula_record.h"

namespace kaznel {

// An exact rational number for the working and for checking answers: numerator and
// denominator in 64 bits, always in lowest terms with the sign in the numerator, so that two
// equal values have equal parts.
//
// A result that does not fit 64 bits, and any division by zero, gives the undefined value
// instead of wrapping; it stays undefined through further arithmetic, is unequal to every
// value (itself included) and unordered against all of them. Callers test IsDefined() once
// at the end of a computation.
class Fraction {
 public:
  constexpr Fraction() = default;
  // A whole number. INT64_MIN has no negation in 64 bits and gives the undefined value.
  constexpr Fraction(std::int64_t whole)  // NOLINT(google-explicit-constructor): 2 is 2/1.
      : num_(whole == INT64_MIN ? 0 : whole), den_(whole == INT64_MIN ? 0 : 1) {}

  // A float is never taken silently: StoredValue says how a stored value is read.
  template <std::floating_point F>
  Fraction(F) = delete;

  // num / den in lowest terms; undefined when den is 0 or either part is INT64_MIN.
  static Fraction Of(std::int64_t num, std::int64_t den);
  static constexpr Fraction Undefined() { return Fraction(0, 0, Raw{}); }

  constexpr std::int64_t Num() const { return num_; }
  // Positive for a defined value, 0 for the undefined one.
  constexpr std::int64_t Den() const { return den_; }
  constexpr bool IsDefined() const { return den_ != 0; }
  constexpr bool IsWhole() const { return den_ == 1; }
  // -1, 0 or 1; 0 for the undefined value.
  constexpr int Sign() const { return IsDefined() ? (num_ > 0) - (num_ < 0) : 0; }

  // The value as the formula text writes a coefficient: "3", "-1/2"; "?" when undefined.
  std::string Text() const;

  friend Fraction operator+(Fraction x, Fraction y);
  friend Fraction operator-(Fraction x, Fraction y);
  friend Fraction operator*(Fraction x, Fraction y);
  friend Fraction operator/(Fraction x, Fraction y);
  friend Fraction operator-(Fraction x);
  friend bool operator==(Fraction x, Fraction y) {
    return x.IsDefined() && y.IsDefined() && x.num_ == y.num_ && x.den_ == y.den_;
  }
  friend std::partial_ordering operator<=>(Fraction x, Fraction y);

 private:
  struct Raw {};
  constexpr Fraction(std::int64_t num, std::int64_t den, Raw) : num_(num), den_(den) {}

  std::int64_t num_ = 0;
  std::int64_t den_ = 1;
};

// The exact value of the text that the formula text writes for a stored single-precision
// value (7 significant digits, see FormatNumber): 2.5f gives 5/2, 0.1f gives 1/10, and whole
// numbers below 1E+07 are themselves. Undefined for NaN, infinities and values whose decimal
// text does not fit 64 bits (beyond about 1E+18 or below about 1E-12).
Fraction StoredValue(float stored);

// The coefficient a that the formula text of `record` shows, with its sign; undefined for an
// invalid record and where the text shows no value (a rounded |dy| or dx * dx of 0).
Fraction WrittenCoefficient(const FormulaRecord& record);

}  // namespace kaznel
