/*
 * Checks the spoken announcements for grid input. AnnouncePress builds an Announcement from the
 * mode, the input step before and after a press, the pressed point and the PressResult.
 * AnnounceCursorMove, NextPromptWord and Announcement::Text are checked separately. An
 * Announcement has three parts (the point, what the press did, and the prompt for what comes
 * next), and Text joins those that are not empty. In the rows, a PressResult holds the formula a
 * press completed and a message the press raised, and either may be empty.
 */
#include "core/grid_announcer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kaznel {

// Defined in kaznel, outside the unnamed namespace, so that gtest's argument-dependent lookup
// finds it when it prints a mismatched Announcement.
void PrintTo(const Announcement& a, std::ostream* os) {
  *os << "{\"" << a.point << "\", \"" << a.action << "\", \"" << a.prompt << "\"}";
}

namespace {

// The full prompt sentences. The point prompt follows a completed input and any step that waits
// for a point.
constexpr const char* kPointPrompt = "通過点を指定してください。";
constexpr const char* kDomainPrompt = "変域を指定してください。";
constexpr const char* kVertexPrompt = "頂点を指定してください。";

// stepBefore is the input step the press found; stepAfter is the step it left. result is what the
// press handler returned.
struct PressRow {
  const char* name;
  Mode mode;
  int stepBefore, stepAfter;
  float x, y;
  PressResult result;
  Announcement expected;
};

// A failing row is named, not dumped as bytes.
void PrintTo(const PressRow& row, std::ostream* os) { *os << row.name; }

// gtest accepts only letters, digits and underscores in parameter names, which is why every row
// name is written in CamelCase.
std::string RowName(const ::testing::TestParamInfo<PressRow>& info) { return info.param.name; }

class AnnouncePressTest : public ::testing::TestWithParam<PressRow> {};

TEST_P(AnnouncePressTest, SaysWhatThePressDidAndWhatComesNext) {
  const PressRow& row = GetParam();
  EXPECT_EQ(AnnouncePress(row.mode, row.stepBefore, row.stepAfter, row.x, row.y, row.result),
            row.expected);
}

// A message in the PressResult becomes the action text word for word, and the step does not
// advance. A completed formula is read out after the point in the action text, and the prompt goes
// back to the mode's first step. In "PointAfterVertex", for instance, step 1 returns to 0 and the
// prompt asks for a vertex again. When the second bound completes a domain, the action joins the
// bound, the formula and the range of x.
INSTANTIATE_TEST_SUITE_P(
    Presses, AnnouncePressTest,
    ::testing::Values(
        PressRow{"WholeDomainFormula",
                 Mode::ModeZeniki,
                 0,
                 0,
                 2,
                 4,
                 {"y=x^2", ""},
                 {"(2, 4)", "通過点 (2, 4)、y イコール x の2乗", kPointPrompt}},
        PressRow{"WholeDomainOnAnAxis",
                 Mode::ModeZeniki,
                 0,
                 0,
                 0,
                 3,
                 {"",
                  "線が引けません。x 軸や y "
                  "軸の上の点は、通過点にできません。軸の上にない点を指定してください。"},
                 {"(0, 3)",
                  "線が引けません。x 軸や y "
                  "軸の上の点は、通過点にできません。軸の上にない点を指定してください。",
                  kPointPrompt}},
        PressRow{"Vertex",
                 Mode::ModeChouten,
                 0,
                 1,
                 1,
                 -2,
                 {},
                 {"(1, マイナス2)", "頂点 (1, マイナス2)", kPointPrompt}},
        PressRow{
            "PointAfterVertex",
            Mode::ModeChouten,
            1,
            0,
            3,
            2,
            {"y=4(x-1)^2-2", ""},
            {"(3, 2)", "通過点 (3, 2)、y イコール 4 かっこ x マイナス 1 かっこ の2乗 マイナス 2",
             kVertexPrompt}},
        // The drawing refuses a point in the vertex's row; the input waits for another.
        PressRow{"PointRefusedByTheDrawing",
                 Mode::ModeChouten,
                 1,
                 1,
                 5,
                 -2,
                 {"", "曲線が引けません。"},
                 {"(5, マイナス2)", "曲線が引けません。", kPointPrompt}},
        PressRow{"DomainPassingPoint",
                 Mode::ModeChuou,
                 0,
                 1,
                 2,
                 2,
                 {},
                 {"(2, 2)", "通過点 (2, 2)", kDomainPrompt}},
        // A bound press uses x only, so its y is not said.
        PressRow{"FirstBound",
                 Mode::ModeChuou,
                 1,
                 2,
                 -3,
                 5,
                 {},
                 {"(マイナス3, 5)", "変域の端 x イコール マイナス3", kDomainPrompt}},
        PressRow{"SecondBoundCompletes",
                 Mode::ModeChuou,
                 2,
                 0,
                 4,
                 0,
                 {"y=1/2x^2 (-3≦x≦4)", ""},
                 {"(4, 0)",
                  "変域の端 x イコール 4、y イコール 2分の1 x の2乗、x は マイナス3 以上 4 以下",
                  kPointPrompt}},
        PressRow{"SecondBoundAtTheFirst",
                 Mode::ModeChuou,
                 2,
                 2,
                 -3,
                 1,
                 {"", "変域が設定できません"},
                 {"(マイナス3, 1)", "変域が設定できません", kDomainPrompt}},
        // The strip asks for the side where the graph goes on once the bound is set.
        PressRow{"HalfDomainBound",
                 Mode::ModeHanbun,
                 1,
                 2,
                 2,
                 9,
                 {},
                 {"(2, 9)", "変域の端 x イコール 2", "グラフをのばす側の点を指定してください。"}},
        PressRow{"HalfDomainSide",
                 Mode::ModeHanbun,
                 2,
                 0,
                 -5,
                 0,
                 {"y=1/2x^2 (x≦2)", ""},
                 {"(マイナス5, 0)", "y イコール 2分の1 x の2乗、x は 2 以下", kPointPrompt}},
        // A full list abandons the input under way: the next press starts a new one.
        PressRow{"FullListAbandonsTheInput",
                 Mode::ModeChouten,
                 1,
                 0,
                 3,
                 3,
                 {"", "いっぱいです。クリアしてください"},
                 {"(3, 3)", "いっぱいです。クリアしてください", kVertexPrompt}}),
    RowName);

// A cursor move says only the point. The prompt follows the step passed in, so step 2 in ModeChuou
// gives the domain prompt.
TEST(AnnounceCursorMoveTest, PointAndThePromptAsItStands) {
  EXPECT_EQ(AnnounceCursorMove(Mode::ModeZeniki, 0, 0, 0),
            (Announcement{"(0, 0)", "", kPointPrompt}));
  EXPECT_EQ(AnnounceCursorMove(Mode::ModeChuou, 2, -3, 10),
            (Announcement{"(マイナス3, 10)", "", kDomainPrompt}));
  EXPECT_EQ(AnnounceCursorMove(Mode::ModeChouten, 0, 10, -10),
            (Announcement{"(10, マイナス10)", "", kVertexPrompt}));
}

// Each mode's step 0 gives its first word, and later steps give the word for the next thing that
// step waits for.
TEST(NextPromptWordTest, EveryModeAndStep) {
  EXPECT_EQ(NextPromptWord(Mode::ModeZeniki, 0), "通過点");
  EXPECT_EQ(NextPromptWord(Mode::ModeChuou, 0), "通過点");
  EXPECT_EQ(NextPromptWord(Mode::ModeChuou, 1), "変域");
  EXPECT_EQ(NextPromptWord(Mode::ModeChuou, 2), "変域");
  EXPECT_EQ(NextPromptWord(Mode::ModeHanbun, 0), "通過点");
  EXPECT_EQ(NextPromptWord(Mode::ModeHanbun, 1), "変域");
  EXPECT_EQ(NextPromptWord(Mode::ModeHanbun, 2), "グラフをのばす側の点");
  EXPECT_EQ(NextPromptWord(Mode::ModeChouten, 0), "頂点");
  EXPECT_EQ(NextPromptWord(Mode::ModeChouten, 1), "通過点");
  // Steps a mode never reaches fall back to the mode's own prompt.
  EXPECT_EQ(NextPromptWord(Mode::ModeZeniki, 1), "通過点");
  EXPECT_EQ(NextPromptWord(Mode::ModeChouten, 2), "頂点");
}

// Parts are joined with "、", and empty parts are skipped. This is why the first case has no empty
// slot between the point and the prompt.
TEST(AnnouncementTextTest, JoinsThePartsThatSaySomething) {
  EXPECT_EQ((Announcement{"(1, 2)", "", kVertexPrompt}.Text()), "(1, 2)、頂点を指定してください。");
  EXPECT_EQ((Announcement{"(1, 2)", "頂点 (1, 2)", kPointPrompt}.Text()),
            "(1, 2)、頂点 (1, 2)、通過点を指定してください。");
  // A message that ends its own sentence takes no comma after it.
  EXPECT_EQ((Announcement{"(4, 2)", "曲線が引けません。", kPointPrompt}.Text()),
            "(4, 2)、曲線が引けません。通過点を指定してください。");
  // With all three parts empty, nothing is joined and the text is empty.
  EXPECT_EQ(Announcement{}.Text(), "");
}

}  // namespace
}  // namespace kaznel
