/*
 * Tests BuildWorking, which derives from a formula record the exact steps a pupil writes: the
 * vertex form, a found from the given point, the final formula and, from the domain, the y range
 * with its greatest and least values, all in Fractions. WorkingText prints those steps as lines. A
 * table pins the printed text for worksheet-style records and the two failure outcomes. A direct
 * test checks the struct fields. A brute-force sweep over small grid records compares the extremes
 * with y evaluated at each whole x.
 */
#include "core/working.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/formula_text.h"

namespace kaznel {
namespace {

// Open-bound markers, used where a record has no lower or upper x bound.
constexpr float kLow = kNoLowerBound;
constexpr float kHigh = kNoUpperBound;

// record lists vertex x and y, point x and y, then the lower and upper bound; text is the whole
// expected print, one step per line, each ending in a newline.
struct TextRow {
  const char* name;
  FormulaRecord record;
  const char* text;
};

class WorkingTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(WorkingTextTest, Reads) {
  EXPECT_EQ(WorkingText(BuildWorking(GetParam().record)), GetParam().text);
}

// Worked case FractionalAWithAConstant: 3=a(3-1)^2+2, so 3=4a+2, 4a=1 and a=1/4.
// DescendingBoundsAwayFromTheVertex shows that bounds 5 and 1 are put in order before printing.
// SymmetricDomainReachesTheLeastAtBothEnds lists both x values of a tied extreme. DomainOfOnePoint
// prints a one-value range as y=4.
INSTANTIATE_TEST_SUITE_P(
    Rows, WorkingTextTest,
    testing::Values(
        TextRow{"OriginVertexOnAClosedDomainAroundIt",  // the worksheet's y = 2x² on -1≦x≦3
                {0, 0, 1, 2, -1, 3},
                "頂点が原点なので y=ax^2\n"
                "点(1,2)を通るので 2=a×1^2\n"
                "a=2\n"
                "よって y=2x^2 (-1≦x≦3)\n"
                "xの変域 -1≦x≦3\n"
                "x=-1のとき y=2\n"
                "x=0のとき y=0\n"
                "x=3のとき y=18\n"
                "yの変域 0≦y≦18\n"
                "最大値 18 (x=3のとき)\n"
                "最小値 0 (x=0のとき)\n"},
        TextRow{"VertexAnywhere",  // the worksheet's vertex (-3,-4) through (-2,-2)
                {-3, -4, -2, -2, kLow, kHigh},
                "頂点が(-3,-4)なので y=a(x+3)^2-4\n"
                "点(-2,-2)を通るので -2=a(-2+3)^2-4\n"
                "-2=a-4\n"
                "a=2\n"
                "よって y=2(x+3)^2-4\n"
                "x=-3のとき y=-4\n"
                "yの変域 y≧-4\n"
                "最大値 なし\n"
                "最小値 -4 (x=-3のとき)\n"},
        TextRow{"FractionalAWithAConstant",
                {1, 2, 3, 3, kLow, kHigh},
                "頂点が(1,2)なので y=a(x-1)^2+2\n"
                "点(3,3)を通るので 3=a(3-1)^2+2\n"
                "3=4a+2\n"
                "4a=1\n"
                "a=1/4\n"
                "よって y=1/4(x-1)^2+2\n"
                "x=1のとき y=2\n"
                "yの変域 y≧2\n"
                "最大値 なし\n"
                "最小値 2 (x=1のとき)\n"},
        TextRow{"NegativeAOnAHalfLineHoldingTheVertex",
                {0, 0, -2, -1, kLow, 3},
                "頂点が原点なので y=ax^2\n"
                "点(-2,-1)を通るので -1=a×(-2)^2\n"
                "-1=4a\n"
                "a=-1/4\n"
                "よって y=-1/4x^2 (x≦3)\n"
                "xの変域 x≦3\n"
                "x=0のとき y=0\n"
                "x=3のとき y=-9/4\n"
                "yの変域 y≦0\n"
                "最大値 0 (x=0のとき)\n"
                "最小値 なし\n"},
        TextRow{"HalfLineAwayFromTheVertex",
                {0, 0, 2, 2, 1, kHigh},
                "頂点が原点なので y=ax^2\n"
                "点(2,2)を通るので 2=a×2^2\n"
                "2=4a\n"
                "a=1/2\n"
                "よって y=1/2x^2 (x≧1)\n"
                "xの変域 x≧1\n"
                "x=1のとき y=1/2\n"
                "yの変域 y≧1/2\n"
                "最大値 なし\n"
                "最小値 1/2 (x=1のとき)\n"},
        TextRow{"DescendingBoundsAwayFromTheVertex",
                {0, 0, 3, 6, 5, 1},
                "頂点が原点なので y=ax^2\n"
                "点(3,6)を通るので 6=a×3^2\n"
                "6=9a\n"
                "a=2/3\n"
                "よって y=2/3x^2 (1≦x≦5)\n"
                "xの変域 1≦x≦5\n"
                "x=1のとき y=2/3\n"
                "x=5のとき y=50/3\n"
                "yの変域 2/3≦y≦50/3\n"
                "最大値 50/3 (x=5のとき)\n"
                "最小値 2/3 (x=1のとき)\n"},
        TextRow{"SymmetricDomainReachesTheLeastAtBothEnds",
                {0, 0, 1, -1, -2, 2},
                "頂点が原点なので y=ax^2\n"
                "点(1,-1)を通るので -1=a×1^2\n"
                "a=-1\n"
                "よって y=-x^2 (-2≦x≦2)\n"
                "xの変域 -2≦x≦2\n"
                "x=-2のとき y=-4\n"
                "x=0のとき y=0\n"
                "x=2のとき y=-4\n"
                "yの変域 -4≦y≦0\n"
                "最大値 0 (x=0のとき)\n"
                "最小値 -4 (x=-2, 2のとき)\n"},
        TextRow{"VertexAtAnEndOfTheDomain",
                {0, 0, 2, 4, 0, 4},
                "頂点が原点なので y=ax^2\n"
                "点(2,4)を通るので 4=a×2^2\n"
                "4=4a\n"
                "a=1\n"
                "よって y=x^2 (0≦x≦4)\n"
                "xの変域 0≦x≦4\n"
                "x=0のとき y=0\n"
                "x=4のとき y=16\n"
                "yの変域 0≦y≦16\n"
                "最大値 16 (x=4のとき)\n"
                "最小値 0 (x=0のとき)\n"},
        TextRow{"VertexOnTheXAxisWithAWholeStep",  // 2=a(4-3)^2 needs no "2=a" line
                {3, 0, 4, 2, kLow, kHigh},
                "頂点が(3,0)なので y=a(x-3)^2\n"
                "点(4,2)を通るので 2=a(4-3)^2\n"
                "a=2\n"
                "よって y=2(x-3)^2\n"
                "x=3のとき y=0\n"
                "yの変域 y≧0\n"
                "最大値 なし\n"
                "最小値 0 (x=3のとき)\n"},
        TextRow{"DomainOfOnePoint",  // only a file can hold it
                {0, 0, 1, 1, 2, 2},
                "頂点が原点なので y=ax^2\n"
                "点(1,1)を通るので 1=a×1^2\n"
                "a=1\n"
                "よって y=x^2 (2≦x≦2)\n"
                "xの変域 2≦x≦2\n"
                "x=2のとき y=4\n"
                "yの変域 y=4\n"
                "最大値 4 (x=2のとき)\n"
                "最小値 4 (x=2のとき)\n"},
        // Values from files are written in the steps as the formula text writes them; the
        // derived values are fractions.
        TextRow{"DecimalVertexFromAFile",
                {.5f, 0, 2.5f, 4, kLow, kHigh},
                "頂点が(.5,0)なので y=a(x-.5)^2\n"
                "点(2.5,4)を通るので 4=a(2.5-.5)^2\n"
                "4=4a\n"
                "a=1\n"
                "よって y=(x-.5)^2\n"
                "x=1/2のとき y=0\n"
                "yの変域 y≧0\n"
                "最大値 なし\n"
                "最小値 0 (x=1/2のとき)\n"},
        TextRow{"NoCurveWhenDxIsZero", {2, 1, 2, 5, kLow, kHigh}, "この式は放物線になりません。\n"},
        TextRow{"NoCurveWhenDyIsZero", {2, 1, 4, 1, kLow, kHigh}, "この式は放物線になりません。\n"},
        TextRow{"NotExactWhenTheTextRoundsTheCoefficient",  // dx * dx = .25 is written as 0
                {0, 0, .5f, 1, kLow, kHigh},
                "この式の導出は分数で正確に表せません。\n"},
        TextRow{"NotExactForAHugeBound",
                {0, 0, 1, 1, -3e20f, 1},
                "この式の導出は分数で正確に表せません。\n"}),
    [](const testing::TestParamInfo<TextRow>& info) { return std::string(info.param.name); });

// Checks the fields behind the printed text. p and q come from the vertex (-3,-4), and
// a=(-2+4)/1^2=2.
TEST(WorkingTest, StatusAndValuesOfTheWorksheetExamples) {
  const Working vertexForm = BuildWorking({-3, -4, -2, -2, kLow, kHigh});
  EXPECT_EQ(vertexForm.status, WorkingStatus::Ok);
  EXPECT_EQ(vertexForm.a, Fraction(2));
  EXPECT_EQ(vertexForm.p, Fraction(-3));
  EXPECT_EQ(vertexForm.q, Fraction(-4));
  EXPECT_EQ(vertexForm.domain, DomainKind::Whole);

  const Working onDomain = BuildWorking({0, 0, 1, 2, -1, 3});
  EXPECT_EQ(onDomain.domain, DomainKind::Closed);
  // On -1≦x≦3 the vertex value 0 is the least, and x=3 gives 2×9=18, which beats 2 at x=-1. The
  // greatest therefore lies at one x, and otherX stays empty.
  EXPECT_EQ(onDomain.rangeText, "0≦y≦18");
  ASSERT_TRUE(onDomain.greatest && onDomain.least);
  EXPECT_EQ(onDomain.greatest->x, Fraction(3));
  EXPECT_FALSE(onDomain.greatest->otherX);

  // Both dx and dy are zero here; a NoCurve working leaves steps and formula empty.
  const Working invalid = BuildWorking({1, 1, 1, 1, kLow, kHigh});
  EXPECT_EQ(invalid.status, WorkingStatus::NoCurve);
  EXPECT_TRUE(invalid.steps.empty());
  EXPECT_TRUE(invalid.formula.empty());
}

// Evaluates a(x-p)^2+q in Fractions, so comparisons with the working's extremes are exact.
Fraction ValueAt(const Working& w, int x) {
  return w.a * (Fraction(x) - w.p) * (Fraction(x) - w.p) + w.q;
}

// Every grid record has an exact working whose a is the text's, whose last step is the
// formula, and whose extremes agree with y computed at every whole x of the domain (grid
// vertices and bounds are whole, so the extremes lie at whole x).
TEST(WorkingTest, AgreesWithBruteForceOverGridRecords) {
  // The domains cover the whole line, closed ranges around and away from the vertex x values, the
  // reversed pair {3,-3}, and half-lines open to either side.
  const std::vector<std::pair<float, float>> domains = {{kLow, kHigh}, {-1, 3},    {2, 6},
                                                        {-7, -4},      {3, -3},    {kLow, -2},
                                                        {kLow, 4},     {1, kHigh}, {-5, kHigh}};
  int checked = 0;
  for (int vx = -3; vx <= 3; ++vx) {
    for (int vy = -2; vy <= 2; ++vy) {
      for (int px = -4; px <= 4; ++px) {
        for (int py = -4; py <= 4; ++py) {
          // A point sharing the vertex's x or y gives no curve, so those records are skipped and
          // every remaining one must build with status Ok.
          if (px == vx || py == vy) continue;
          for (const auto& [low, high] : domains) {
            const FormulaRecord record{static_cast<float>(vx),
                                       static_cast<float>(vy),
                                       static_cast<float>(px),
                                       static_cast<float>(py),
                                       low,
                                       high};
            const Working w = BuildWorking(record);
            ASSERT_EQ(w.status, WorkingStatus::Ok) << BuildFormulaText(record);
            ASSERT_EQ(w.a, WrittenCoefficient(record));
            ASSERT_EQ(w.steps.back().formula, BuildFormulaText(record));
            // The derived a times dx squared must equal dy exactly; for vertex (0,0) and point
            // (2,1), a=1/4 and 1/4×4=1.
            ASSERT_EQ(w.a * (Fraction(px - vx) * Fraction(px - vx)), Fraction(py - vy));

            // The whole x worth visiting: the domain, or where it is open, up to the vertex.
            const float lo = std::min(low, high);
            const float hi = std::max(low, high);
            const bool hasLo = lo != kLow;
            const bool hasHi = hi != kHigh;
            // Range of whole x to scan. A finite bound is used as is; an open side takes the
            // vertex x, or the other bound when that lies beyond the vertex. Example: x≦-2 with
            // vx=1 gives from=min(1,-2)=-2 and to=-2, while x≦4 with vx=1 scans 1 to 4, which
            // holds the vertex.
            const int from = hasLo ? static_cast<int>(lo) : std::min(vx, hasHi ? int(hi) : vx);
            const int to = hasHi ? static_cast<int>(hi) : std::max(vx, hasLo ? int(lo) : vx);
            Fraction least = ValueAt(w, from);
            Fraction greatest = least;
            for (int x = from + 1; x <= to; ++x) {
              least = std::min(least, ValueAt(w, x));
              greatest = std::max(greatest, ValueAt(w, x));
            }
            // An upward curve always has a least and has a greatest only on a closed domain; a
            // downward curve is the reverse.
            const bool upward = w.a > Fraction(0);
            ASSERT_EQ(w.greatest.has_value(), !upward || (hasLo && hasHi)) << w.formula;
            ASSERT_EQ(w.least.has_value(), upward || (hasLo && hasHi)) << w.formula;
            if (w.greatest) {
              ASSERT_EQ(w.greatest->value, greatest) << w.formula;
            }
            if (w.least) {
              ASSERT_EQ(w.least->value, least) << w.formula;
            }
            ++checked;
          }
        }
      }
    }
  }
  // Fails if the loops visit no record, where every assertion above would pass without being run.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace kaznel
