/*
 * Checks how formula texts, list entries and points are turned into spoken Japanese. Each table
 * row pairs a text with the exact reading expected. The rows cover coefficients, vertex shifts,
 * domains, numbers off the grid, and free text from files that must still be heard. A sweep then
 * feeds each text that BuildFormulaText makes from a grid of records into SpeakFormula, and it
 * checks structural properties rather than exact words. The point rows check the spoken and the
 * displayed form side by side.
 */
#include "core/formula_speech.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "core/formula_text.h"

namespace kaznel {
namespace {

struct SpeechRow {
  const char* name;
  std::string text;
  std::string spoken;
};

// A failing row is named, not dumped as bytes.
void PrintTo(const SpeechRow& row, std::ostream* os) { *os << row.name; }

// Gives each parameterised case its row name, so names must be unique and use only letters, digits
// and underscores, as gtest requires.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

class SpeakFormulaTest : public ::testing::TestWithParam<SpeechRow> {};

TEST_P(SpeakFormulaTest, ReadsTheFormulaAloud) {
  EXPECT_EQ(SpeakFormula(GetParam().text), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpeakFormulaTest,
    ::testing::Values(
        // The two readings the teachers asked for, word for word.
        SpeechRow{"ShiftedVertexExample", "y=1/2(x-3)^2+1",
                  "y イコール 2分の1 かっこ x マイナス 3 かっこ の2乗 プラス 1"},
        SpeechRow{"ClosedDomainExample", "y=x^2 (-1≦x≦3)",
                  "y イコール x の2乗、x は マイナス1 以上 3 以下"},
        // Typed or pasted texts may carry the minus sign U+2212 instead of "-".
        SpeechRow{"MinusSignCharacter", "y=1/2(x−3)^2+1",
                  "y イコール 2分の1 かっこ x マイナス 3 かっこ の2乗 プラス 1"},
        SpeechRow{"CoefficientOneIsSilent", "y=x^2", "y イコール x の2乗"},
        SpeechRow{"CoefficientMinusOneKeepsItsSign", "y=-x^2", "y イコール マイナス x の2乗"},
        SpeechRow{"WholeCoefficient", "y=3x^2", "y イコール 3 x の2乗"},
        SpeechRow{"NegativeFractionJoinsItsSign", "y=-1/2x^2", "y イコール マイナス2分の1 x の2乗"},
        SpeechRow{"LargestDenominator", "y=20/361(x+9)^2",
                  "y イコール 361分の20 かっこ x プラス 9 かっこ の2乗"},
        SpeechRow{"VertexLeftAndBelow", "y=2(x+3)^2-4",
                  "y イコール 2 かっこ x プラス 3 かっこ の2乗 マイナス 4"},
        SpeechRow{"NegativeWholeCoefficientShifted", "y=-2(x-3)^2+2",
                  "y イコール マイナス2 かっこ x マイナス 3 かっこ の2乗 プラス 2"},
        SpeechRow{"ShiftWithoutCoefficient", "y=(x-2)^2",
                  "y イコール かっこ x マイナス 2 かっこ の2乗"},
        SpeechRow{"UpperBoundOnly", "y=1/2x^2 (x≦3)", "y イコール 2分の1 x の2乗、x は 3 以下"},
        SpeechRow{"NegativeLowerBoundOnly", "y=-1/4x^2 (x≧-2)",
                  "y イコール マイナス4分の1 x の2乗、x は マイナス2 以上"},
        SpeechRow{"BoundAtZero", "y=x^2 (0≦x≦4)", "y イコール x の2乗、x は 0 以上 4 以下"},
        SpeechRow{"BothBoundsNegative", "y=2/3x^2 (-5≦x≦-1)",
                  "y イコール 3分の2 x の2乗、x は マイナス5 以上 マイナス1 以下"},
        // Records off the grid: a point without a zero before it is read with one.
        SpeechRow{
            "DecimalVertex", "y=(x+.5)^2-2.5 (x≧-.25)",
            "y イコール かっこ x プラス 0.5 かっこ の2乗 マイナス 2.5、x は マイナス0.25 以上"},
        SpeechRow{
            "ExponentForm", "y=(x-1.234568E+07)^2+1E-05",
            "y イコール かっこ x マイナス 1.234568 かける 10の7乗 かっこ の2乗 プラス 1 かける "
            "10のマイナス5乗"},
        SpeechRow{"NotANumberVertex", "y=(x-NaN)^2+NaN",
                  "y イコール かっこ x マイナス NaN かっこ の2乗 プラス NaN"},
        SpeechRow{"InvalidRecordText", "", ""},
        // Texts from formula files are free: what is not a formula is still heard.
        SpeechRow{"SeparatorClosesFraction", "y=1/2･x^2", "y イコール 2分の1 x の2乗"},
        SpeechRow{"UnknownCharactersPassThrough", "y＝2x^2", "y ＝ 2 x の2乗"},
        SpeechRow{"ParenthesesThatAreNoDomain", "y=x^2 (a)", "y イコール x の2乗 かっこ a かっこ"},
        SpeechRow{"RelationOutsideADomain", "x≦3", "x 小なりイコール 3"},
        SpeechRow{"SlashWithoutDenominator", "1/x", "1 わる x"},
        SpeechRow{"CaretWithoutDigit", "x^", "x"},
        SpeechRow{"CutOffCharacter", "y=\xE2\x89", "y イコール \xE2 \x89"}),
    RowName<SpeechRow>);

// Every text the builder makes from grid records is read without a symbol left over, and its
// fraction and domain are read as such.
TEST(SpeakFormulaSweepTest, GridRecordsLeaveNoSymbol) {
  // The point covers every integer x but only every third y from -10, so py meets the vertex
  // values -10 and 2. Those records and the ones with px equal to vx build empty texts and are
  // skipped.
  const float vertices[] = {-10.0f, -3.0f, 0.0f, 2.0f, 10.0f};
  // Each bound list includes its open-side marker, so both open and closed sides are exercised.
  const float lows[] = {kNoLowerBound, -4.0f, 0.0f};
  const float highs[] = {kNoUpperBound, 5.0f};
  int checked = 0;
  for (const float vx : vertices) {
    for (const float vy : vertices) {
      for (int px = -10; px <= 10; ++px) {
        for (int py = -10; py <= 10; py += 3) {
          for (const float low : lows) {
            for (const float high : highs) {
              const FormulaRecord record{vx,  vy,  static_cast<float>(px), static_cast<float>(py),
                                         low, high};
              const std::string text = BuildFormulaText(record);
              // An invalid record gives an empty text, and there is nothing to read.
              if (text.empty()) continue;
              const std::string spoken = SpeakFormula(text);
              SCOPED_TRACE(text);
              // Any leftover ASCII operator or parenthesis means a symbol was passed through
              // instead of being read.
              ASSERT_EQ(spoken.find_first_of("=^/-+()"), std::string::npos) << spoken;
              ASSERT_EQ(spoken.find("≦"), std::string::npos) << spoken;
              ASSERT_EQ(spoken.find("≧"), std::string::npos) << spoken;
              // The fraction word appears exactly when the text has a slash, so whole coefficients
              // never produce it.
              ASSERT_EQ(spoken.find("分の") != std::string::npos,
                        text.find('/') != std::string::npos)
                  << spoken;
              // The domain phrase must appear exactly when either side differs from its marker.
              const bool bounded = low != kNoLowerBound || high != kNoUpperBound;
              ASSERT_EQ(spoken.find("、x は ") != std::string::npos, bounded) << spoken;
              ++checked;
            }
          }
        }
      }
    }
  }
  // Guards against a sweep that skips every record and so passes without checking anything.
  EXPECT_GT(checked, 0);
}

TEST(SpeakFormulaEntryTest, HiddenEntrySaysSo) {
  // The hidden marker follows the reading after a comma; with no reading it stands alone.
  EXPECT_EQ(SpeakFormulaEntry("y=x^2", false), "y イコール x の2乗");
  EXPECT_EQ(SpeakFormulaEntry("y=x^2", true), "y イコール x の2乗、非表示");
  EXPECT_EQ(SpeakFormulaEntry("", true), "非表示");
}

struct PointRow {
  const char* name;
  float x;
  float y;
  std::string spoken;
  std::string shown;
};

void PrintTo(const PointRow& row, std::ostream* os) { *os << row.name; }

class PointTextTest : public ::testing::TestWithParam<PointRow> {};

TEST_P(PointTextTest, SpeaksAndShowsThePoint) {
  // The spoken form reads minus as a word, while the displayed form uses the U+2212 minus sign;
  // negative zero gets no sign in either.
  EXPECT_EQ(SpeakPoint(GetParam().x, GetParam().y), GetParam().spoken);
  EXPECT_EQ(DisplayPoint(GetParam().x, GetParam().y), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointTextTest,
    ::testing::Values(PointRow{"NegativeY", 1.0f, -2.0f, "(1, マイナス2)", "(1, −2)"},
                      PointRow{"Origin", 0.0f, 0.0f, "(0, 0)", "(0, 0)"},
                      PointRow{"NegativeZeroHasNoSign", -0.0f, -0.0f, "(0, 0)", "(0, 0)"},
                      PointRow{"Corner", -10.0f, 10.0f, "(マイナス10, 10)", "(−10, 10)"},
                      PointRow{"Fractions", 0.5f, -0.25f, "(0.5, マイナス0.25)", "(0.5, −0.25)"}),
    RowName<PointRow>);

}  // namespace
}  // namespace kaznel
