/*
 * Checks FormulaStrip, which draws a formula, a prompt or a wait notice onto a drawing surface as
 * a sequence of calls. A RecordingSurface logs each call as text, so each test compares the exact
 * order of Clear, MoveTo, PrintText and SetFontSize calls. The expectations fix the layout: a
 * non-digit character is printed with a trailing space and steps 16 pixels. A run of n digits
 * takes n+1 steps of 8 pixels. A fraction puts its numerator, bar and denominator at heights 4, 16
 * and 28. A raised digit is drawn at a smaller size, then the normal size returns.
 */
#include "core/formula_strip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace kaznel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::RecordingSurface;

class FormulaStripTest : public ::testing::Test {
 protected:
  RecordingSurface canvas_{322, 47};
  // strip_ must be declared after canvas_, because members are initialised in declaration order
  // and the strip is built from the canvas.
  FormulaStrip strip_{canvas_};
};

TEST_F(FormulaStripTest, WorkedExampleWithFractionAndRaisedExponent) {
  // Trace: y, = and - each take 16 pixels from x 8. The fraction 1/2 starts its bar at 56 with its
  // digits 4 further in at 60, and the next cell starts at 80. The one-digit 3 takes 16 pixels,
  // from 128 to 144. The raised 2 is drawn at 160 in the smaller size.
  strip_.TypesetFormula("y=-1/2(x+3)^2");
  EXPECT_THAT(
      canvas_.Lines(),
      ElementsAre("Clear()", "MoveTo(8, 16)", "PrintText(\"y \")", "MoveTo(24, 16)",
                  "PrintText(\"= \")", "MoveTo(40, 16)", "PrintText(\"- \")", "MoveTo(60, 4)",
                  "PrintText(\"1\")", "MoveTo(56, 16)", "PrintText(\"―\")", "MoveTo(60, 28)",
                  "PrintText(\"2\")", "MoveTo(80, 16)", "PrintText(\"( \")", "MoveTo(96, 16)",
                  "PrintText(\"x \")", "MoveTo(112, 16)", "PrintText(\"+ \")", "MoveTo(128, 16)",
                  "PrintText(\"3\")", "MoveTo(144, 16)", "PrintText(\") \")", "SetFontSize(9.75)",
                  "MoveTo(160, 16)", "PrintText(\"2\")", "SetFontSize(13.5)"));
  // The normal size comes back after a raised digit, so the next formula starts at
  // kStripFontPoints.
  EXPECT_FLOAT_EQ(canvas_.FontSize(), kStripFontPoints);
}

struct TypesetCase {
  const char* name;
  std::string text;
  // Every typeset begins with Clear(), so each row lists only the calls after it.
  std::vector<std::string> lines;  // after the Clear()
};

// Joins the fixture's canvas and strip with a table row, so each row gets a fresh pair and an
// empty log.
class TypesetTableTest : public FormulaStripTest,
                         public ::testing::WithParamInterface<TypesetCase> {};

TEST_P(TypesetTableTest, DrawsAtTheCellsOfTheLayout) {
  strip_.TypesetFormula(GetParam().text);
  std::vector<std::string> expected{"Clear()"};
  expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
  EXPECT_THAT(canvas_.Lines(), ElementsAreArray(expected));
}

// The rows also pin the edge cases. A slash with no numerator draws nothing, and digits after an
// empty numerator stay hidden. A denominator that starts with a non-digit turns the fraction back
// into a plain number. The separator closes an open fraction so that the digits after it form a
// new number.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypesetTableTest,
    ::testing::Values(
        TypesetCase{"Empty", "", {}},
        // d = 4: the numerator is centred 12 pixels in, the denominator 4.
        TypesetCase{"HundredthHasTwoBarPieces",
                    "1/100",
                    {"MoveTo(20, 4)", "PrintText(\"1\")", "MoveTo(8, 16)", "PrintText(\"――\")",
                     "MoveTo(12, 28)", "PrintText(\"100\")"}},
        TypesetCase{"TwoDigitsOverTwoDigits",
                    "10/49",
                    {"MoveTo(8, 4)", "PrintText(\"10\")", "MoveTo(8, 16)", "PrintText(\"―\")",
                     "MoveTo(8, 28)", "PrintText(\"49\")"}},
        TypesetCase{"ShortDenominatorIsCentred",
                    "12/5",
                    {"MoveTo(8, 4)", "PrintText(\"12\")", "MoveTo(8, 16)", "PrintText(\"―\")",
                     "MoveTo(12, 28)", "PrintText(\"5\")"}},
        // Only the first digit after ^ is raised; the 2 follows as a plain number.
        TypesetCase{
            "OnlyFirstDigitRaised",
            "x^12",
            {"MoveTo(8, 16)", "PrintText(\"x \")", "SetFontSize(9.75)", "MoveTo(24, 16)",
             "PrintText(\"1\")", "SetFontSize(13.5)", "MoveTo(32, 16)", "PrintText(\"2\")"}},
        // ^ does not finish the pending 3, so the raised 2 comes first.
        TypesetCase{"CaretKeepsNumberPending",
                    "3^2",
                    {"SetFontSize(9.75)", "MoveTo(8, 16)", "PrintText(\"2\")", "SetFontSize(13.5)",
                     "MoveTo(16, 16)", "PrintText(\"3\")"}},
        TypesetCase{"CaretWaitsForTheNextDigit",
                    "^x5",
                    {"MoveTo(8, 16)", "PrintText(\"x \")", "SetFontSize(9.75)", "MoveTo(24, 16)",
                     "PrintText(\"5\")", "SetFontSize(13.5)"}},
        TypesetCase{"DecimalPointIsACharacter",
                    "2.5",
                    {"MoveTo(8, 16)", "PrintText(\"2\")", "MoveTo(24, 16)", "PrintText(\". \")",
                     "MoveTo(40, 16)", "PrintText(\"5\")"}},
        TypesetCase{"LoneSlashDrawsNothing", "/", {}},
        TypesetCase{"DigitsAfterEmptyNumeratorHidden", "/5", {}},
        TypesetCase{"EmptyDenominatorGivesPlainNumber",
                    "1/x",
                    {"MoveTo(8, 16)", "PrintText(\"1\")", "MoveTo(24, 16)", "PrintText(\"x \")"}},
        TypesetCase{"SeparatorClosesFraction",
                    "1/2･3",
                    {"MoveTo(12, 4)", "PrintText(\"1\")", "MoveTo(8, 16)", "PrintText(\"―\")",
                     "MoveTo(12, 28)", "PrintText(\"2\")", "MoveTo(32, 16)", "PrintText(\"3\")"}},
        // With no fraction open the digits before the separator are shown, not dropped.
        TypesetCase{"SeparatorAfterPlainDigits",
                    "12･x",
                    {"MoveTo(8, 16)", "PrintText(\"12\")", "MoveTo(32, 16)", "PrintText(\"x \")"}},
        TypesetCase{"NegativeConstant",
                    "y=x^2-3",
                    {"MoveTo(8, 16)", "PrintText(\"y \")", "MoveTo(24, 16)", "PrintText(\"= \")",
                     "MoveTo(40, 16)", "PrintText(\"x \")", "SetFontSize(9.75)", "MoveTo(56, 16)",
                     "PrintText(\"2\")", "SetFontSize(13.5)", "MoveTo(64, 16)", "PrintText(\"- \")",
                     "MoveTo(80, 16)", "PrintText(\"3\")"}},
        TypesetCase{
            "DomainWithNegativeBound",
            "y=1/4x^2 (x≧-2)",
            {"MoveTo(8, 16)",     "PrintText(\"y \")", "MoveTo(24, 16)",   "PrintText(\"= \")",
             "MoveTo(44, 4)",     "PrintText(\"1\")",  "MoveTo(40, 16)",   "PrintText(\"―\")",
             "MoveTo(44, 28)",    "PrintText(\"4\")",  "MoveTo(64, 16)",   "PrintText(\"x \")",
             "SetFontSize(9.75)", "MoveTo(80, 16)",    "PrintText(\"2\")", "SetFontSize(13.5)",
             "MoveTo(88, 16)",    "PrintText(\"  \")", "MoveTo(104, 16)",  "PrintText(\"( \")",
             "MoveTo(120, 16)",   "PrintText(\"x \")", "MoveTo(136, 16)",  "PrintText(\"≧ \")",
             "MoveTo(152, 16)",   "PrintText(\"- \")", "MoveTo(168, 16)",  "PrintText(\"2\")",
             "MoveTo(184, 16)",   "PrintText(\") \")"}}),
    [](const ::testing::TestParamInfo<TypesetCase>& info) { return info.param.name; });

// Returns the columns a number used: 0 with no numerator, 4 for the plain run 123 (n+1 for three
// digits), 3 for 10 over 49 and 5 for 1 over 100. An empty denominator draws the numerator as
// plain digits.
TEST_F(FormulaStripTest, TypesetNumberReportsColumnsUsed) {
  EXPECT_EQ(strip_.TypesetNumber("", "7", 3), 0);
  EXPECT_EQ(strip_.TypesetNumber("123", "", 3), 4);
  EXPECT_EQ(strip_.TypesetNumber("1", "100", 3), 5);
  EXPECT_EQ(strip_.TypesetNumber("10", "49", 3), 3);
  EXPECT_EQ(strip_.TypesetNumber("", "", 3), 0);
  // Only the two non-empty numerators drew: a plain number and three fraction parts each.
  EXPECT_EQ(canvas_.Count("PrintText"), 7);
}

// ShowPrompt appends a fixed request to the given name. A short prompt begins with a line break
// and so sits on the second line; a long one is broken after the name and its particle instead.
TEST_F(FormulaStripTest, PromptAndWaitNotice) {
  strip_.ShowPrompt("通過点");
  EXPECT_THAT(canvas_.Lines(),
              ElementsAre("Clear()", "PrintText(\"\r\n通過点を指定してください。\")"));
  // Clearing the log lets each following call be checked on its own.
  canvas_.calls.clear();
  // Too long for one line of the strip: broken after its particle.
  strip_.ShowPrompt("グラフをのばす側の点");
  EXPECT_THAT(
      canvas_.Lines(),
      ElementsAre("Clear()", "PrintText(\"グラフをのばす側の点を\r\n指定してください。\")"));
  canvas_.calls.clear();
  // The wait notice is placed at x 0, height 16, with no leading line break.
  strip_.ShowPleaseWait();
  EXPECT_THAT(canvas_.Lines(),
              ElementsAre("Clear()", "MoveTo(0, 16)", "PrintText(\"しばらくお待ちください。\")"));
}

// A file may hold a formula line of any length; 16-bit positions must not wrap around and
// draw over the start of the strip.
TEST_F(FormulaStripTest, VeryLongTextsNeverWrapToTheLeft) {
  // At 16 pixels a character, 40000 characters reach 640000 pixels, far beyond 32767, the largest
  // signed 16-bit value.
  strip_.TypesetFormula(std::string(40000, 'x'));
  strip_.TypesetFormula(std::string(40000, '7') + "/" + std::string(40000, '8') + "x");
  for (const auto& call : canvas_.CallsNamed("MoveTo")) {
    EXPECT_GE(call.args[0], 0.0f);
  }
  // More than 2000 prints at 16 pixels reach about 32000 pixels, close to the signed 16-bit limit,
  // so drawing is shown to go on at least that far.
  EXPECT_GT(canvas_.Count("PrintText"), 2000);
}

}  // namespace
}  // namespace kaznel
