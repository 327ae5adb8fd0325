#include "files/formula_text_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/formula_text.h"
#include "files/formula_file.h"
#include "files/text_codec.h"

namespace kaznel {
namespace {

// y = x^2 everywhere, and y = -1/2(x-3)^2 + 2 on 1 ≦ x ≦ 5.
constexpr FormulaRecord kUnit{0, 0, 1, 1, -99, 99};
constexpr FormulaRecord kHalf{3, 2, 5, 0, 1, 5};

struct TextRow {
  const char* name;
  const char* text;
  FormulaRecord record;
  bool contradicts;
};

class TextAgainstRecord : public ::testing::TestWithParam<TextRow> {};

TEST_P(TextAgainstRecord, FlagsOnlyAFormulaThatStatesAnotherCurve) {
  const TextRow& row = GetParam();
  EXPECT_EQ(FormulaTextContradicts(row.text, row.record), row.contradicts) << row.text;
}

INSTANTIATE_TEST_SUITE_P(
    FormulaTextCheck, TextAgainstRecord,
    ::testing::Values(
        // What the program writes, and other spellings of the same formula.
        TextRow{"AsBuilt", "y=-1/2(x-3)^2+2 (1≦x≦5)", kHalf, false},
        TextRow{"Blanks", " y = - 1/2 ( x - 3 )^2 + 2  ( 1 ≦ x ≦ 5 ) ", kHalf, false},
        TextRow{"FullWidthAndSuperscript", "ｙ＝－１／２（ｘ－３）²＋２（１≦ｘ≦５）", kHalf, false},
        TextRow{"MinusSignAndAsciiRelations", "y=−1/2(x-3)^2+2 (1<=x<=5)", kHalf, false},
        TextRow{"StrictBoundsAndMirrored", "y=-1/2(x-3)^2+2 (5>x>1)", kHalf, false},
        TextRow{"UnreducedFraction", "y=-2/4(x-3)^2+2 (1≦x≦5)", kHalf, false},
        TextRow{"Decimal", "y=-.5(x-3)^2+2 (1≦x≦5)", kHalf, false},
        TextRow{"LeadingPlusAndUpperCase", "Y=+X^2", kUnit, false},
        TextRow{"ExplicitOne", "y=1x^2", kUnit, false},
        TextRow{"ZeroShiftAndConstant", "y=(x-0)^2+0", kUnit, false},
        TextRow{
            "DescendingBoundsInTheRecord", "y=-1/2(x-3)^2+2 (1≦x≦5)", {3, 2, 5, 0, 5, 1}, false},
        // Labels are no formulas and stand for their curve as they are.
        TextRow{"Words", "放物線 A", kUnit, false},
        TextRow{"FormulaWithAWord", "y=5x^2 (問題)", kUnit, false},
        TextRow{"FormulaWithTrailingText", "y=5x^2 です", kUnit, false},
        TextRow{"Empty", "", kUnit, false}, TextRow{"OpenBracket", "y=5x^2 (", kUnit, false},
        TextRow{"TwoLowerBounds", "y=x^2 (1≦x≧2)", kUnit, false},
        TextRow{"NotQuadratic", "y=5x+1", kUnit, false},
        // A record that is no parabola has no text to put in its place.
        TextRow{"NoParabola", "y=5x^2", {1, 1, 1, 1, -99, 99}, false},
        // Formulas of other curves.
        TextRow{"Coefficient", "y=5x^2", kUnit, true}, TextRow{"Sign", "y=-x^2", kUnit, true},
        TextRow{"VertexX", "y=(x+1)^2", kUnit, true},
        TextRow{"VertexXSign", "y=-1/2(x+3)^2+2 (1≦x≦5)", kHalf, true},
        TextRow{"VertexY", "y=-1/2(x-3)^2-2 (1≦x≦5)", kHalf, true},
        TextRow{"ConstantMissing", "y=-1/2(x-3)^2 (1≦x≦5)", kHalf, true},
        TextRow{"DomainMissing", "y=-1/2(x-3)^2+2", kHalf, true},
        TextRow{"DomainBound", "y=-1/2(x-3)^2+2 (1≦x≦4)", kHalf, true},
        TextRow{"HalfDomainWhereWhole", "y=x^2 (x≧0)", kUnit, true},
        TextRow{"HalfDomainSide", "y=-1/2(x-3)^2+2 (x≦5)", kHalf, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text the builder writes for a grid record, read by the parser rather than matched as
// it is (a blank after "y=" makes it differ), agrees with its record and contradicts a record
// of another text: so the reader understands each form the program writes.
TEST(FormulaTextCheck, EveryBuiltFormReadsAsItsOwnRecordOnly) {
  const std::vector<std::pair<float, float>> domains = {
      {-99, 99}, {-99, 3}, {-2, 99}, {-4, 7}, {6, -1}};
  int checked = 0;
  for (int vx = -10; vx <= 10; vx += 3) {
    for (int vy = -10; vy <= 10; vy += 4) {
      for (int px = -10; px <= 10; ++px) {
        for (int py = -10; py <= 10; py += 3) {
          for (const auto& [low, high] : domains) {
            const FormulaRecord record{static_cast<float>(vx),
                                       static_cast<float>(vy),
                                       static_cast<float>(px),
                                       static_cast<float>(py),
                                       low,
                                       high};
            const std::string text = BuildFormulaText(record);
            if (text.empty()) continue;
            const std::string spaced = "y= " + text.substr(2);
            ASSERT_FALSE(FormulaTextContradicts(spaced, record)) << text;
            FormulaRecord other = record;
            other.PointY += other.PointY > 0 ? -1.0f : 1.0f;
            if (BuildFormulaText(other) != text && IsValid(other)) {
              ASSERT_TRUE(FormulaTextContradicts(spaced, other)) << text;
            }
            other = record;
            other.VertexY += 1.0f;
            other.PointY += 1.0f;
            ASSERT_TRUE(FormulaTextContradicts(spaced, other)) << text;
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 10000);
}

// A file's text lines against their numbers, as the reader meets them.
TEST(FormulaTextCheck, TheReaderReplacesContradictingTextsAndNamesTheirLines) {
  const std::string bytes =
      "y=5x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"    // lines 1-4: another coefficient
      "y=2x^2\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n"    // lines 5-8: agrees
      "放物線\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n"    // lines 9-12: a label
      "y=(x-1)^2\r\n 1, 0\r\n 2, 1\r\n 0, 3\r\n";  // lines 13-16: no domain stated
  const FileResult<FormulaFileContent> read = ReadFormulaBytes(*Utf8ToCp932(bytes));
  ASSERT_TRUE(read.Ok());
  const std::vector<Formula>& formulas = read.Value().formulas;
  ASSERT_EQ(formulas.size(), 4u);
  EXPECT_EQ(formulas[0].text, "y=x^2");
  EXPECT_EQ(formulas[1].text, "y=2x^2");
  EXPECT_EQ(formulas[2].text, "放物線");
  EXPECT_EQ(formulas[3].text, "y=(x-1)^2 (0≦x≦3)");
  EXPECT_EQ(read.Value().correctedLines, (std::vector<int>{1, 13}));

  // Written back, the file holds the corrected texts and reads clean.
  const FileResult<FormulaFileContent> again = ReadFormulaBytes(FormulaFileBytes(formulas).Value());
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(again.Value().formulas, formulas);
  EXPECT_TRUE(again.Value().correctedLines.empty());
}

}  // namespace
}  // namespace kaznel
