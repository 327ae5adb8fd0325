/*
 * Tests the practice flow from start to end. BuildTasks turns a unit's formula records into tasks
 * for a kind and an order. Check judges a pupil's grid clicks against one task, naming a single
 * mistake with its feedback text and the formula those clicks describe. PracticeSession counts
 * tries and seconds per task as timestamped answers, reveals and Next calls arrive. ResultsCsv and
 * ResultsFileName turn a run into the teacher's spreadsheet file and its name. ScriptedRandom
 * replaces chance with a fixed list of draws, so shuffles are exact and any unexpected draw fails.
 */
#include "core/practice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kaznel {
namespace {

// Short aliases for the open-bound markers keep the record literals below on one line.
constexpr float kLow = kNoLowerBound;
constexpr float kHigh = kNoUpperBound;

// Hands out scripted draws and keeps the bounds it was asked for.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  // Logs each bound before answering, so a test can check how many draws were made and over what
  // ranges. The n-th call returns the n-th scripted draw, and at() throws std::out_of_range once
  // the script runs out, so an empty script fails any test that draws at all.
  int UniformBelow(int bound) override {
    bounds.push_back(bound);
    return draws_.at(bounds.size() - 1);
  }
  // Public so tests can read the requested bounds directly.
  std::vector<int> bounds;

 private:
  std::vector<int> draws_;
};

// Builds the task for one record in unit order with an empty script. If the kind drops the record,
// the size check fails and at(0) throws rather than reading from an empty vector.
PracticeTask TaskFor(const FormulaRecord& record, TaskKind kind) {
  ScriptedRandom random({});
  std::vector<PracticeTask> tasks = BuildTasks({record}, kind, TaskOrder::AsInUnit, random);
  EXPECT_EQ(tasks.size(), 1u);
  return tasks.at(0);
}

// As the working texts show, a record lists vertex x and y, a point's x and y, then the lower and
// upper x bound; here a=(2-1)/(4-3)^2=1.
const FormulaRecord kVertexForm{3, 1, 4, 2, kLow, kHigh};           // y=(x-3)^2+1
const FormulaRecord kOrigin{0, 0, 1, 2, kLow, kHigh};               // y=2x^2
const FormulaRecord kClosed{0, 0, 1, 2, -1, 3};                     // y=2x^2 (-1≦x≦3)
// a=2/2^2=1/2, so the formula text writes the coefficient as a fraction.
const FormulaRecord kHalfLine{0, 0, 2, 2, 1, kHigh};                // y=1/2x^2 (x≧1)
// a=(-2-(-4))/(-2-(-3))^2=2, giving the worksheet's y=2(x+3)^2-4.
const FormulaRecord kWorksheetVertex{-3, -4, -2, -2, kLow, kHigh};  // y=2(x+3)^2-4

// name becomes the gtest suffix; answeredFormula is the formula the clicks describe, empty when
// they describe no curve.
struct AnswerRow {
  const char* name;
  FormulaRecord task;
  TaskKind kind;
  std::vector<GridPoint> clicks;
  Mistake mistake;
  const char* answeredFormula;
};

// The rows show the order of judgment: vertex first, then the curve through the point, then the
// domain. For example, ClosedCurveMistakeComesFirst has ends -1 and 4, one off, but its point
// (1,-2) gives a=-2, so SignOfA is named. Among domain faults a wrong side outranks an off-by-one
// bound, and two ends each one off still count as DomainEndOffByOne. An end two off is
// WrongDomain, and ends at one x give NoDomain.
class CheckTest : public testing::TestWithParam<AnswerRow> {};

TEST_P(CheckTest, NamesTheMistake) {
  const AnswerRow& row = GetParam();
  // Each row also checks that right is set exactly when no mistake is named and that feedback
  // comes from FeedbackText, so the verdict's three fields cannot drift apart.
  const Verdict verdict = Check(TaskFor(row.task, row.kind), row.clicks);
  EXPECT_EQ(verdict.mistake, row.mistake);
  EXPECT_EQ(verdict.right, row.mistake == Mistake::None);
  EXPECT_EQ(verdict.feedback, FeedbackText(row.mistake));
  EXPECT_EQ(verdict.answeredFormula, row.answeredFormula);
}

// Short names keep the rows below narrow.
constexpr TaskKind kGraph = TaskKind::Graph;
constexpr TaskKind kReading = TaskKind::Reading;

// Worked cases: in PointOffCurve the vertex (3,1) is right and (4,3) gives a=(3-1)/(4-3)^2=2, so
// the clicks describe y=2(x-3)^2+1. In PointOnTheMirroredCurve, (4,0) gives a=-1, the right size
// with the wrong sign, named SignOfA. For the half-line, a side click at x=5, right of bound 1,
// gives x≧1, while x=-3 gives x≦1. ReadingPointOutsideTheDomain has (-2,8) on y=2x^2 but outside
// -1≦x≦3, and a reading answer's formula carries no domain.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckTest,
    testing::Values(
        // Vertex form, answered in ModeChouten: vertex, then any point of the curve.
        AnswerRow{"VertexFormByAnotherPoint",
                  kVertexForm,
                  kGraph,
                  {{3, 1}, {5, 5}},
                  Mistake::None,
                  "y=(x-3)^2+1"},
        AnswerRow{"VertexAtMinusP",
                  kVertexForm,
                  kGraph,
                  {{-3, 1}, {-2, 2}},
                  Mistake::SignOfP,
                  "y=(x+3)^2+1"},
        AnswerRow{"VertexWithPAndQSwapped",
                  kVertexForm,
                  kGraph,
                  {{1, 3}, {2, 4}},
                  Mistake::SwappedPQ,
                  "y=(x-1)^2+3"},
        AnswerRow{"VertexElsewhere",
                  kVertexForm,
                  kGraph,
                  {{2, 2}, {3, 3}},
                  Mistake::WrongVertex,
                  "y=(x-2)^2+2"},
        // The vertex is judged before the point.
        AnswerRow{"VertexAtMinusPWithPointOnItsRow",
                  kVertexForm,
                  kGraph,
                  {{-3, 1}, {0, 1}},
                  Mistake::SignOfP,
                  ""},
        AnswerRow{"PointOnTheMirroredCurve",
                  kVertexForm,
                  kGraph,
                  {{3, 1}, {4, 0}},
                  Mistake::SignOfA,
                  "y=-(x-3)^2+1"},
        AnswerRow{"PointOffTheCurve",
                  kVertexForm,
                  kGraph,
                  {{3, 1}, {4, 3}},
                  Mistake::PointOffCurve,
                  "y=2(x-3)^2+1"},
        AnswerRow{
            "PointInTheVertexColumn", kVertexForm, kGraph, {{3, 1}, {3, 5}}, Mistake::NoCurve, ""},
        AnswerRow{"OneClickShort", kVertexForm, kGraph, {{3, 1}}, Mistake::Incomplete, ""},
        // Vertex at the origin, ModeZeniki: one point.
        AnswerRow{
            "OriginByPointLeftOfTheAxis", kOrigin, kGraph, {{-2, 8}}, Mistake::None, "y=2x^2"},
        AnswerRow{"OriginMinusA", kOrigin, kGraph, {{1, -2}}, Mistake::SignOfA, "y=-2x^2"},
        AnswerRow{"OriginPointOff", kOrigin, kGraph, {{1, 3}}, Mistake::PointOffCurve, "y=3x^2"},
        AnswerRow{"OriginPointOnTheAxis", kOrigin, kGraph, {{0, 5}}, Mistake::NoCurve, ""},
        // Closed domain, ModeChuou: point, then the ends in either order.
        AnswerRow{"ClosedEndsRightToLeft",
                  kClosed,
                  kGraph,
                  {{1, 2}, {3, 0}, {-1, 0}},
                  Mistake::None,
                  "y=2x^2 (-1≦x≦3)"},
        AnswerRow{"ClosedOneEndOffByOne",
                  kClosed,
                  kGraph,
                  {{1, 2}, {-1, 0}, {4, 0}},
                  Mistake::DomainEndOffByOne,
                  "y=2x^2 (-1≦x≦4)"},
        AnswerRow{"ClosedBothEndsOffByOne",
                  kClosed,
                  kGraph,
                  {{-1, 2}, {-2, 5}, {2, -3}},
                  Mistake::DomainEndOffByOne,
                  "y=2x^2 (-2≦x≦2)"},
        AnswerRow{"ClosedEndOffByTwo",
                  kClosed,
                  kGraph,
                  {{1, 2}, {1, 0}, {3, 0}},
                  Mistake::WrongDomain,
                  "y=2x^2 (1≦x≦3)"},
        AnswerRow{"ClosedEndsAtOneX",
                  kClosed,
                  kGraph,
                  {{1, 2}, {2, 0}, {2, 4}},
                  Mistake::NoDomain,
                  "y=2x^2 (2≦x≦2)"},
        AnswerRow{"ClosedCurveMistakeComesFirst",
                  kClosed,
                  kGraph,
                  {{1, -2}, {-1, 0}, {4, 0}},
                  Mistake::SignOfA,
                  "y=-2x^2 (-1≦x≦4)"},
        // Half-line, ModeHanbun: point, bound, then the side.
        AnswerRow{"HalfLineRight",
                  kHalfLine,
                  kGraph,
                  {{-2, 2}, {1, 0}, {5, 0}},
                  Mistake::None,
                  "y=1/2x^2 (x≧1)"},
        AnswerRow{"HalfLineWrongSide",
                  kHalfLine,
                  kGraph,
                  {{2, 2}, {1, 0}, {-3, 0}},
                  Mistake::WrongDomain,
                  "y=1/2x^2 (x≦1)"},
        AnswerRow{"HalfLineBoundOffByOne",
                  kHalfLine,
                  kGraph,
                  {{2, 2}, {2, 0}, {5, 0}},
                  Mistake::DomainEndOffByOne,
                  "y=1/2x^2 (x≧2)"},
        AnswerRow{"HalfLineWrongSideAndOffByOne",
                  kHalfLine,
                  kGraph,
                  {{2, 2}, {0, 0}, {-5, 0}},
                  Mistake::WrongDomain,
                  "y=1/2x^2 (x≦0)"},
        AnswerRow{"HalfLineNoSide",
                  kHalfLine,
                  kGraph,
                  {{2, 2}, {1, 0}, {1, 6}},
                  Mistake::NoDomain,
                  "y=1/2x^2 (1≦x≦1)"},
        // Reading tasks: vertex and one point of the graph, whatever the formula's form.
        AnswerRow{"ReadingRight",
                  kWorksheetVertex,
                  kReading,
                  {{-3, -4}, {-1, 4}},
                  Mistake::None,
                  "y=2(x+3)^2-4"},
        AnswerRow{"ReadingVertexFromTheBracket",
                  kWorksheetVertex,
                  kReading,
                  {{3, -4}, {4, -2}},
                  Mistake::SignOfP,
                  "y=2(x-3)^2-4"},
        AnswerRow{"ReadingSwapped",
                  kWorksheetVertex,
                  kReading,
                  {{-4, -3}, {-3, -1}},
                  Mistake::SwappedPQ,
                  "y=2(x+4)^2-3"},
        AnswerRow{"ReadingOriginWithDomainRight",
                  kClosed,
                  kReading,
                  {{0, 0}, {2, 8}},
                  Mistake::None,
                  "y=2x^2"},
        AnswerRow{"ReadingPointOutsideTheDomain",
                  kClosed,
                  kReading,
                  {{0, 0}, {-2, 8}},
                  Mistake::PointOutsideDomain,
                  "y=2x^2"}),
    [](const testing::TestParamInfo<AnswerRow>& info) { return std::string(info.param.name); });

// Compares every listed Mistake with its exact text, then uses a set to show that no two texts
// coincide. A Mistake without a row here escapes both checks.
TEST(FeedbackTextTest, EachMistakeHasItsOwnText) {
  const std::vector<std::pair<Mistake, const char*>> rows = {
      {Mistake::None, "正解"},
      {Mistake::Incomplete, "クリックが足りません。"},
      {Mistake::SignOfP, "頂点のx座標の符号が逆です。y=a(x-p)^2+q の頂点は(p,q)です。"},
      {Mistake::SwappedPQ, "頂点のx座標とy座標が入れかわっています。"},
      {Mistake::WrongVertex, "頂点の位置がちがいます。"},
      {Mistake::NoCurve,
       "その点では線が引けません。頂点と同じたての線や横の線の上にない点をクリックしましょう。"},
      {Mistake::SignOfA, "グラフの向きが逆です。aの符号をたしかめましょう。"},
      {Mistake::PointOffCurve, "クリックした点はグラフの上にありません。"},
      {Mistake::PointOutsideDomain, "クリックした点は変域の外にあります。"},
      {Mistake::NoDomain, "変域が決まりません。変域は両はしを別の点でクリックしましょう。"},
      {Mistake::DomainEndOffByOne, "変域のはしが1つずれています。"},
      {Mistake::WrongDomain, "変域がちがいます。"},
  };
  std::set<std::string> distinct;
  for (const auto& [mistake, text] : rows) {
    EXPECT_EQ(FeedbackText(mistake), text);
    distinct.insert(text);
  }
  EXPECT_EQ(distinct.size(), rows.size());
}

// Records 2 (dx is zero) and 8 (the text rounds .5^2) have no exact working, and both kinds drop
// them. Record 4, a shifted vertex with a domain, is dropped only by Graph. Graph picks the click
// mode from the shape: vertex form gives ModeChouten, a closed domain at the origin ModeChuou, a
// half-line ModeHanbun and a whole line at the origin ModeZeniki. Reading uses ModeChouten for
// every record it keeps.
TEST(BuildTasksTest, KeepsWhatTheKindCanAskWithTheModeThatFits) {
  const std::vector<FormulaRecord> unit = {
      kVertexForm,                  // 1
      {2, 1, 2, 5, kLow, kHigh},    // 2: no curve
      kClosed,                      // 3
      {1, 1, 2, 2, -3, 3},          // 4: vertex off the origin with a domain
      kHalfLine,                    // 5
      {0, 0, -2, -1, kLow, 3},      // 6: half-line x≦3
      kOrigin,                      // 7
      {0, 0, .5f, 1, kLow, kHigh},  // 8: the text rounds its coefficient
  };
  ScriptedRandom random({});
  std::vector<std::pair<int, Mode>> graph;
  for (const PracticeTask& t : BuildTasks(unit, TaskKind::Graph, TaskOrder::AsInUnit, random)) {
    EXPECT_EQ(t.working.status, WorkingStatus::Ok);
    // number is the record's 1-based place in the unit and survives the dropped records, so task 5
    // still points at unit[4].
    EXPECT_EQ(t.record, unit[static_cast<std::size_t>(t.number - 1)]);
    graph.emplace_back(t.number, t.mode);
  }
  const std::vector<std::pair<int, Mode>> expectedGraph = {
      {1, Mode::ModeChouten}, {3, Mode::ModeChuou},  {5, Mode::ModeHanbun},
      {6, Mode::ModeHanbun},  {7, Mode::ModeZeniki},
  };
  EXPECT_EQ(graph, expectedGraph);

  std::vector<std::pair<int, Mode>> reading;
  for (const PracticeTask& t : BuildTasks(unit, TaskKind::Reading, TaskOrder::AsInUnit, random)) {
    reading.emplace_back(t.number, t.mode);
  }
  const std::vector<std::pair<int, Mode>> expectedReading = {
      {1, Mode::ModeChouten}, {3, Mode::ModeChouten}, {4, Mode::ModeChouten},
      {5, Mode::ModeChouten}, {6, Mode::ModeChouten}, {7, Mode::ModeChouten},
  };
  EXPECT_EQ(reading, expectedReading);
  // AsInUnit must make no draw; with an empty script any draw would also throw.
  EXPECT_TRUE(random.bounds.empty());
}

TEST(BuildTasksTest, ShufflesWithTheInjectedSource) {
  const std::vector<FormulaRecord> unit = {kVertexForm, kClosed, kHalfLine, kOrigin};
  // Fisher-Yates from the last place: swap 4th with 1st, 3rd with 3rd, 2nd with 1st.
  ScriptedRandom random({0, 2, 0});
  std::vector<int> numbers;
  for (const PracticeTask& t : BuildTasks(unit, TaskKind::Graph, TaskOrder::Shuffled, random)) {
    numbers.push_back(t.number);
  }
  EXPECT_EQ(numbers, (std::vector<int>{2, 4, 3, 1}));
  // UniformBelow is asked for places 4, 3 and 2 in turn, one draw fewer than the list size; no
  // draw is made for the first place.
  EXPECT_EQ(random.bounds, (std::vector<int>{4, 3, 2}));
}

// The session starts at 100.0. Seconds run from when a task is shown to when a right answer or a
// reveal settles it, and the file rounds them. Task 1 ends at 112.4, written 12. Task 2 is shown
// at 131.0 and revealed at 150.6, 19.6 written as 20. Task 3 is shown at 160.0 and left at 163.0,
// written 3.
TEST(PracticeSessionTest, CountsTriesAndSecondsAndWritesTheTeachersFile) {
  ScriptedRandom random({});
  const std::vector<FormulaRecord> unit = {kWorksheetVertex, kClosed, kOrigin};
  // The pupil name holds a comma and quotes, so CSV quoting is exercised in every row of the
  // expected file.
  PracticeSession session("山田, \"花子\"",
                          BuildTasks(unit, TaskKind::Graph, TaskOrder::AsInUnit, random), 100.0);

  // Task 1: an incomplete answer is not a try; a wrong one is; then right after 12.4 s.
  ASSERT_FALSE(session.Finished());
  EXPECT_EQ(session.Current().number, 1);
  // Tries for task 1: the Incomplete answer is not counted, while the SignOfP answer and the right
  // one are, giving 2 in the file.
  EXPECT_EQ(session.Submit(std::vector<GridPoint>{{-3, -4}}, 101.0).mistake, Mistake::Incomplete);
  EXPECT_EQ(session.Submit(std::vector<GridPoint>{{3, -4}, {4, -2}}, 105.0).mistake,
            Mistake::SignOfP);
  EXPECT_FALSE(session.Settled());
  EXPECT_TRUE(session.Submit(std::vector<GridPoint>{{-3, -4}, {-2, -2}}, 112.4).right);
  EXPECT_TRUE(session.Settled());
  // Once right, further answers change nothing.
  session.Submit(std::vector<GridPoint>{{1, 1}, {2, 2}}, 130.0);
  session.Next(131.0);

  // Task 2: one wrong try, then the answer is asked for.
  session.Submit(std::vector<GridPoint>{{1, 2}, {-1, 0}, {4, 0}}, 140.0);
  // Revealing stops the clock but leaves the task unsettled, so its row keeps the wrong try's
  // formula, 誤 and 1 try.
  EXPECT_EQ(session.RevealAnswer(150.6).rangeText, "0≦y≦18");
  session.Next(160.0);

  // Task 3 is shown, then the pupil stops; a fourth call leaves the list.
  EXPECT_EQ(session.Current().number, 3);
  // Next on the last task ends the list, and that task's seconds run up to this call.
  session.Next(163.0);
  EXPECT_TRUE(session.Finished());
  // Once the list has ended, Submit still returns a verdict, Incomplete, without judging any task.
  EXPECT_EQ(session.Submit(std::vector<GridPoint>{{1, 2}}, 170.0).mistake, Mistake::Incomplete);

  EXPECT_EQ(session.RightCount(), 1);
  EXPECT_EQ(session.SummaryText(), "正解数 1/問題数 3");
  // PracticeRun reads positionally: pupil, unit number, unit title and start time; only the date
  // and the minutes reach each row.
  const PracticeRun run{session.PupilName(), 8, "二次関数", {2026, 12, 14, 9, 5}};
  // Each row has nine fields in header order and ends in CR LF. A task never tried shows an empty
  // answered formula, 未 and 0 tries.
  EXPECT_EQ(
      ResultsCsv(run, session.Results()),
      "\xEF\xBB\xBF"
      "名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n"
      "\"山田, \"\"花子\"\"\",二次関数,2026-12-14 09:05,1,y=2(x+3)^2-4,y=2(x+3)^2-4,正,2,12\r\n"
      "\"山田, \"\"花子\"\"\",二次関数,2026-12-14 09:05,2,y=2x^2 (-1≦x≦3),"
      "y=2x^2 (-1≦x≦4),誤,1,20\r\n"
      "\"山田, \"\"花子\"\"\",二次関数,2026-12-14 09:05,3,y=2x^2,,未,0,3\r\n");
}

// A reveal with no try still marks the task 未. The shown task counts 5 seconds from the session
// start at 0.0, and the task never shown counts 0.
TEST(PracticeSessionTest, TasksNeverTriedAreMarkedAsSuch) {
  ScriptedRandom random({});
  PracticeSession session(
      "A", BuildTasks({kOrigin, kClosed}, TaskKind::Graph, TaskOrder::AsInUnit, random), 0.0);
  // The first is shown and its answer asked for, the second never shown.
  session.RevealAnswer(5.0);
  EXPECT_EQ(ResultsCsv({"A", 1, "U", {2026, 1, 2, 3, 4}}, session.Results()),
            "\xEF\xBB\xBF"
            "名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n"
            "A,U,2026-01-02 03:04,1,y=2x^2,,未,0,5\r\n"
            "A,U,2026-01-02 03:04,2,y=2x^2 (-1≦x≦3),,未,0,0\r\n");

  // An empty task list is finished from the start, and its summary reads 0 of 0.
  PracticeSession empty("A", {}, 0.0);
  EXPECT_TRUE(empty.Finished());
  EXPECT_EQ(empty.SummaryText(), "正解数 0/問題数 0");
}

// One task's row of the teacher's file, from a run of unit 8 (二次関数) begun 2026-12-14 09:05
// unless a row says otherwise.
struct CsvCase {
  const char* name;
  std::string pupil;
  std::string unitTitle;
  TaskResult result;
  std::string row;  // the line after the header, without its CR LF
};

// The fields run positionally: number, task formula, answered formula, two flags, tries and
// seconds. kRight sets both flags, is written 正, and its 12.4 s rounds to 12.
const TaskResult kRight{1, "y=x^2", "y=x^2", true, true, 1, 12.4};

// A wrong answer to task 2 after 3 tries in 30.5 s, which rounds up to 31. The answer text is a
// parameter so the guard on the answered column can be tried.
TaskResult Answered(std::string answer) {
  return {2, "y=-x^2", std::move(answer), true, false, 3, 30.5};
}

class ResultsCsvTest : public ::testing::TestWithParam<CsvCase> {};

// Only the data row varies; the header and the three bytes before it are fixed, so each case
// builds the whole expected file from its row.
TEST_P(ResultsCsvTest, WritesOneRowPerTask) {
  const CsvCase& c = GetParam();
  const PracticeRun run{c.pupil, 8, c.unitTitle, {2026, 12, 14, 9, 5}};
  EXPECT_EQ(ResultsCsv(run, {c.result}),
            "\xEF\xBB\xBF名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n" + c.row + "\r\n");
}

// A guarded cell gets a leading apostrophe before CSV quoting is applied. CarriageReturn and
// TitleWithFormulaAndQuote therefore end up both prefixed and wrapped in quotes with inner quotes
// doubled, while Tab is prefixed but left unquoted.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResultsCsvTest,
    ::testing::Values(
        CsvCase{"Plain", "なまえ", "二次関数", kRight,
                "なまえ,二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"Wrong", "なまえ", "二次関数", Answered("y=x^2"),
                "なまえ,二次関数,2026-12-14 09:05,2,y=-x^2,y=x^2,誤,3,31"},
        // A spreadsheet computes a cell that starts with = + - @, and a tab or CR in front
        // hides the start from a check of the first character.
        CsvCase{"Equals", "=1+1", "二次関数", kRight,
                "'=1+1,二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"Plus", "+1", "二次関数", kRight,
                "'+1,二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"Minus", "-1+2", "二次関数", kRight,
                "'-1+2,二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"At", "@SUM(A1)", "二次関数", kRight,
                "'@SUM(A1),二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"Tab", "\t=1", "二次関数", kRight,
                "'\t=1,二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"CarriageReturn", "\r=1", "二次関数", kRight,
                "\"'\r=1\",二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        // Only the first character counts.
        CsvCase{"MinusInside", "山田-花子", "二次関数", kRight,
                "山田-花子,二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        // The unit's title and the answers are guarded as the name is; formula texts begin
        // with y=, but the guard does not lean on it.
        CsvCase{"TitleWithFormulaAndQuote", "なまえ", "=HYPERLINK(\"x\")", kRight,
                "なまえ,\"'=HYPERLINK(\"\"x\"\")\",2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"AnswerWithoutY", "なまえ", "二次関数", Answered("-x^2"),
                "なまえ,二次関数,2026-12-14 09:05,2,y=-x^2,'-x^2,誤,3,31"},
        CsvCase{"CommaAndQuote", "山田, \"花子\"", "二次関数", kRight,
                "\"山田, \"\"花子\"\"\",二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"LineBreak", "山田\n花子", "二次関数", kRight,
                "\"山田\n花子\",二次関数,2026-12-14 09:05,1,y=x^2,y=x^2,正,1,12"},
        CsvCase{"ShownNeverTried", "なまえ", "二次関数",
                TaskResult{3, "y=x^2", "", true, false, 0, 7.6},
                "なまえ,二次関数,2026-12-14 09:05,3,y=x^2,,未,0,8"},
        CsvCase{"NeverReached", "なまえ", "二次関数",
                TaskResult{4, "y=x^2", "", false, false, 0, 0.0},
                "なまえ,二次関数,2026-12-14 09:05,4,y=x^2,,未,0,0"}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

struct FileNameCase {
  const char* name;
  PracticeRun run;
  std::string fileName;
};

class ResultsFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(ResultsFileNameTest, NamesUnitPupilAndDate) {
  EXPECT_EQ(ResultsFileName(GetParam().run), GetParam().fileName);
}

// The name joins 練習結果, the unit number, the pupil name and the date as eight digits with
// underscores; the title and the time do not appear. An empty name drops its segment and
// underscore. Each forbidden or control character becomes one underscore, so tab, CR, LF and DEL
// give a_b__c_. Replacing the slashes turns ../.. into a single plain name with no folder step.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResultsFileNameTest,
    ::testing::Values(
        FileNameCase{"Plain",
                     {"なまえ", 8, "二次関数", {2026, 12, 14, 9, 5}},
                     "練習結果_8_なまえ_20261214.csv"},
        FileNameCase{"PaddedDate",
                     {"山田 花子", 12, "U", {2027, 1, 5, 23, 59}},
                     "練習結果_12_山田 花子_20270105.csv"},
        FileNameCase{"EmptyName", {"", 3, "U", {2026, 12, 14, 9, 5}}, "練習結果_3_20261214.csv"},
        // What Windows refuses in a name, and the folder separators of every system.
        FileNameCase{"ForbiddenCharacters",
                     {"a/b\\c:d*e?f\"g<h>i|j", 1, "U", {2026, 12, 14, 9, 5}},
                     "練習結果_1_a_b_c_d_e_f_g_h_i_j_20261214.csv"},
        FileNameCase{"ControlCharacters",
                     {"a\tb\r\nc\x7F", 1, "U", {2026, 12, 14, 9, 5}},
                     "練習結果_1_a_b__c__20261214.csv"},
        FileNameCase{
            "NoWayUp", {"../..", 1, "U", {2026, 12, 14, 9, 5}}, "練習結果_1_.._.._20261214.csv"}),
    [](const ::testing::TestParamInfo<FileNameCase>& info) {
      // The row's name becomes the test's suffix, so gtest needs each to be unique and made only
      // of letters, digits and underscores.
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace kaznel
