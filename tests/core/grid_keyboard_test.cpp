/*
 * Checks GridKeyboard, which lets keys drive input that a pointer would otherwise make through
 * ClickSequencer. Key moves the cursor and announces the point, PressAtCursor presses where the
 * cursor stands, and Press announces a press whose point TrackCursor has already set. The fixture
 * wires the shared state, the formula list, the labels, fake message boxes wrapped in a
 * MessageTap, a QuietInputHost, the sequencer and the keyboard. Each row sets a mode and a number
 * of formulas already in the list, performs its actions in order, and compares the announced text
 * after each one.
 */
#include "core/grid_keyboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/memory_list_box.h"
#include "quiet_input_host.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

// One thing the user does on the grid.
struct Action {
  // kind selects which fields are read: key and fiveUnits for Key, x and y for Click, and none for
  // Enter.
  enum class Kind { Key, Enter, Click } kind;
  CursorKey key = CursorKey::Home;
  bool fiveUnits = false;
  float x = 0, y = 0;  // grid point of a click
};

Action Key(CursorKey key, bool fiveUnits = false) { return {Action::Kind::Key, key, fiveUnits}; }
Action Enter() { return {Action::Kind::Enter}; }
Action Click(float x, float y) { return {Action::Kind::Click, CursorKey::Home, false, x, y}; }

struct KeyboardRow {
  const char* name;
  Mode mode;
  int formulasBefore;
  std::vector<Action> actions;
  std::vector<std::string> heard;  // Announcement::Text() after each action
};

// A failing row is named, not dumped as bytes.
void PrintTo(const KeyboardRow& row, std::ostream* os) { *os << row.name; }

std::string RowName(const ::testing::TestParamInfo<KeyboardRow>& info) { return info.param.name; }

class GridKeyboardTest : public ::testing::TestWithParam<KeyboardRow> {
 protected:
  // What the window does with an action. Checks on the way that a press that changed the
  // strip's prompt announces that same prompt.
  std::string Perform(const Action& action) {
    // Cleared first, so that a prompt present after the action must have come from this action.
    host_.lastPrompt.clear();
    Announcement heard;
    switch (action.kind) {
      case Action::Kind::Key:
        heard = keyboard_.Key(action.key, action.fiveUnits);
        break;
      case Action::Kind::Enter:
        heard = keyboard_.PressAtCursor();
        break;
      case Action::Kind::Click:
        // A click is replayed the way a pointer makes it: the grid point is turned into pixels,
        // tracked, and then pressed.
        sequencer_.TrackCursor(static_cast<float>(GridToPixelX(action.x)),
                               static_cast<float>(GridToPixelY(action.y)));
        heard = keyboard_.Press();
        break;
    }
    if (!host_.lastPrompt.empty()) {
      // The announced prompt must be the full text of the prompt the host was last given, so
      // speech and the strip cannot drift apart.
      EXPECT_EQ(heard.prompt, PromptText(host_.lastPrompt));
    }
    return heard.Text();
  }

  // Members are initialised in declaration order, and each later member takes references to
  // earlier ones, so this order must be kept.
  SharedState state_;
  FormulaList list_;
  MemoryLabel lblNline_;
  MemoryLabel lblCood_;
  testing::FakeMessageService boxes_;
  MessageTap messages_{boxes_};
  QuietInputHost host_{messages_};
  ClickSequencer sequencer_{state_, list_, lblNline_, lblCood_, host_, messages_};
  GridKeyboard keyboard_{state_, list_, sequencer_, messages_};
};

TEST_P(GridKeyboardTest, AnnouncesEveryKeyAndPress) {
  const KeyboardRow& row = GetParam();
  state_.InputMode = row.mode;
  // Fills the list with placeholder formulas. With kFormulaCapacity of them, the "FullList" click
  // is refused.
  for (int i = 0; i < row.formulasBefore; ++i) list_.Add({"y=x^2", {}});
  std::vector<std::string> heard;
  for (const Action& action : row.actions) heard.push_back(Perform(action));
  EXPECT_EQ(heard, row.heard);
}

constexpr auto kLeft = CursorKey::Left;
constexpr auto kRight = CursorKey::Right;
constexpr auto kUp = CursorKey::Up;
constexpr auto kDown = CursorKey::Down;
constexpr auto kHome = CursorKey::Home;

// Worked rows: in "WholeDomainByKeys" the cursor reaches (2, 5), giving 5 / (2 * 2) = 5/4. In
// "VertexThenPointByKeys", vertex (1, -2) and point (2, 3) give 5 / 1 = 5. In
// "ClosedDomainWithARefusedBound", the second Enter at x = -3 repeats the first bound and is
// refused. The cursor stays at -3, so two five-unit steps right reach 2 and then 7.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GridKeyboardTest,
    ::testing::Values(
        KeyboardRow{
            "WholeDomainByKeys",
            Mode::ModeZeniki,
            0,
            {Key(kRight), Key(kRight), Key(kUp, true), Enter()},
            {"(1, 0)、通過点を指定してください。", "(2, 0)、通過点を指定してください。",
             "(2, 5)、通過点を指定してください。",
             "(2, 5)、通過点 (2, 5)、y イコール 4分の5 x の2乗、通過点を指定してください。"}},
        // Before any key the cursor stands at the origin, which lies on both axes.
        KeyboardRow{"EnterAtTheStartIsRefused",
                    Mode::ModeZeniki,
                    0,
                    {Enter()},
                    {"(0, 0)、線が引けません。x 軸や y "
                     "軸の上の点は、通過点にできません。軸の上にない点を指定してください。通過点を"
                     "指定してください。"}},
        KeyboardRow{
            "VertexThenPointByKeys",
            Mode::ModeChouten,
            0,
            {Key(kRight), Key(kDown), Key(kDown), Enter(), Key(kRight), Key(kUp, true), Enter()},
            {"(1, 0)、頂点を指定してください。", "(1, マイナス1)、頂点を指定してください。",
             "(1, マイナス2)、頂点を指定してください。",
             "(1, マイナス2)、頂点 (1, マイナス2)、通過点を指定してください。",
             "(2, マイナス2)、通過点を指定してください。", "(2, 3)、通過点を指定してください。",
             "(2, 3)、通過点 (2, 3)、y イコール 5 かっこ x マイナス 1 かっこ の2乗 "
             "マイナス 2、頂点を指定してください。"}},
        // Keys go on from the point of a click; the drawing refuses a point in the vertex's
        // row and the input waits.
        KeyboardRow{"KeysStartFromTheLastClick",
                    Mode::ModeChouten,
                    0,
                    {Click(3, 2), Key(kRight), Enter(), Key(kHome)},
                    {"(3, 2)、頂点 (3, 2)、通過点を指定してください。",
                     "(4, 2)、通過点を指定してください。",
                     "(4, 2)、曲線が引けません。通過点を指定してください。",
                     "(0, 0)、通過点を指定してください。"}},
        KeyboardRow{"ClosedDomainWithARefusedBound",
                    Mode::ModeChuou,
                    0,
                    {Click(2, 2), Key(kLeft, true), Enter(), Enter(), Key(kRight, true),
                     Key(kRight, true), Enter()},
                    {"(2, 2)、通過点 (2, 2)、変域を指定してください。",
                     "(マイナス3, 2)、変域を指定してください。",
                     "(マイナス3, 2)、変域の端 x イコール マイナス3、変域を指定してください。",
                     "(マイナス3, 2)、変域が設定できません、変域を指定してください。",
                     "(2, 2)、変域を指定してください。", "(7, 2)、変域を指定してください。",
                     "(7, 2)、変域の端 x イコール 7、y イコール 2分の1 x の2乗、x は マイナス3 "
                     "以上 7 以下、通過点を指定してください。"}},
        KeyboardRow{"HalfDomainSideByKeys",
                    Mode::ModeHanbun,
                    0,
                    {Click(2, 2), Enter(), Key(kLeft), Enter()},
                    {"(2, 2)、通過点 (2, 2)、変域を指定してください。",
                     "(2, 2)、変域の端 x イコール 2、グラフをのばす側の点を指定してください。",
                     "(1, 2)、グラフをのばす側の点を指定してください。",
                     "(1, 2)、y イコール 2分の1 x の2乗、x は 2 以下、通過点を指定してください。"}},
        KeyboardRow{"FullList",
                    Mode::ModeZeniki,
                    kFormulaCapacity,
                    {Click(2, 2)},
                    {"(2, 2)、いっぱいです。クリアしてください、通過点を指定してください。"}}),
    RowName);

// The coordinate label is rewritten on every key. A non-negative number takes a leading space in
// place of a sign, so (1, -5) reads "( 1,-5)".
TEST_F(GridKeyboardTest, CoordinateLabelFollowsTheCursor) {
  keyboard_.Key(CursorKey::Right, false);
  EXPECT_EQ(lblCood_.Text(), "( 1, 0)");
  keyboard_.Key(CursorKey::Down, true);
  EXPECT_EQ(lblCood_.Text(), "( 1,-5)");
  EXPECT_TRUE(keyboard_.Cursor().Shown());
  keyboard_.HideCursor();
  EXPECT_FALSE(keyboard_.Cursor().Shown());
}

// MessageTap passes each box on to the wrapped service, counts the boxes and keeps the last text.
// PlanAnswers makes the fake answer the yes/no box with kNo through the callback. A box shown with
// defaults is recorded with flags 0 and an empty title.
TEST(MessageTapTest, PassesBoxesOnAndKeepsTheLast) {
  testing::FakeMessageService boxes;
  boxes.PlanAnswers({msg::kNo});
  MessageTap tap(boxes);
  EXPECT_EQ(tap.Count(), 0);
  EXPECT_EQ(tap.LastText(), "");
  int answer = 0;
  tap.ShowMessage("保存しますか", msg::kYesNo, "題", [&answer](int a) { answer = a; });
  EXPECT_EQ(answer, msg::kNo);
  tap.ShowMessage("線が引けません");
  EXPECT_EQ(tap.Count(), 2);
  EXPECT_EQ(tap.LastText(), "線が引けません");
  EXPECT_EQ(boxes.shown, (std::vector<testing::ShownMessage>{{"保存しますか", msg::kYesNo, "題"},
                                                             {"線が引けません", 0, ""}}));
}

}  // namespace
}  // namespace kaznel
