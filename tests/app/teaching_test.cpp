// The derivation panel and practice, as both faces see them through the program's logic.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/lazy_text_canvas.h"
#include "app/messages.h"
#include "app/program_logic.h"
#include "core/memory_list_box.h"
#include "support/fake_message_service.h"
#include "support/recording_surface.h"
#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::FakeMessageService;
using testing::RecordingSurface;
using testing::Shown;
using testing::TempDir;

// The face's teaching parts: records what it was told, answers the name question with `name`.
class TeachingView final : public MainView {
 public:
  void SetInputControlsEnabled(bool enabled) override { inputEnabled = enabled; }
  void ShowControls(std::span<const char* const> names, bool shown) override {
    for (const char* name : names) {
      if (shown) {
        hiddenControls.erase(name);
      } else {
        hiddenControls.insert(name);
      }
    }
  }
  void ShowLegend(const std::vector<LegendBar>&) override {}
  void ShowUnits(const std::vector<std::string>&) override {}
  void ShowUnitSelection(int) override {}
  void ShowMode(int shown) override { mode = shown; }
  void ShowGridCursor(bool, float, float) override {}
  void ShowStripText(const std::string&, const std::string&) override {}
  void Announce(const std::string&) override {}
  void OpenLoadDialog(std::function<void()> closed) override { closed(); }
  void OpenSaveDialog(std::function<void()> closed) override { closed(); }
  void OpenHelp() override {}
  void OpenAbout() override {}
  void EndProgram() override {}
  void ShowDerivationPanel(bool shown) override { panelShown = shown; }
  void ShowDerivationText(const std::string& text) override { derivationText = text; }
  void ShowPracticeBar(bool shown) override { barShown = shown; }
  void AskPupilName(std::function<void(std::optional<std::string>)> answered) override {
    ++nameQuestions;
    answered(name);
  }
  void SavePracticeResults(const std::string& bytes, const std::string& fileName) override {
    csv = bytes;
    csvName = fileName;
  }

  std::optional<std::string> name = "花子";
  int nameQuestions = 0;
  bool inputEnabled = true;
  bool panelShown = false;
  bool barShown = false;
  std::set<std::string> hiddenControls;
  int mode = 0;
  std::string derivationText;
  std::string csv;
  std::string csvName;
};

class FixedRandom final : public RandomSource {
 public:
  int UniformBelow(int bound) override { return bound - 1; }
};

// y = x² through (1, 1); y = 2(x+3)² - 4 through (-2, -2); y = 2x² on -1 ≦ x ≦ 3.
constexpr const char* kUnit =
    "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"
    "y=2(x+3)^2-4\r\n-3,-4\r\n-2,-2\r\n-99, 99\r\n";
const Formula kKept{"y=3x^2", {0, 0, 1, 3, -99, 99}};
const Formula kRanged{"y=2x^2(-1≦x≦3)", {0, 0, 1, 2, -1, 3}};

class TeachingTest : public ::testing::Test {
 protected:
  TeachingTest() {
    testing::WriteBytes(dir.File("index.ind"), "\"Unit\",u1\r\n");
    testing::WriteBytes(dir.File("u1.dat"), kUnit);
    logic.SetPracticeClock([this] { return now; });
    logic.SetWallClock([] { return LocalDateTime{2026, 12, 14, 9, 5}; });
    logic.Start();
    boxes.shown.clear();
  }

  // A press on grid point (x, y).
  void Click(int x, int y) {
    logic.TrackCursor(static_cast<float>((x + 10) * 16), static_cast<float>((10 - y) * 16));
    logic.GridPress();
  }

  // The unit chosen in the list (its load answered No: nothing to save first).
  void ChooseUnit() {
    logic.ClickUnit(0);
    boxes.shown.clear();
  }

  TempDir dir;
  RecordingSurface grid;
  RecordingSurface strip{324, 49};
  RecordingSurface panel{616, 200};
  MemoryLabel lblNline, lblCood, lblFileName, lblFeedback;
  TeachingView view;
  FakeMessageService boxes;
  double now = 100.0;
  ProgramLogic logic{FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, boxes, nullptr,
                               &panel, &lblFeedback},
                     {dir.path()}};
};

TEST_F(TeachingTest, PanelShowsTheWorkingOfTheSelectedFormula) {
  logic.Formulas().Add(kKept);
  logic.Formulas().Add(kRanged);
  logic.SetDerivationShown(true);
  EXPECT_TRUE(view.panelShown);
  // None selected: the last formula.
  EXPECT_NE(view.derivationText.find("yの変域 0≦y≦18"), std::string::npos);
  EXPECT_NE(view.derivationText.find("最大値 18 (x=3のとき)"), std::string::npos);
  EXPECT_EQ(logic.DerivationText(), view.derivationText);

  logic.State().ListClickEnabled = true;
  logic.ClickFormula(0);
  EXPECT_NE(view.derivationText.find("a=3"), std::string::npos);
  EXPECT_EQ(view.derivationText.find("0≦y≦18"), std::string::npos);

  logic.SetDerivationShown(false);
  EXPECT_FALSE(view.panelShown);
  EXPECT_EQ(view.derivationText, "");
}

TEST_F(TeachingTest, PanelStacksTheFractionsOfAWorking) {
  // a = 1/2 from the point (2, 2): the panel sets the fraction as the strip does, bar and all.
  logic.Formulas().Add(Formula{"y=1/2x^2", {0, 0, 2, 2, -99, 99}});
  logic.SetDerivationShown(true);
  EXPECT_NE(view.derivationText.find("a=1/2"), std::string::npos);
  bool bar = false;
  bool numerator = false;
  for (const auto& call : panel.CallsNamed("PrintText")) {
    if (call.text == "―") bar = true;
    if (call.text == "1") numerator = true;
  }
  EXPECT_TRUE(bar);
  EXPECT_TRUE(numerator);

  // "2=a×2^2": the squared number stands before its raised exponent.
  float x = 0;
  float points = kStripFontPoints;
  float squaredAt = -1;
  float raisedAt = -1;
  bool afterTimes = false;
  for (const auto& call : panel.calls) {
    if (call.name == "MoveTo") x = call.args[0];
    if (call.name == "SetFontSize") points = call.args[0];
    if (call.name != "PrintText") continue;
    if (call.text.rfind("×", 0) == 0) afterTimes = true;
    if (!afterTimes || call.text != "2") continue;
    float& at = points == kRaisedDigitPoints ? raisedAt : squaredAt;
    if (at < 0) at = x;
  }
  EXPECT_GT(squaredAt, 0);
  EXPECT_GT(raisedAt, squaredAt);
}

// The desktop makes the panel's pixels at the first drawing on it: the logic may clear a
// hidden panel but draws nothing on it, so a run that never shows the panel never makes them.
TEST_F(TeachingTest, AHiddenPanelIsNeverDrawnOn) {
  int made = 0;
  LazyTextCanvas lazy([this, &made]() -> TextCanvas& {
    ++made;
    return panel;
  });
  ProgramLogic hidden{FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, boxes, nullptr,
                                &lazy, &lblFeedback},
                      {dir.path()}};
  hidden.Start();
  hidden.SetDerivationShown(false);
  hidden.Formulas().Add(kKept);
  hidden.Formulas().Add(kRanged);
  hidden.State().ListClickEnabled = true;
  hidden.ClickFormula(0);
  hidden.DeleteFormula();
  EXPECT_EQ(made, 0);

  hidden.SetDerivationShown(true);
  EXPECT_EQ(made, 1);
  EXPECT_NE(view.derivationText.find("yの変域 0≦y≦18"), std::string::npos);
  EXPECT_GT(panel.Count("PrintText"), 0);
  hidden.SetDerivationShown(false);
  hidden.SetDerivationShown(true);
  EXPECT_EQ(made, 1) << "the panel is made once";
}

TEST_F(TeachingTest, PracticeWithoutAChosenUnitSaysSo) {
  logic.StartPractice(TaskKind::Graph);
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::ChooseUnitForPractice())}));
  EXPECT_FALSE(logic.Practising());
  EXPECT_EQ(view.nameQuestions, 0);
}

TEST_F(TeachingTest, ACancelledNameStartsNothing) {
  ChooseUnit();
  view.name.reset();
  logic.StartPractice(TaskKind::Graph);
  EXPECT_EQ(view.nameQuestions, 1);
  EXPECT_FALSE(logic.Practising());
  EXPECT_FALSE(view.barShown);
}

// A face that shows the grid smooth draws the logic's picture: each task's own curve, the
// clicks of an answer, never the list's formulas that practice hides.
TEST_F(TeachingTest, ThePictureShowsEachTaskInTurn) {
  ChooseUnit();
  logic.StartPractice(TaskKind::Graph);
  ASSERT_TRUE(logic.Practising());
  const auto solidAnchors = [this] {
    std::vector<PlotPoint> anchors;
    for (const PictureCurve& curve : logic.Picture().curves) {
      if (!curve.dotted && curve.shape.labelAnchor) anchors.push_back(*curve.shape.labelAnchor);
    }
    return anchors;
  };
  const auto anchorOf = [](const Formula& formula) {
    return *BuildCurveShape(formula.record).labelAnchor;
  };
  const Formula first{"y=x^2", {0, 0, 1, 1, -99, 99}};
  const Formula second{"y=2(x+3)^2-4", {-3, -4, -2, -2, -99, 99}};
  EXPECT_EQ(solidAnchors(), std::vector{anchorOf(first)});
  Click(1, 1);
  EXPECT_EQ(logic.Picture().vertexMarkers.size(), 1u) << "the answer's first click";
  logic.PracticeNext();
  EXPECT_EQ(solidAnchors(), std::vector{anchorOf(second)});
  EXPECT_TRUE(logic.Picture().vertexMarkers.empty());
}

// A whole run: a wrong answer named, a retry, an answer asked for, the summary and the file.
TEST_F(TeachingTest, PracticeRunLeavesTheListAsItWas) {
  ChooseUnit();
  logic.Formulas().Replace({kKept});
  logic.State().Modified = true;
  logic.StartPractice(TaskKind::Graph);
  ASSERT_TRUE(logic.Practising());
  EXPECT_TRUE(view.barShown);
  EXPECT_TRUE(view.panelShown);
  EXPECT_FALSE(view.inputEnabled);
  EXPECT_EQ(view.hiddenControls, (std::set<std::string>{"lstShiki", "pctColor"}))
      << "the list would show the answers";
  EXPECT_EQ(view.mode, static_cast<int>(Mode::ModeZeniki));
  EXPECT_EQ(lblFeedback.Text(), messages::PracticeTaskText(1, 2, false));

  // The list's commands wait for the end of practice.
  logic.DeleteFormula();
  logic.ClickUnit(0);
  EXPECT_EQ(logic.Formulas().Count(), 1);

  Click(1, 2);  // the curve y = 2x²
  EXPECT_EQ(lblFeedback.Text(), FeedbackText(Mistake::PointOffCurve));
  now += 4;
  Click(-2, 4);  // another point of y = x²
  EXPECT_EQ(lblFeedback.Text(), "正解");
  EXPECT_NE(view.derivationText.find("a=1"), std::string::npos);

  logic.PracticeNext();
  EXPECT_EQ(view.mode, static_cast<int>(Mode::ModeChouten));
  EXPECT_EQ(lblFeedback.Text(), messages::PracticeTaskText(2, 2, false));
  EXPECT_EQ(view.derivationText, "");
  Click(3, -4);
  EXPECT_EQ(logic.PracticeClicks().size(), 1u);
  Click(-2, -2);
  EXPECT_EQ(lblFeedback.Text(), FeedbackText(Mistake::SignOfP));
  logic.PracticeRevealAnswer();
  EXPECT_EQ(lblFeedback.Text(), messages::PracticeAnswerText("y=2(x+3)^2-4"));
  EXPECT_NE(view.derivationText.find("a=2"), std::string::npos);

  boxes.PlanAnswers({msg::kYes});
  logic.PracticeNext();
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::PracticeSummary("正解数 1/問題数 2"))}));
  EXPECT_FALSE(logic.Practising());
  EXPECT_EQ(view.csvName, "練習結果_1_花子_20261214.csv");
  // The pupil's last answer to the second: the vertex mirrored, through (-2, -2).
  EXPECT_EQ(view.csv,
            "\xEF\xBB\xBF名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n"
            "花子,Unit,2026-12-14 09:05,1,y=x^2,y=x^2,正,2,4\r\n"
            "花子,Unit,2026-12-14 09:05,2,y=2(x+3)^2-4,y=2/25(x-3)^2-4,誤,1,0\r\n");

  EXPECT_FALSE(view.barShown);
  EXPECT_FALSE(view.panelShown);
  EXPECT_TRUE(view.inputEnabled);
  EXPECT_TRUE(view.hiddenControls.empty());
  EXPECT_EQ(lblFeedback.Text(), "");
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kKept}));
  EXPECT_TRUE(logic.State().Modified);
  EXPECT_TRUE(logic.GridPlotter().CurveShown(0));
}

TEST_F(TeachingTest, ReadingTasksShuffledAndEndedEarly) {
  ChooseUnit();
  logic.SetPracticeShuffled(true);
  logic.SetPracticeRandom(std::make_unique<FixedRandom>());
  logic.StartPractice(TaskKind::Reading);
  ASSERT_TRUE(logic.Practising());
  // The last draw of a list of two keeps the order; the vertex and a point answer a reading.
  EXPECT_EQ(logic.Practice()->Current().number, 1);
  EXPECT_EQ(lblFeedback.Text(), messages::PracticeTaskText(1, 2, true));
  Click(0, 0);
  Click(3, 9);
  EXPECT_EQ(lblFeedback.Text(), "正解");

  boxes.PlanAnswers({msg::kNo});
  logic.EndPractice();
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::PracticeSummary("正解数 1/問題数 2"))}));
  EXPECT_EQ(view.csv, "");
  EXPECT_FALSE(logic.Practising());
}

}  // namespace
}  // namespace kaznel
