// The desktop's teaching parts: practice on a lesson unit and the derivation panel, driven
// through the window's menus, buttons and grid.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "files/formula_file.h"
#include "render_qt/surface_widget.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

// In each formula the first two numbers match the vertex its text names and the next two a point
// on the curve (kShifted: 2(−2+3)²−4 = −2); kRanged ends with its domain −1 and 3, while the
// others carry −99 and 99.
const Formula kWhole{"y=x^2", {0, 0, 1, 1, -99, 99}};
const Formula kShifted{"y=2(x+3)^2-4", {-3, -4, -2, -2, -99, 99}};
const Formula kRanged{"y=2x^2(-1≦x≦3)", {0, 0, 1, 2, -1, 3}};

class TeachingTest : public WindowFixture {
 protected:
  TeachingTest() {
    // Lists one unit named "Unit" whose formulas are in u1.dat, written next with two tasks; the
    // saved results later name this unit.
    WriteFile("index.ind", "\"Unit\",u1\r\n");
    WriteFormulaFile("u1.dat", {kWhole, kShifted});
  }
  // The panel's choice would otherwise carry over into the next test's window.
  ~TeachingTest() override {
    // The panel's choice is kept for the next start; the tests leave it off.
    if (window_) window_->ChooseDerivation(false);
  }

  // Only one unit is listed, so its first row is the one clicked.
  void ClickUnit() {
    QListWidget* units = Child<QListWidget>("lstTangen");
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualItemRect(units->item(0)).center());
  }
  std::string Feedback() { return LabelText("lblFeedback"); }
  std::string Spoken(const char* name) {
    return Child(name)->accessibleDescription().toStdString();
  }
};

TEST_F(TeachingTest, PracticeRunOnAUnit) {
  OpenWindow();
  // A fixed clock makes the date in the results file's name and its time column predictable.
  window_->Logic().SetWallClock([] { return LocalDateTime{2026, 12, 14, 9, 5}; });
  ClickUnit();
  ASSERT_EQ(window_->Formulas().Count(), 2);
  // Set beforehand so the end of the test can check that practice leaves it set.
  window_->Logic().State().Modified = true;
  const int designed = window_->height();
  actions_.pupilName = "太郎";

  Trigger("mnuPractice");
  ASSERT_TRUE(window_->Logic().Practising());
  EXPECT_TRUE(Child("lblFeedback")->isVisible());
  EXPECT_TRUE(Child("pctDerivation")->isVisible());
  EXPECT_GT(window_->height(), designed);
  EXPECT_FALSE(Child("lstShiki")->isVisible());
  EXPECT_EQ(Feedback(), messages::PracticeTaskText(1, 2, false));
  EXPECT_EQ(Spoken("lblFeedback"), Feedback());

  // (2, 1) lies on y = ¼x² because ¼·2² = 1.
  PressGrid(2, 1);  // on y = 1/4 x², not the drawn curve
  EXPECT_EQ(Feedback(), FeedbackText(Mistake::PointOffCurve));
  EXPECT_EQ(Spoken("lblFeedback"), Feedback());
  PressGrid(3, 9);
  EXPECT_EQ(Feedback(), "正解");
  EXPECT_NE(Spoken("pctDerivation").find("a=1"), std::string::npos);

  Click("cmdPracticeNext");
  EXPECT_TRUE(Child<QRadioButton>("optChouten")->isChecked());
  PressGrid(-3, -4);
  // With a = −2 instead of 2, x = −2 gives −2·1 − 4 = −6.
  PressGrid(-2, -6);  // on the mirrored curve
  EXPECT_EQ(Feedback(), FeedbackText(Mistake::SignOfA));
  Click("cmdPracticeAnswer");
  EXPECT_EQ(Feedback(), messages::PracticeAnswerText("y=2(x+3)^2-4"));
  EXPECT_NE(Spoken("pctDerivation").find("a=2"), std::string::npos);

  messages_.shown.clear();
  // The summary box is answered with Yes, which saves the results.
  messages_.PlanAnswers({msg::kYes});
  Click("cmdPracticeNext");
  // One task of two was answered correctly; the second was revealed with cmdPracticeAnswer.
  EXPECT_EQ(messages_.shown, (std::vector{Shown(messages::PracticeSummary("正解数 1/問題数 2"))}));
  EXPECT_EQ(actions_.savedResultsName, "練習結果_1_太郎_20261214.csv");
  // Searching backwards from position 0 only tests whether the text begins with this prefix. The
  // seconds column, which depends on timing, is left out; the count of 2 is the two presses on
  // task 1.
  EXPECT_EQ(
      actions_.savedResults.rfind("\xEF\xBB\xBF名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n"
                                  "太郎,Unit,2026-12-14 09:05,1,y=x^2,y=x^2,正,2,",
                                  0),
      0u);

  // Back to the list as it was.
  EXPECT_FALSE(window_->Logic().Practising());
  EXPECT_FALSE(Child("lblFeedback")->isVisible());
  EXPECT_FALSE(Child("pctDerivation")->isVisible());
  EXPECT_EQ(window_->height(), designed);
  EXPECT_TRUE(Child("lstShiki")->isVisible());
  EXPECT_TRUE(Child("lstShiki")->isEnabled());
  EXPECT_EQ(Formulas()->count(), 2);
  EXPECT_TRUE(window_->Logic().State().Modified);
  EXPECT_TRUE(Child<QRadioButton>("optZeniki")->isChecked());
}

TEST_F(TeachingTest, PracticeWaitsForAUnitAndAName) {
  OpenWindow();
  messages_.shown.clear();
  Trigger("mnuPractice");
  EXPECT_EQ(messages_.shown, (std::vector{Shown(messages::ChooseUnitForPractice())}));
  ClickUnit();
  // Unlike PracticeRunOnAUnit, this test sets no pupilName.
  Trigger("mnuPractice");  // the name box cancelled
  EXPECT_FALSE(window_->Logic().Practising());
  EXPECT_FALSE(Child("lblFeedback")->isVisible());
}

TEST_F(TeachingTest, DerivationPanelGrowsTheWindowAndSpeaksTheWorking) {
  WriteFormulaFile("ranged.usd", {kWhole, kRanged});
  OpenWindow();
  window_->OpenFile(ProgramDirectory() + "/ranged.usd");
  const int designed = window_->height();
  Trigger("mnuDerivation");
  EXPECT_TRUE(Child<QAction>("mnuDerivation")->isChecked());
  EXPECT_TRUE(Child("pctDerivation")->isVisible());
  EXPECT_EQ(window_->height(), designed + 208);
  // y = 2x² on −1≦x≦3 is lowest at x = 0 (y = 0) and highest at x = 3 (2·9 = 18).
  EXPECT_NE(Spoken("pctDerivation").find("yの変域 0≦y≦18"), std::string::npos);
  // The panel shows ink, not only its background.
  const QImage picture = window_->DerivationSurface().Image();
  // The top-left pixel stands for the background; any pixel that differs from it counts as ink.
  bool ink = false;
  for (int y = 0; y < picture.height() && !ink; ++y) {
    for (int x = 0; x < picture.width() && !ink; ++x) {
      ink = picture.pixel(x, y) != picture.pixel(0, 0);
    }
  }
  EXPECT_TRUE(ink);

  Trigger("mnuDerivation");
  EXPECT_FALSE(Child("pctDerivation")->isVisible());
  EXPECT_EQ(window_->height(), designed);
}

}  // namespace
}  // namespace kaznel::testing
