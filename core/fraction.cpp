#include "core/fraction.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "core/formula_text.h"
#include "core/number_format.h"

namespace kaznel {

namespace {

// Overflow-checked steps; false when the exact result does not fit (or would be INT64_MIN,
// which has no negation).
bool Multiply(std::int64_t x, std::int64_t y, std::int64_t& out) {
  return !__builtin_mul_overflow(x, y, &out) && out != INT64_MIN;
}

bool Add(std::int64_t x, std::int64_t y, std::int64_t& out) {
  return !__builtin_add_overflow(x, y, &out) && out != INT64_MIN;
}

// Floor division for a positive divisor: x = quotient * d + remainder, 0 <= remainder < d.
void DivideFloor(std::int64_t x, std::int64_t d, std::int64_t& quotient, std::int64_t& remainder) {
  quotient = x / d;
  remainder = x % d;
  if (remainder < 0) {
    remainder += d;
    --quotient;
  }
}

// Orders n1/d1 against n2/d2 (positive denominators) without overflow: whole parts first,
// then the reciprocals of the remainders, as in a continued fraction.
std::partial_ordering CompareExact(std::int64_t n1, std::int64_t d1, std::int64_t n2,
                                   std::int64_t d2) {
  while (true) {
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (Multiply(n1, d2, left) && Multiply(n2, d1, right)) return left <=> right;
    std::int64_t q1 = 0, r1 = 0, q2 = 0, r2 = 0;
    DivideFloor(n1, d1, q1, r1);
    DivideFloor(n2, d2, q2, r2);
    if (q1 != q2) return q1 <=> q2;
    if (r1 == 0 || r2 == 0) return r1 <=> r2;
    // r1/d1 < r2/d2 exactly when d2/r2 < d1/r1.
    const std::int64_t oldD1 = d1;
    n1 = d2;
    d1 = r2;
    n2 = oldD1;
    d2 = r1;
  }
}

}  // namespace

Fraction Fraction::Of(std::int64_t num, std::int64_t den) {
  if (den == 0 || num == INT64_MIN || den == INT64_MIN) return Undefined();
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const std::int64_t divisor = std::gcd(num, den);
  return Fraction(num / divisor, den / divisor, Raw{});
}

std::string Fraction::Text() const {
  if (!IsDefined()) return "?";
  char digits[24];
  std::string text(digits, std::to_chars(digits, digits + sizeof digits, num_).ptr);
  if (!IsWhole()) {
    text += '/';
    text.append(digits, std::to_chars(digits, digits + sizeof digits, den_).ptr);
  }
  return text;
}

Fraction operator+(Fraction x, Fraction y) {
  if (!x.IsDefined() || !y.IsDefined()) return Fraction::Undefined();
  const std::int64_t divisor = std::gcd(x.den_, y.den_);
  std::int64_t left = 0, right = 0, num = 0, den = 0;
  if (!Multiply(x.num_, y.den_ / divisor, left) || !Multiply(y.num_, x.den_ / divisor, right) ||
      !Add(left, right, num) || !Multiply(x.den_, y.den_ / divisor, den)) {
    return Fraction::Undefined();
  }
  return Fraction::Of(num, den);
}

Fraction operator-(Fraction x) {
  if (!x.IsDefined()) return x;
  return Fraction(-x.num_, x.den_, Fraction::Raw{});
}

Fraction operator-(Fraction x, Fraction y) { return x + (-y); }

Fraction operator*(Fraction x, Fraction y) {
  if (!x.IsDefined() || !y.IsDefined()) return Fraction::Undefined();
  // Cancelling across first keeps the products small; the result is then in lowest terms.
  const std::int64_t g1 = std::gcd(x.num_, y.den_);
  const std::int64_t g2 = std::gcd(y.num_, x.den_);
  std::int64_t num = 0, den = 0;
  if (!Multiply(x.num_ / g1, y.num_ / g2, num) || !Multiply(x.den_ / g2, y.den_ / g1, den)) {
    return Fraction::Undefined();
  }
  return Fraction(num, den, Fraction::Raw{});
}

Fraction operator/(Fraction x, Fraction y) {
  if (!y.IsDefined() || y.num_ == 0) return Fraction::Undefined();
  return x * Fraction::Of(y.den_, y.num_);
}

std::partial_ordering operator<=>(Fraction x, Fraction y) {
  if (!x.IsDefined() || !y.IsDefined()) return std::partial_ordering::unordered;
  return CompareExact(x.num_, x.den_, y.num_, y.den_);
}

Fraction StoredValue(float stored) {
  if (!std::isfinite(stored)) return Fraction::Undefined();
  if (std::fabs(stored) < 1e7f && stored == std::trunc(stored)) {
    return Fraction(static_cast<std::int64_t>(stored));
  }
  // Anything else is read back from the very text the formula text writes, so that the
  // working and the formula agree digit for digit.
  const std::string text = FormatTrimmed(stored);
  std::string_view rest(text);
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);
  std::int64_t mantissa = 0;
  int scale = 0;
  bool afterPoint = false;
  while (!rest.empty() && rest.front() != 'E') {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    mantissa = mantissa * 10 + (c - '0');  // at most 7 significant digits: cannot overflow
    if (afterPoint) --scale;
  }
  if (!rest.empty()) scale += std::atoi(std::string(rest.substr(1)).c_str());

  std::int64_t power = 1;
  for (int i = 0; i < std::abs(scale); ++i) {
    if (!Multiply(power, 10, power)) return Fraction::Undefined();
  }
  const std::int64_t signedMantissa = negative ? -mantissa : mantissa;
  if (scale < 0) return Fraction::Of(signedMantissa, power);
  std::int64_t whole = 0;
  if (!Multiply(signedMantissa, power, whole)) return Fraction::Undefined();
  return Fraction(whole);
}

Fraction WrittenCoefficient(const FormulaRecord& record) {
  if (!IsValid(record)) return Fraction::Undefined();
  const TextCoefficient written = CoefficientAsWritten(record);
  if (written.num == 0 || written.den == 0) return Fraction::Undefined();
  return Fraction::Of(written.negative ? -written.num : written.num, written.den);
}

}  // namespace kaznel
