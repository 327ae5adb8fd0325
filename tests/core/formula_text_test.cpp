/*
 * Tests the integer helpers and BuildFormulaText, which turns a record into text such as y=1/4x^2.
 * The coefficient is written as a reduced fraction: the numerator comes from the y difference and
 * the denominator from the x difference squared, each rounded to 16 bits with saturation. The
 * vertex and any bounds are appended when present. ExpectTexts checks each result and checks that
 * building leaves its record untouched.
 */
#include "core/formula_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace kaznel {
namespace {

// These are the open-side markers, so a record using them has no domain text.
constexpr float kLow = kNoLowerBound;
constexpr float kHigh = kNoUpperBound;

TEST(GcdTest, Cases) {
  struct Case {
    const char* name;
    std::int32_t a, b, expected;
  };
  const std::vector<Case> cases = {
      {"zero first", 0, 5, 0},
      {"zero second", 5, 0, 0},
      {"both zero", 0, 0, 0},
      {"negative argument", -4, 6, 2},
      {"both negative", -4, -6, 2},
      {"equal", 7, 7, 7},
      {"coprime", 8, 15, 1},
      {"smaller first", 4, 16, 4},
      {"largest 16-bit magnitude", -32768, 32768, 32768},
      {"INT32_MIN has a magnitude", std::numeric_limits<std::int32_t>::min(), 6, 2},
  };
  // Each pair is also tried swapped, so the rules must be symmetric; a zero on either side gives 0
  // rather than the other argument.
  for (const auto& c : cases) {
    EXPECT_EQ(Gcd(c.a, c.b), c.expected) << c.name;
    EXPECT_EQ(Gcd(c.b, c.a), c.expected) << c.name << " (swapped)";
  }
}

TEST(ReduceFractionTest, Cases) {
  struct Case {
    const char* name;
    std::int16_t num, den, expectedNum, expectedDen;
  };
  const std::vector<Case> cases = {
      {"to a whole number", 8, 4, 2, 1},
      {"to a fraction", 6, 9, 2, 3},
      {"already lowest", 1, 4, 1, 4},
      {"denominator one", 3, 1, 3, 1},
      {"denominator zero", 5, 0, 5, 0},
      {"numerator zero", 0, 4, 0, 4},
      {"signs kept", -6, 9, -2, 3},
      {"16-bit extremes", -32768, -32768, -1, -1},
      {"largest grid fraction", 20, 400, 1, 20},
  };
  // ReduceFraction works in place on 16-bit values. A zero on either side leaves both unchanged,
  // signs stay where they were, and -32768/-32768 still reduces to -1/-1 although 32768 has no
  // 16-bit form.
  for (const auto& c : cases) {
    std::int16_t num = c.num;
    std::int16_t den = c.den;
    ReduceFraction(num, den);
    EXPECT_EQ(num, c.expectedNum) << c.name;
    EXPECT_EQ(den, c.expectedDen) << c.name;
  }
}

struct TextCase {
  const char* name;
  FormulaRecord record;
  const char* expected;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    const FormulaRecord before = c.record;
    EXPECT_EQ(BuildFormulaText(c.record), c.expected) << c.name;
    // Bit for bit, so that records holding NaN compare too.
    EXPECT_EQ(std::memcmp(&c.record, &before, sizeof before), 0)
        << c.name << ": the record must not change";
  }
}

TEST(BuildFormulaTextTest, WorkedExamples) {
  // For {0,0,4,2}, dx is 4 and dy is 2, so 2/(4*4) = 2/16 reduces to 1/8. For {3,2,5,-6}, dx 2 and
  // dy -8 give -8/4 = -2, and the vertex (3, 2) becomes (x-3)^2+2.
  ExpectTexts({
      {"quarter", {0, 0, 2, 1, kLow, kHigh}, "y=1/4x^2"},
      {"dx 1 needs no reduction", {0, 0, 1, 3, kLow, kHigh}, "y=3x^2"},
      {"minus one leaves the sign", {0, 0, -1, -1, kLow, kHigh}, "y=-x^2"},
      {"2/4 to 1/2", {0, 0, 2, -2, kLow, kHigh}, "y=-1/2x^2"},
      {"2/16 to 1/8", {0, 0, 4, 2, kLow, kHigh}, "y=1/8x^2"},
      {"shifted vertex", {3, 2, 5, -6, kLow, kHigh}, "y=-2(x-3)^2+2"},
      {"negative vertex", {-3, -4, -1, 4, kLow, kHigh}, "y=2(x+3)^2-4"},
      {"coefficient one with vertex", {2, 0, 4, 4, kLow, kHigh}, "y=(x-2)^2"},
      {"descending bounds written ascending", {0, 0, 3, 6, 5, 1}, "y=2/3x^2 (1≦x≦5)"},
      {"upper bound only", {0, 0, 2, 2, kLow, 3}, "y=1/2x^2 (x≦3)"},
      {"lower bound only", {0, 0, -2, -1, -2, kHigh}, "y=-1/4x^2 (x≧-2)"},
      {"bound of zero", {0, 0, 2, 4, 0, 4}, "y=x^2 (0≦x≦4)"},
      {"invalid: dy 0", {0, 0, 4, 0, kLow, kHigh}, ""},
  });
}

TEST(BuildFormulaTextTest, EdgeCases) {
  // The flattest curve has dx -20, giving the largest grid denominator of 400, while dx 1 and dy
  // 20 give the largest numerator. The bounds are ordered before the markers are tested, and
  // vertex decimals drop their leading zero.
  ExpectTexts({
      {"invalid: dx 0", {1, 1, 1, 5, kLow, kHigh}, ""},
      {"steepest grid curve", {-10, -10, -9, 10, kLow, kHigh}, "y=20(x+10)^2-10"},
      {"flattest grid curve", {10, 10, -10, 9, kLow, kHigh}, "y=-1/400(x-10)^2+10"},
      {"never /1", {0, 0, 2, 8, kLow, kHigh}, "y=2x^2"},
      {"only exact markers lift a side", {0, 0, 1, 1, -99.5f, 99}, "y=x^2 (x≧-99.5)"},
      {"-100 is an ordinary bound", {0, 0, 1, 1, -100, 99}, "y=x^2 (x≧-100)"},
      {"99 as the lower bound is ordinary", {0, 0, 1, 1, 99, 99}, "y=x^2 (x≧99)"},
      {"markers in reverse order lift both sides once ordered", {0, 0, 1, 1, 99, -99}, "y=x^2"},
      {"half vertex", {2.5f, -0.5f, 3.5f, 0.5f, kLow, kHigh}, "y=(x-2.5)^2-.5"},
      {"small negative vertex", {-0.5f, 0.5f, 0.5f, 1.5f, kLow, kHigh}, "y=(x+.5)^2+.5"},
  });
}

// Records that only a file can bring: the text must be defined and nothing may crash.
TEST(BuildFormulaTextTest, RecordsOutsideTheGrid) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Rounding is to nearest with ties to even. dx*dx 2.25 gives 2 and dy 2.5 gives 2, so 2/2 is 1
  // and is left out. Values beyond 16 bits stop at 32767, a denominator that rounds to 0 is
  // printed as is, and large or small vertices use exponent form.
  ExpectTexts({
      {"dx*dx 2.25 rounds to 2, dy 2.5 to even 2", {0, 0, 1.5f, 2.5f, kLow, kHigh}, "y=x^2"},
      {"dy 3.5 rounds to 4", {0, 0, 1, 3.5f, kLow, kHigh}, "y=4x^2"},
      {"den saturates", {0, 0, 1000, 1, kLow, kHigh}, "y=1/32767x^2"},
      {"num saturates", {0, 0, 1, 1e9f, kLow, kHigh}, "y=32767x^2"},
      {"tiny dx gives den 0", {0, 0, 0.25f, 3, kLow, kHigh}, "y=3/0x^2"},
      {"tiny dy gives num 0", {0, 0, 2, 0.25f, kLow, kHigh}, "y=x^2"},
      {"infinite point saturates both", {0, 0, inf, inf, kLow, kHigh}, "y=x^2"},
      {"NaN point", {0, 0, nan, nan, kLow, kHigh}, "y=-x^2"},
      {"NaN vertex", {nan, nan, 1, 1, kLow, kHigh}, "y=-(x-NaN)^2+NaN"},
      {"huge vertex",
       {-1e20f, 3e-7f, -1e20f + 1e13f, 1, kLow, kHigh},
       "y=1/32767(x+1E+20)^2+3E-07"},
      {"NaN bounds", {0, 0, 1, 1, nan, nan}, "y=x^2 (NaN≦x≦NaN)"},
  });
}

}  // namespace
}  // namespace kaznel
