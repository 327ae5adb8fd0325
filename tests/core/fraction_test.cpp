/*
 * Checks Fraction, StoredValue and WrittenCoefficient with tables of named cases. Each case is run
 * in a loop and compared through Text(), which writes "?" for an undefined value. The Fraction
 * cases cover reduction when a fraction is built, arithmetic that turns undefined on overflow or
 * division by zero and carries that state on, and exact three-way comparison. The StoredValue
 * cases check how a float becomes the fraction its decimal text denotes. The WrittenCoefficient
 * cases check how a coefficient is derived from the first four fields of a FormulaRecord.
 */
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kaznel {
namespace {

// The largest int64. It puts numerators, denominators and their products at the overflow edge.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Fill the last two FormulaRecord fields in every WrittenCoefficient case, so only the first four
// fields vary.
constexpr float kLow = kNoLowerBound;
constexpr float kHigh = kNoUpperBound;

TEST(FractionTest, KeepsLowestTermsWithTheSignInTheNumerator) {
  struct Case {
    const char* name;
    std::int64_t num, den;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"reduces", 6, 9, "2/3"},
      {"to a whole number", 8, 4, "2"},
      {"sign moves up", 1, -2, "-1/2"},
      {"two signs cancel", -3, -6, "1/2"},
      {"zero", 0, -5, "0"},
      {"zero denominator", 1, 0, "?"},
      {"INT64_MIN has no magnitude", std::numeric_limits<std::int64_t>::min(), 1, "?"},
  };
  // Den() is only checked for defined results. The zero-denominator row and the INT64_MIN row
  // therefore check nothing but the "?" text.
  for (const auto& c : cases) {
    const Fraction f = Fraction::Of(c.num, c.den);
    EXPECT_EQ(f.Text(), c.text) << c.name;
    if (f.IsDefined()) {
      EXPECT_GT(f.Den(), 0) << c.name;
    }
  }
}

// Worked cases: 1/2 + 1/3 = (3 + 2)/6 = 5/6, and 4/9 * 3/8 = 12/72 = 1/6. In "denominators
// overflow", kMax and kMax - 1 are consecutive and so share no factor, which means the common
// denominator is their full product and cannot fit. In "large but exact", the result kMax fits, so
// it must come out exact even though kMax * 2 on its own would not.
TEST(FractionTest, Arithmetic) {
  struct Case {
    const char* name;
    Fraction result;
    std::string text;
  };
  const Fraction half = Fraction::Of(1, 2);
  const Fraction third = Fraction::Of(1, 3);
  const std::vector<Case> cases = {
      {"sum", half + third, "5/6"},
      {"difference below zero", third - half, "-1/6"},
      {"sum to a whole number", half + half, "1"},
      {"product cancels across", Fraction::Of(4, 9) * Fraction::Of(3, 8), "1/6"},
      {"quotient", Fraction(-18) / Fraction(9), "-2"},
      {"quotient by a fraction", Fraction(2) / Fraction::Of(-1, 4), "-8"},
      {"division by zero", half / Fraction(0), "?"},
      {"negation", -Fraction::Of(3, 4), "-3/4"},
      {"product overflows", Fraction(kMax) * Fraction(2), "?"},
      {"sum overflows", Fraction(kMax) + Fraction(1), "?"},
      {"denominators overflow", Fraction::Of(1, kMax) + Fraction::Of(1, kMax - 1), "?"},
      {"undefined spreads", Fraction::Undefined() * Fraction(0), "?"},
      {"large but exact", Fraction::Of(kMax, 2) * Fraction(2), std::to_string(kMax)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.Text(), c.text) << c.name;
}

// For (kMax-1)/kMax against (kMax-2)/(kMax-1), the cross products are (kMax-1)^2 and kMax(kMax-2)
// = (kMax-1)^2 - 1. They differ by one but both overflow int64, so the ordering must be found
// without forming them.
TEST(FractionTest, OrdersExactlyEvenWhereCrossProductsOverflow) {
  struct Case {
    const char* name;
    Fraction x, y;
    std::partial_ordering expected;
  };
  const std::vector<Case> cases = {
      {"plain", Fraction::Of(1, 3), Fraction::Of(1, 2), std::partial_ordering::less},
      {"negative", Fraction::Of(-1, 2), Fraction::Of(-1, 3), std::partial_ordering::less},
      {"equal", Fraction::Of(2, 4), Fraction::Of(1, 2), std::partial_ordering::equivalent},
      {"huge, differing in the last place", Fraction::Of(kMax - 1, kMax),
       Fraction::Of(kMax - 2, kMax - 1), std::partial_ordering::greater},
      {"huge, negative", Fraction::Of(-(kMax - 1), kMax), Fraction::Of(-(kMax - 2), kMax - 1),
       std::partial_ordering::less},
      {"huge, whole parts differ", Fraction::Of(kMax, 3), Fraction::Of(kMax - 4, 7),
       std::partial_ordering::greater},
      {"undefined", Fraction::Undefined(), Fraction(0), std::partial_ordering::unordered},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.x <=> c.y, c.expected) << c.name;
    // == must agree with <=>: it is true exactly when the ordering is equivalent.
    EXPECT_EQ(c.x == c.y, c.expected == std::partial_ordering::equivalent) << c.name;
  }
  // An undefined fraction is unequal even to itself, the same way an unordered comparison behaves.
  EXPECT_FALSE(Fraction::Undefined() == Fraction::Undefined());
}

// The expected fraction is that of the decimal text, not of the float's binary value. 0.1f is
// written ".1" and gives 1/10. 12345678.0f is written with seven digits as 12345680. 3e20 is above
// the int64 range. 1e-30 would need a denominator of 10^30, which does not fit.
TEST(StoredValueTest, TakesTheValueTheFormulaTextWrites) {
  struct Case {
    const char* name;
    float stored;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"grid value", -7.0f, "-7"},
      {"zero", -0.0f, "0"},
      {"marker", 99.0f, "99"},
      {"half", 2.5f, "5/2"},
      {"binary tenth is written .1", 0.1f, "1/10"},
      {"third is written .3333333", 1.0f / 3.0f, "3333333/10000000"},
      {"negative fraction", -0.25f, "-1/4"},
      {"exponent form, large", 12345678.0f, "12345680"},
      {"exponent form, small", 2.5e-6f, "1/400000"},
      {"too large for 64 bits", 3e20f, "?"},
      {"too small for 64 bits", 1e-30f, "?"},
      {"NaN", std::nanf(""), "?"},
      {"infinity", std::numeric_limits<float>::infinity(), "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredValue(c.stored).Text(), c.text) << c.name;
}

// The expected texts match dy / (dx * dx). Here dx is the third field minus the first, and dy is
// the fourth minus the second. For example, {-3, -4, -1, 4} gives dx = 2 and dy = 8, so 8/4 = 2.
// {-10, 0, 10, 1} gives 1/(20 * 20) = 1/400. In the last row, dy = 2.5 over dx * dx = 1 is a tie
// that goes to the even 2.
TEST(WrittenCoefficientTest, IsTheReducedFractionOfTheText) {
  struct Case {
    const char* name;
    FormulaRecord record;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"quarter", {0, 0, 2, 1, kLow, kHigh}, "1/4"},
      {"reduces", {0, 0, 2, -2, kLow, kHigh}, "-1/2"},
      {"whole", {-3, -4, -1, 4, kLow, kHigh}, "2"},
      {"largest grid denominator", {-10, 0, 10, 1, kLow, kHigh}, "1/400"},
      {"invalid: dx = 0", {1, 1, 1, 5, kLow, kHigh}, "?"},
      {"invalid: dy = 0", {1, 1, 4, 1, kLow, kHigh}, "?"},
      {"decimal vertex, whole differences", {.5f, 0, 2.5f, 4, kLow, kHigh}, "1"},
      {"dx * dx rounds to 0: the text shows no value", {0, 0, .5f, 1, kLow, kHigh}, "?"},
      {"dy rounds the way the text rounds it", {0, 0, 1, 2.5f, kLow, kHigh}, "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrittenCoefficient(c.record).Text(), c.text) << c.name;
}

}  // namespace
}  // namespace kaznel
