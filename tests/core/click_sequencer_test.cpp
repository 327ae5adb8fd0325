#include "core/click_sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/memory_list_box.h"
#include "core/number_format.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

using Log = std::vector<std::string>;

// Joins the six record fields with commas in the order vertex x, vertex y, point x, point y,
// domain low, domain high. Each field is written by FormatTrimmed, which writes 0.5 as ".5".
std::string RecordText(const FormulaRecord& r) {
  return FormatTrimmed(r.VertexX) + "," + FormatTrimmed(r.VertexY) + "," + FormatTrimmed(r.PointX) +
         "," + FormatTrimmed(r.PointY) + "," + FormatTrimmed(r.DomainLow) + "," +
         FormatTrimmed(r.DomainHigh);
}

// Puts every box into the shared log as well, so that a test sees boxes and host calls in
// their order.
class LoggingMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  explicit LoggingMessages(Log& log) : log_(log) {}
  // Logs the text first and then forwards it to the fake service, so tests can check both the call
  // order and the box's style and title.
  void ShowMessage(const std::string& text, int style, const std::string& title,
                   Answered answered) override {
    log_.push_back("ShowMessage(" + text + ")");
    boxes.ShowMessage(text, style, title, std::move(answered));
  }
  testing::FakeMessageService boxes;

 private:
  Log& log_;
};

// Behaves like the plotter as far as the sequencer relies on it: the coefficient for a valid
// record (bounds put in order), the message and 0 for an invalid one.
class RecordingHost final : public InputHost {
 public:
  RecordingHost(Log& log, MessageService& messages, const SharedState& state)
      : log_(log), messages_(messages), state_(state) {}

  // Logs the record exactly as received, before any change. That is why the log can show bounds
  // such as "3,-2" out of order.
  float DrawParabola(FormulaRecord& record, int index) override {
    log_.push_back("DrawParabola(idx=" + std::to_string(index) + " " + RecordText(record) + ")");
    if (!IsValid(record)) {
      messages_.ShowMessage("曲線が引けません。");
      return 0;
    }
    // The record is a reference, so this swap orders the bounds on whatever record the sequencer
    // passed in. ChuouStoresTheBoundsAsPressedAndPendingOrdered sees this as Pending holding -2,3
    // while the list keeps 3,-2.
    if (record.DomainLow > record.DomainHigh) std::swap(record.DomainLow, record.DomainHigh);
    return Coefficient(record);
  }
  // Unlike DrawParabola, this takes a const record and leaves its bounds as given.
  float DrawDottedParabola(const FormulaRecord& record, int index) override {
    log_.push_back("DrawDottedParabola(idx=" + std::to_string(index) + " " + RecordText(record) +
                   ")");
    if (!IsValid(record)) {
      messages_.ShowMessage("曲線が引けません。");
      return 0;
    }
    return Coefficient(record);
  }
  void DrawEndMarker(float a, float x, const FormulaRecord&, int index) override {
    log_.push_back("DrawEndMarker(a=" + FormatTrimmed(a) + " x=" + FormatTrimmed(x) +
                   " idx=" + std::to_string(index) + ")");
  }
  void ToggleVertexMarker(float x, float y) override {
    log_.push_back("ToggleVertexMarker(" + FormatTrimmed(x) + "," + FormatTrimmed(y) + ")");
  }
  void TypesetFormula(const std::string& text) override {
    log_.push_back("TypesetFormula(" + text + ")");
  }
  void ShowPrompt(const std::string& word) override { log_.push_back("ShowPrompt(" + word + ")"); }
  void ScrollListToEnd() override { log_.push_back("ScrollListToEnd"); }
  // state_ is a reference, so the logged step and mode are the live values at the moment of the
  // redraw. An expectation such as "DisplayAll(step=1 mode=3)" therefore proves the redraw came
  // before the step was reset.
  void DisplayAll() override {
    // The state at the time of the redraw is part of the contract of CancelPendingInput.
    log_.push_back("DisplayAll(step=" + std::to_string(state_.InputStep) +
                   " mode=" + std::to_string(static_cast<int>(state_.InputMode)) + ")");
  }
  void DisableControls() override { log_.push_back("DisableControls"); }
  void EnableControls() override { log_.push_back("EnableControls"); }

 private:
  Log& log_;
  MessageService& messages_;
  // A reference to the fixture's state, so a whole-object reassignment of that state between rows
  // stays visible here.
  const SharedState& state_;
};

// A point in grid units. Move turns it into the pixel the sequencer expects.
struct GridPoint {
  float x, y;
};

class SequencerTest : public ::testing::Test {
 protected:
  // Moves the pointer onto a grid point (its pixel) and presses.
  void PressAt(GridPoint p) {
    // Presses always act on the last snapped cursor, so a press must be preceded by a move to land
    // on p.
    Move(p);
    sequencer.HandleGridClick();
  }
  void Move(GridPoint p) {
    sequencer.TrackCursor(static_cast<float>(GridToPixelX(p.x)),
                          static_cast<float>(GridToPixelY(p.y)));
  }
  void FillList(int count) {
    // Fills with placeholder entries, each with the text "y=x^2" and an empty record, just to set
    // the list's count.
    for (int i = 0; i < count; ++i) list.Add({"y=x^2", {}});
  }
  // Returns everything logged so far and leaves the log empty for the next step.
  Log TakeLog() { return std::exchange(log, {}); }

  // Declared before messages and host, which hold references to it, so it exists before they are
  // built.
  Log log;
  SharedState state;
  FormulaList list;
  MemoryLabel lblNline;
  // Starts with a text that snapping would never write, since snapped labels look like "( 0, 0)".
  // A test can then tell whether a press rewrote the label.
  MemoryLabel lblCood{"(0,0)"};
  LoggingMessages messages{log};
  RecordingHost host{log, messages, state};
  // Declared last, because it takes references to every member above.
  ClickSequencer sequencer{state, list, lblNline, lblCood, host, messages};
};

struct Transition {
  const char* name;
  Mode mode;
  std::vector<GridPoint> presses;
  // The full log expected after the presses, including any message boxes.
  Log calls;
  // The InputStep expected after the last press. For example, 1 or 2 means the input is still
  // waiting.
  int endStep;
  std::vector<std::string> listTexts;
};

TEST_F(SequencerTest, Transitions) {
  // In Zeniki mode, the press (2,1) gives a = 1/2² = 1/4, so the formula is "y=1/4x^2". In Chouten
  // mode, a passing point in the vertex's row makes the drawing refuse. That row also ends at step
  // 1 with no EnableControls, so the controls stay disabled.
  const std::vector<Transition> table = {
      {"Zeniki: one press makes a formula",
       Mode::ModeZeniki,
       {{2, 1}},
       {"DisableControls", "DrawParabola(idx=0 0,0,2,1,-99,99)", "ScrollListToEnd",
        "TypesetFormula(y=1/4x^2)", "EnableControls"},
       0,
       {"y=1/4x^2"}},
      {"Zeniki: press on the y axis",
       Mode::ModeZeniki,
       {{0, 3}},
       {"DisableControls",
        "ShowMessage(線が引けません。x 軸や y "
        "軸の上の点は、通過点にできません。軸の上にない点を指定してください。)",
        "EnableControls"},
       0,
       {}},
      {"Zeniki: press on the x axis",
       Mode::ModeZeniki,
       {{-4, 0}},
       {"DisableControls",
        "ShowMessage(線が引けません。x 軸や y "
        "軸の上の点は、通過点にできません。軸の上にない点を指定してください。)",
        "EnableControls"},
       0,
       {}},
      {"Chuou: first press waits with the controls disabled",
       Mode::ModeChuou,
       {{2, 2}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)"},
       1,
       {}},
      {"Chuou: second press marks the bound, its y ignored",
       Mode::ModeChuou,
       {{2, 2}, {3, -7}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=3 idx=0)", "ShowPrompt(変域)"},
       2,
       {}},
      {"Chuou: second bound left of the first",
       Mode::ModeChuou,
       {{2, 2}, {3, 5}, {-2, 5}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=3 idx=0)", "ShowPrompt(変域)", "DrawParabola(idx=0 0,0,2,2,3,-2)",
        "TypesetFormula(y=1/2x^2 (-2≦x≦3))", "ScrollListToEnd", "EnableControls"},
       0,
       {"y=1/2x^2 (-2≦x≦3)"}},
      {"Chuou: bounds at x 0 are allowed",
       Mode::ModeChuou,
       {{-1, -3}, {0, 0}, {4, 0}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,-1,-3,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=-3 x=0 idx=0)", "ShowPrompt(変域)", "DrawParabola(idx=0 0,0,-1,-3,0,4)",
        "TypesetFormula(y=-3x^2 (0≦x≦4))", "ScrollListToEnd", "EnableControls"},
       0,
       {"y=-3x^2 (0≦x≦4)"}},
      {"Chuou: first press on an axis",
       Mode::ModeChuou,
       {{0, 5}},
       {"DisableControls",
        "ShowMessage(線が引けません。x 軸や y "
        "軸の上の点は、通過点にできません。軸の上にない点を指定してください。)",
        "EnableControls"},
       0,
       {}},
      {"Chuou: third press at the first bound's x",
       Mode::ModeChuou,
       {{2, 2}, {3, 1}, {3, -6}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=3 idx=0)", "ShowPrompt(変域)", "ShowMessage(変域が設定できません)",
        "EnableControls"},
       2,
       {}},
      {"Chuou: after the refused bound a press completes without disabling again",
       Mode::ModeChuou,
       {{2, 2}, {3, 1}, {3, 1}, {3, 1}, {5, 1}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=3 idx=0)", "ShowPrompt(変域)", "ShowMessage(変域が設定できません)",
        "EnableControls", "ShowMessage(変域が設定できません)", "EnableControls",
        "DrawParabola(idx=0 0,0,2,2,3,5)", "TypesetFormula(y=1/2x^2 (3≦x≦5))", "ScrollListToEnd",
        "EnableControls"},
       0,
       {"y=1/2x^2 (3≦x≦5)"}},
      {"Hanbun: third press left of the bound gives x≦a",
       Mode::ModeHanbun,
       {{2, 2}, {2, 9}, {-5, 0}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=2 idx=0)", "ShowPrompt(グラフをのばす側の点)",
        "DrawParabola(idx=0 0,0,2,2,-99,2)", "TypesetFormula(y=1/2x^2 (x≦2))", "ScrollListToEnd",
        "EnableControls"},
       0,
       {"y=1/2x^2 (x≦2)"}},
      {"Hanbun: third press right of the bound gives x≧a",
       Mode::ModeHanbun,
       {{2, 2}, {2, 9}, {7, 0}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=2 idx=0)", "ShowPrompt(グラフをのばす側の点)",
        "DrawParabola(idx=0 0,0,2,2,2,99)", "TypesetFormula(y=1/2x^2 (x≧2))", "ScrollListToEnd",
        "EnableControls"},
       0,
       {"y=1/2x^2 (x≧2)"}},
      {"Hanbun: third press at the bound's x",
       Mode::ModeHanbun,
       {{2, 2}, {2, 9}, {2, -3}},
       {"DisableControls", "DrawDottedParabola(idx=0 0,0,2,2,0,0)", "ShowPrompt(変域)",
        "DrawEndMarker(a=.5 x=2 idx=0)", "ShowPrompt(グラフをのばす側の点)",
        "ShowMessage(変域が設定できません)", "EnableControls"},
       2,
       {}},
      {"Chouten: vertex then passing point",
       Mode::ModeChouten,
       {{1, 1}, {3, 3}},
       {"DisableControls", "ToggleVertexMarker(1,1)", "ShowPrompt(通過点)",
        "ToggleVertexMarker(1,1)", "DrawParabola(idx=0 1,1,3,3,-99,99)",
        "TypesetFormula(y=1/2(x-1)^2+1)", "ScrollListToEnd", "EnableControls"},
       0,
       {"y=1/2(x-1)^2+1"}},
      {"Chouten: point in the vertex's column is refused by the drawing, then retried",
       Mode::ModeChouten,
       {{1, 1}, {1, 4}, {3, 3}},
       {"DisableControls", "ToggleVertexMarker(1,1)", "ShowPrompt(通過点)",
        "ToggleVertexMarker(1,1)", "DrawParabola(idx=0 1,1,1,4,-99,99)",
        "ShowMessage(曲線が引けません。)", "ToggleVertexMarker(1,1)",
        "DrawParabola(idx=0 1,1,3,3,-99,99)", "TypesetFormula(y=1/2(x-1)^2+1)", "ScrollListToEnd",
        "EnableControls"},
       0,
       {"y=1/2(x-1)^2+1"}},
      {"Chouten: point in the vertex's row leaves step 1, controls disabled",
       Mode::ModeChouten,
       {{-2, 3}, {5, 3}},
       {"DisableControls", "ToggleVertexMarker(-2,3)", "ShowPrompt(通過点)",
        "ToggleVertexMarker(-2,3)", "DrawParabola(idx=0 -2,3,5,3,-99,99)",
        "ShowMessage(曲線が引けません。)"},
       1,
       {}},
      {"Chouten: the origin is a vertex like any other",
       Mode::ModeChouten,
       {{0, 0}, {-1, 1}},
       {"DisableControls", "ToggleVertexMarker(0,0)", "ShowPrompt(通過点)",
        "ToggleVertexMarker(0,0)", "DrawParabola(idx=0 0,0,-1,1,-99,99)", "TypesetFormula(y=x^2)",
        "ScrollListToEnd", "EnableControls"},
       0,
       {"y=x^2"}},
      {"Chouten: a vertex on the x axis",
       Mode::ModeChouten,
       {{4, 0}, {6, -8}},
       {"DisableControls", "ToggleVertexMarker(4,0)", "ShowPrompt(通過点)",
        "ToggleVertexMarker(4,0)", "DrawParabola(idx=0 4,0,6,-8,-99,99)",
        "TypesetFormula(y=-2(x-4)^2)", "ScrollListToEnd", "EnableControls"},
       0,
       {"y=-2(x-4)^2"}},
  };
  // Each row starts from a fresh log, state and list, so rows cannot affect one another. The
  // host's reference to state survives the reassignment.
  for (const auto& row : table) {
    // Puts the row's name on any failure inside the loop.
    SCOPED_TRACE(row.name);
    log.clear();
    state = SharedState{};
    list.Clear();
    // The mode is set directly at step 0, so no prompt appears in the expected log.
    state.InputMode = row.mode;
    for (const auto& press : row.presses) PressAt(press);
    EXPECT_EQ(TakeLog(), row.calls);
    EXPECT_EQ(state.InputStep, row.endStep);
    std::vector<std::string> texts;
    // Reads back the list text of every entry so the formulas made can be compared in order.
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    EXPECT_EQ(texts, row.listTexts);
  }
}

// With no TrackCursor call, the cursor is still at the origin. The origin lies on both axes, so
// the press is refused with the axis message.
TEST_F(SequencerTest, PressBeforeAnyPointerMovementUsesTheOrigin) {
  sequencer.HandleGridClick();
  EXPECT_EQ(TakeLog(), (Log{"DisableControls",
                            "ShowMessage(線が引けません。x 軸や y "
                            "軸の上の点は、通過点にできません。軸の上にない点を指定してください。)",
                            "EnableControls"}));
  // The press leaves the label untouched, so it still reads "(0,0)" rather than a snapped "( 0,
  // 0)".
  EXPECT_EQ(lblCood.Text(), "(0,0)");
}

// Both presses reuse the point snapped by the single move, so the same formula is added twice, at
// indexes 0 and 1.
TEST_F(SequencerTest, PressUsesTheLastSnappedPointNotThePressPosition) {
  Move({2, 1});
  sequencer.HandleGridClick();
  sequencer.HandleGridClick();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Text(1), "y=1/4x^2");
}

TEST_F(SequencerTest, BoxesAreOkOnlyWithTheProgramTitle) {
  PressAt({0, 1});
  ASSERT_EQ(messages.boxes.shown.size(), 1u);
  // The box is OK-only and its title is empty.
  EXPECT_EQ(messages.boxes.shown[0],
            (testing::ShownMessage{"線が引けません。x 軸や y 軸の上の点は、通過点にできません。"
                                   "軸の上にない点を指定してください。",
                                   msg::kOkOnly, ""}));
}

// The point (2,2) gives the coefficient 2/2² = 0.5. The bounds are pressed as 3 and then -2.
TEST_F(SequencerTest, ChuouStoresTheBoundsAsPressedAndPendingOrdered) {
  state.InputMode = Mode::ModeChuou;
  for (const GridPoint p : {GridPoint{2, 2}, GridPoint{3, 0}, GridPoint{-2, 0}}) PressAt(p);
  EXPECT_EQ(list.Record(0), (FormulaRecord{0, 0, 2, 2, 3, -2}));
  EXPECT_EQ(state.Pending, (FormulaRecord{0, 0, 2, 2, -2, 3}));
  EXPECT_EQ(state.PendingCoefficient, 0.5f);
  // The count label has a leading space, as in " 1" and " 45".
  EXPECT_EQ(lblNline.Text(), " 1");
  EXPECT_TRUE(state.Modified);
}

// The new formula's index equals the list count at the press, which here is 7.
TEST_F(SequencerTest, NewFormulaGetsTheListCountAsIndexAndIsSelectedWithoutClickBehaviour) {
  FillList(7);
  state.ListClickEnabled = true;
  PressAt({-3, -9});
  EXPECT_EQ(TakeLog(), (Log{"DisableControls", "DrawParabola(idx=7 0,0,-3,-9,-99,99)",
                            "ScrollListToEnd", "TypesetFormula(y=-x^2)", "EnableControls"}));
  // The new entry is selected even though clicking the list is enabled, and the log shows that no
  // click handling ran.
  EXPECT_EQ(list.Selected(), 7);
  EXPECT_EQ(list.Record(7), (FormulaRecord{0, 0, -3, -9, -99, 99}));
}

// With 45 entries, the message comes before DisableControls. The step, list and Modified flag are
// all left unchanged.
TEST_F(SequencerTest, FullListRefusesThePressBeforeAnythingElse) {
  FillList(45);
  PressAt({2, 1});
  EXPECT_EQ(TakeLog(), (Log{"ShowMessage(いっぱいです。クリアしてください)", "EnableControls"}));
  EXPECT_EQ(list.Count(), 45);
  EXPECT_EQ(state.InputStep, 0);
  EXPECT_FALSE(state.Modified);
}

// The input can never complete on a full list, so it is abandoned and the controls come back.
TEST_F(SequencerTest, ListFilledDuringAnInputRefusesAndAbandonsTheInput) {
  state.InputMode = Mode::ModeChouten;
  PressAt({1, 1});
  TakeLog();
  FillList(45);  // a file loaded from the menu while the input waits
  PressAt({3, 3});
  // The redraw logs step 1, so the input is still pending when it happens. The input is reset
  // afterwards, and the prompt asks for a vertex again.
  EXPECT_EQ(TakeLog(), (Log{"ShowMessage(いっぱいです。クリアしてください)",
                            "DisplayAll(step=1 mode=3)", "EnableControls", "ShowPrompt(頂点)"}));
  EXPECT_EQ(state.InputStep, 0);
  EXPECT_EQ(list.Count(), 45);
}

// Shows that 45 is the largest count. The press at 44 entries succeeds, and the next press is
// refused.
TEST_F(SequencerTest, FortyFourthFormulaIsTheLastOne) {
  FillList(44);
  PressAt({1, 1});
  EXPECT_EQ(list.Count(), 45);
  EXPECT_EQ(lblNline.Text(), " 45");
  TakeLog();
  PressAt({1, 1});
  EXPECT_EQ(TakeLog(), (Log{"ShowMessage(いっぱいです。クリアしてください)", "EnableControls"}));
}

// The dotted curve and marker use index 5, the count at the first press. After Clear, the final
// drawing and the stored record use index 0.
TEST_F(SequencerTest, DeleteAllDuringAnInputGivesTheFormulaIndexZero) {
  FillList(5);
  state.InputMode = Mode::ModeChuou;
  PressAt({2, 2});
  PressAt({1, 0});
  list.Clear();
  PressAt({4, 0});
  EXPECT_EQ(TakeLog(), (Log{"DisableControls", "DrawDottedParabola(idx=5 0,0,2,2,0,0)",
                            "ShowPrompt(変域)", "DrawEndMarker(a=.5 x=1 idx=5)", "ShowPrompt(変域)",
                            "DrawParabola(idx=0 0,0,2,2,1,4)", "TypesetFormula(y=1/2x^2 (1≦x≦4))",
                            "ScrollListToEnd", "EnableControls"}));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Text(0), "y=1/2x^2 (1≦x≦4)");
  EXPECT_EQ(list.Record(0), (FormulaRecord{0, 0, 2, 2, 1, 4}));
}

// The Pending values set here are left from an earlier input. The result shows none of them reach
// the formula: the vertex is 0,0, the open lower side is -99, and the bound is -3.
TEST_F(SequencerTest, LeftoverBoundsOfAnEarlierInputNeverReachAFormula) {
  state.Pending = {7, 7, 7, 7, 5, 6};
  state.InputMode = Mode::ModeHanbun;
  for (const GridPoint p : {GridPoint{1, 1}, GridPoint{-3, 0}, GridPoint{-4, 0}}) PressAt(p);
  EXPECT_EQ(list.Record(0), (FormulaRecord{0, 0, 1, 1, -99, -3}));
  EXPECT_EQ(list.Text(0), "y=x^2 (x≦-3)");
}

// At step 0, selecting a mode only changes InputMode and shows that mode's prompt. There is no
// redraw.
TEST_F(SequencerTest, SelectingAModeAtStepZeroOnlyPrompts) {
  const std::vector<std::pair<Mode, const char*>> modes = {
      {Mode::ModeChuou, "ShowPrompt(通過点)"},
      {Mode::ModeHanbun, "ShowPrompt(通過点)"},
      {Mode::ModeChouten, "ShowPrompt(頂点)"},
      {Mode::ModeZeniki, "ShowPrompt(通過点)"},
  };
  for (const auto& [mode, prompt] : modes) {
    sequencer.SelectMode(mode);
    EXPECT_EQ(TakeLog(), (Log{prompt}));
    EXPECT_EQ(state.InputMode, mode);
    // substr(11, size-12) strips the 11-character "ShowPrompt(" and the closing ")", leaving the
    // prompt word to compare with PromptWordFor.
    EXPECT_EQ(PromptWordFor(mode), std::string(prompt).substr(11, std::string(prompt).size() - 12));
  }
}

// The redraw logs step 1 and mode 1, so it happens before both the step reset and the mode change.
TEST_F(SequencerTest, SelectingAModeAbandonsAnInputAfterTheRedraw) {
  state.InputMode = Mode::ModeChuou;
  PressAt({2, 2});
  TakeLog();
  sequencer.SelectMode(Mode::ModeChouten);
  EXPECT_EQ(TakeLog(), (Log{"DisplayAll(step=1 mode=1)", "ShowPrompt(頂点)"}));
  EXPECT_EQ(state.InputStep, 0);
  EXPECT_EQ(state.InputMode, Mode::ModeChouten);
  PressAt({1, 1});
  // The next press starts Chouten from step 0, with its own DisableControls.
  EXPECT_EQ(TakeLog(), (Log{"DisableControls", "ToggleVertexMarker(1,1)", "ShowPrompt(通過点)"}));
}

// At step 2, after a bound was refused, reselecting the same mode still abandons the input.
TEST_F(SequencerTest, SelectingTheCurrentModeAfterARefusedBoundAbandonsTheInput) {
  state.InputMode = Mode::ModeHanbun;
  for (const GridPoint p : {GridPoint{2, 2}, GridPoint{2, 0}, GridPoint{2, 0}}) PressAt(p);
  ASSERT_EQ(state.InputStep, 2);
  TakeLog();
  sequencer.SelectMode(Mode::ModeHanbun);
  EXPECT_EQ(TakeLog(), (Log{"DisplayAll(step=2 mode=2)", "ShowPrompt(通過点)"}));
  EXPECT_EQ(state.InputStep, 0);
}

// With no input pending, cancelling triggers no redraw and no prompt.
TEST_F(SequencerTest, CancelWithoutAnInputDoesNothing) {
  sequencer.CancelPendingInput();
  EXPECT_EQ(TakeLog(), Log{});
}

// Calling DisplayAll directly only logs, so the Chouten input stays at step 1 with the controls
// still disabled.
TEST_F(SequencerTest, RedrawDuringChoutenWipesTheMarkerAndTheNextPressRedrawsIt) {
  state.InputMode = Mode::ModeChouten;
  PressAt({-1, 2});
  host.DisplayAll();  // the menu's redraw: the input stays pending
  TakeLog();
  PressAt({1, 4});
  // The second press toggles the vertex marker before drawing, as in an uninterrupted input, and
  // adds no DisableControls.
  EXPECT_EQ(TakeLog(),
            (Log{"ToggleVertexMarker(-1,2)", "DrawParabola(idx=0 -1,2,1,4,-99,99)",
                 "TypesetFormula(y=1/2(x+1)^2+2)", "ScrollListToEnd", "EnableControls"}));
}

// The rows fit grid x = (pixel + 8 rounded half to even) / 16, truncated toward zero, minus 10.
// Grid y is 10 minus the same value. For example, pixel 208 gives 216/16 = 13 and so x = 3, while
// pixel 192 gives 200/16 = 12 and so y = -2. Pixel -9 gives -1/16, which truncates to 0, so x =
// -10.
TEST_F(SequencerTest, Snapping) {
  struct Case {
    const char* name;
    float x, y;
    float cursorX, cursorY;
    const char* label;
  };
  const std::vector<Case> cases = {
      {"origin pixel", 160, 160, 0, 0, "( 0, 0)"},
      {"top-left pixel", 0, 0, -10, 10, "(-10, 10)"},
      {"last pixel of the first cell", 7, 7, -10, 10, "(-10, 10)"},
      {"first pixel of the next cell", 8, 8, -9, 9, "(-9, 9)"},
      {"cell of 0 starts at 152", 152, 167, 0, 0, "( 0, 0)"},
      {"cell of 1 starts at 168", 168, 183, 1, -1, "( 1,-1)"},
      {"last pixels", 327, 327, 10, -10, "( 10,-10)"},
      {"grid point (3, -2)", 208, 192, 3, -2, "( 3,-2)"},
      {"tie 159.5 rounds to even 160", 151.5f, 151.5f, 0, 0, "( 0, 0)"},
      {"tie 15.5 rounds to even 16", 7.5f, 7.5f, -9, 9, "(-9, 9)"},
      {"tie 16.5 rounds to even 16", 8.5f, 8.5f, -9, 9, "(-9, 9)"},
      {"division truncates toward zero", -9, -9, -10, 10, "(-10, 10)"},
      {"left of the grid, unclamped", -30, -30, -11, 11, "(-11, 11)"},
      {"right of the grid, unclamped", 330, 330, 11, -11, "( 11,-11)"},
  };
  for (const auto& c : cases) {
    sequencer.TrackCursor(c.x, c.y);
    EXPECT_EQ(state.CursorX, c.cursorX) << c.name;
    EXPECT_EQ(state.CursorY, c.cursorY) << c.name;
    // The label pads each coordinate to two characters, as in "( 3,-2)".
    EXPECT_EQ(lblCood.Text(), c.label) << c.name;
  }
  // Snapping alone makes no host or message calls.
  EXPECT_EQ(TakeLog(), Log{});
}

}  // namespace
}  // namespace kaznel
