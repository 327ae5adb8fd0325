#include "app/program_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/paper_requests.h"
#include "core/formula_speech.h"
#include "core/geometry.h"
#include "core/memory_list_box.h"
#include "files/formula_file.h"
#include "support/fake_message_service.h"
#include "support/recording_surface.h"
#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::FakeMessageService;
using testing::RecordingSurface;
using testing::Shown;
using testing::ShownMessage;
using testing::TempDir;

// The face as the logic sees it: records what it was told; its save dialog writes to
// `saveTo` when that is set, as a user choosing that name would.
class FakeView final : public MainView {
 public:
  void SetInputControlsEnabled(bool enabled) override {
    calls.push_back(enabled ? "Enable" : "Disable");
  }
  void ShowControls(std::span<const char* const>, bool) override {}
  void ShowLegend(const std::vector<LegendBar>& bars) override { legend = bars; }
  void ShowHiddenFormulas(const std::vector<bool>& rows) override { hidden = rows; }
  void ShowUnits(const std::vector<std::string>& titles) override { units = titles; }
  void ShowUnitSelection(int index) override { unitSelection = index; }
  void ShowMode(int) override {}
  void ShowGridCursor(bool shown, float x, float y) override {
    cursorShown = shown;
    cursorAt = {x, y};
  }
  void ShowStripText(const std::string& text, const std::string& spoken) override {
    stripText = text;
    stripSpoken = spoken;
  }
  void Announce(const std::string& text) override { announced.push_back(text); }
  void OpenLoadDialog(std::function<void()> closed) override {
    calls.push_back("OpenLoadDialog");
    if (closed) closed();
  }
  void OpenSaveDialog(std::function<void()> closed) override {
    calls.push_back("OpenSaveDialog");
    if (!saveTo.empty()) logic->SaveAs(saveTo, "saved.usd", [](SaveOutcome) {});
    if (closed) closed();
  }
  void OpenHelp() override {}
  void OpenAbout() override {}
  void EndProgram() override { calls.push_back("EndProgram"); }

  ProgramLogic* logic = nullptr;
  std::string saveTo;
  std::vector<std::string> calls;
  std::vector<std::string> units;
  int unitSelection = -1;
  std::vector<LegendBar> legend;
  std::vector<bool> hidden;
  bool cursorShown = false;
  std::pair<float, float> cursorAt;
  std::string stripText;
  std::string stripSpoken;
  std::vector<std::string> announced;
};

const Formula kFirst{"y=x^2", {0, 0, 1, 1, -99, 99}};
const Formula kSecond{"y=2x^2", {0, 0, 1, 2, -99, 99}};

// The kept copy of unsaved formulas, in memory: what was kept last, and a leftover to offer.
class MemoryRecovery final : public RecoveryStore {
 public:
  void Keep(const std::string& bytes) override { kept = bytes; }
  void Forget() override { kept.reset(); }
  std::optional<std::string> TakeLeftover() override {
    taken = leftover;
    return std::exchange(leftover, {});
  }
  void ReturnLeftover() override {
    leftover = std::exchange(taken, {});
    kept.reset();
  }

  std::optional<std::string> kept;
  std::optional<std::string> leftover;
  std::optional<std::string> taken;
};

class ProgramLogicTest : public ::testing::Test {
 protected:
  ProgramLogicTest() {
    view.logic = &logic;
    logic.Start();
    boxes.shown.clear();
  }

  // Two formulas entered by clicks, so the list counts as changed.
  void EnterTwo() {
    logic.Formulas().Add(kFirst);
    logic.Formulas().Add(kSecond);
    logic.State().Modified = true;
    logic.State().ListClickEnabled = true;
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir.File(name);
    testing::WriteBytes(path, bytes);
    return path;
  }

  TempDir dir;
  RecordingSurface grid;
  RecordingSurface strip{324, 49};
  MemoryLabel lblNline, lblCood, lblFileName{"old.usd"};
  FakeView view;
  FakeMessageService boxes;
  ProgramLogic logic{FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, boxes},
                     {dir.path()}};
};

// The unsaved-work question before the program ends: what each answer leads to.
struct QuitRow {
  const char* name;
  bool modified;
  std::vector<int> answers;
  bool saveWrites;  // the save dialog writes the list
  std::vector<std::string> calls;
  int boxesShown;
};

class QuitQuestion : public ProgramLogicTest, public ::testing::WithParamInterface<QuitRow> {};

TEST_P(QuitQuestion, EndsOnlyWhenNothingIsLost) {
  const QuitRow& row = GetParam();
  EnterTwo();
  logic.State().Modified = row.modified;
  if (row.saveWrites) view.saveTo = dir.File("saved.usd");
  for (const int answer : row.answers) boxes.PlanAnswers({answer});
  logic.QuitProgram();
  EXPECT_EQ(view.calls, row.calls);
  EXPECT_EQ(static_cast<int>(boxes.shown.size()), row.boxesShown);
  EXPECT_EQ(logic.Ending(), !row.calls.empty() && row.calls.back() == "EndProgram");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuitQuestion,
    ::testing::Values(
        QuitRow{"NothingUnsaved", false, {}, false, {"EndProgram"}, 0},
        QuitRow{"No", true, {msg::kNo}, false, {"EndProgram"}, 1},
        QuitRow{"Cancel", true, {msg::kCancel}, false, {}, 1},
        QuitRow{"YesAndWritten", true, {msg::kYes}, true, {"OpenSaveDialog", "EndProgram"}, 1},
        // The dialog was cancelled: the list would be lost, so the program stays.
        QuitRow{"YesButNotWritten", true, {msg::kYes}, false, {"OpenSaveDialog"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramLogicTest, AQuestionAnsweredLaterResumesWhereItStopped) {
  // As on the page: the box stays open while the command has returned.
  EnterTwo();
  boxes.holdAnswers = true;
  logic.QuitProgram();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(logic.Ending());
  ASSERT_TRUE(boxes.AnswerHeld(msg::kNo));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"EndProgram"}));
}

TEST_F(ProgramLogicTest, DeletingCountsAsAChange) {
  EnterTwo();
  logic.State().Modified = false;
  logic.Formulas().Select(0);
  logic.DeleteFormula();
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kSecond}));
  EXPECT_TRUE(logic.State().Modified);

  logic.State().Modified = false;
  boxes.PlanAnswers({msg::kNo});
  logic.DeleteAllFormulas();
  EXPECT_EQ(logic.Formulas().Count(), 1) << "No keeps the list";
  EXPECT_FALSE(logic.State().Modified);
  boxes.PlanAnswers({msg::kYes});
  logic.DeleteAllFormulas();
  EXPECT_EQ(logic.Formulas().Count(), 0);
  EXPECT_TRUE(logic.State().Modified);
  EXPECT_EQ(boxes.shown.back(), Shown(messages::DeleteAllQuestion()));
}

TEST_F(ProgramLogicTest, ABrokenFileLeavesListLabelAndGraphAsTheyWere) {
  EnterTwo();
  const std::string path =
      WriteFile("broken.usd", "y=3x^2\r\n 0, 0\r\n 1, 3\r\n-99, 99\r\ny=x^2\r\n 0, zero\r\n");
  const std::vector<std::string> drawnBefore = grid.Lines();
  LoadOutcome outcome{};
  logic.LoadFromDialog(path, "broken.usd", [&](LoadOutcome o) { outcome = o; });
  EXPECT_EQ(outcome, LoadOutcome::Refused);
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kFirst, kSecond}));
  EXPECT_EQ(lblFileName.Text(), "old.usd");
  EXPECT_EQ(grid.Lines(), drawnBefore);
  EXPECT_EQ(logic.State().LoadResult, LoadEnd::Refused);
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::BrokenFile(path, 6))}));
}

TEST_F(ProgramLogicTest, EmptyAndMissingFilesAreRefusedWithTheirBoxes) {
  EnterTwo();
  const std::string empty = WriteFile("empty.usd", "");
  const std::string missing = dir.File("missing.usd");
  LoadOutcome outcome{};
  logic.LoadFromDialog(empty, "empty.usd", [&](LoadOutcome o) { outcome = o; });
  EXPECT_EQ(outcome, LoadOutcome::Refused);
  logic.LoadFromDialog(missing, "missing.usd", [&](LoadOutcome o) { outcome = o; });
  EXPECT_EQ(outcome, LoadOutcome::NotOpened) << "the dialog stays open for another name";
  EXPECT_EQ(logic.Formulas().Count(), 2);
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::EmptyFile(empty)),
                                      Shown(messages::MissingFile(missing))}));
}

TEST_F(ProgramLogicTest, MoreThanTheListHoldsLoadsTheFirstAfterABox) {
  std::string bytes;
  for (int i = 0; i < 47; ++i) bytes += "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n";
  const std::string path = WriteFile("many.usd", bytes);
  logic.OpenFile(path);
  EXPECT_EQ(logic.Formulas().Count(), kFormulaCapacity);
  EXPECT_EQ(lblFileName.Text(), "many.usd");
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::TooManyFormulas(path, 47))}));
  EXPECT_FALSE(logic.State().Modified) << "the list is what the file holds";
}

// A file whose text says y=5x^2 over the numbers of y=x^2: the list shows y=x^2, one box
// names the lines, and a save writes the text the list shows.
TEST_F(ProgramLogicTest, TextsThatDisagreeWithTheirNumbersAreReplacedAfterOneBox) {
  const std::string path = WriteFile("odd.usd",
                                     "y=5x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"
                                     "y=2x^2\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n"
                                     "y=x^2\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n");
  logic.OpenFile(path);
  EXPECT_EQ(logic.Formulas().Entries(),
            (std::vector<Formula>{kFirst, kSecond, {"y=2x^2", kSecond.record}}));
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::CorrectedFormulaTexts(path, {1, 9}))}));
  EXPECT_FALSE(logic.State().Modified) << "the list is what the file means";

  view.saveTo = dir.File("saved.usd");
  boxes.shown.clear();
  logic.SaveCommand();
  EXPECT_EQ(testing::ReadBytes(dir.File("saved.usd")).substr(0, 7), "y=x^2\r\n");
  logic.OpenFile(dir.File("saved.usd"));
  EXPECT_EQ(boxes.shown, (std::vector<ShownMessage>{})) << "the saved file reads clean";
}

// Damaged numbers refuse the whole file: the list stays as it was, the box names the line.
TEST_F(ProgramLogicTest, AFileWithANumberNoLessonCanUseIsRefused) {
  EnterTwo();
  const std::string path = WriteFile("nan.usd", "y=2x^2\r\n NaN, 0\r\n 1, 2\r\n-99, 99\r\n");
  LoadOutcome outcome{};
  logic.LoadFromDialog(path, "nan.usd", [&](LoadOutcome o) { outcome = o; });
  EXPECT_EQ(outcome, LoadOutcome::Refused);
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kFirst, kSecond}));
  EXPECT_EQ(boxes.shown,
            (std::vector{Shown(messages::ReadFailed(path, {FileError::Kind::NotFinite, 0, 2}))}));
}

// Edited in a modern editor: the formulas as meant, one box saying so, and a save writes the
// program's own form.
TEST_F(ProgramLogicTest, AUtf8FileIsReadAsMeantAndSaidSo) {
  const std::string path = WriteFile("modern.usd", "y=-1/2x^2 (1≦x≦4)\n 0, 0\n 2,-2\n 1, 4\n");
  logic.OpenFile(path);
  EXPECT_EQ(logic.Formulas().Entries(),
            (std::vector<Formula>{{"y=-1/2x^2 (1≦x≦4)", {0, 0, 2, -2, 1, 4}}}));
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::ForeignTextForm(
                             path, {TextEncoding::Utf8, false, LineEnds::Lf}))}));
  view.saveTo = dir.File("saved.usd");
  logic.SaveCommand();
  EXPECT_EQ(testing::ReadBytes(dir.File("saved.usd")),
            "y=-1/2x^2 (1\x81\x85x\x81\x85"
            "4)\r\n 0, 0\r\n 2,-2\r\n 1, 4\r\n");
}

// The save dialog's name, as typed on either face: one rule, a question for a changed name.
struct SaveTypedRow {
  const char* name;
  std::string typed;
  std::vector<int> answers;
  SaveOutcome outcome;
  std::string written;  // the file now in the folder, "" for none
  std::vector<Message> said;
};

class SaveTyped : public ProgramLogicTest, public ::testing::WithParamInterface<SaveTypedRow> {};

TEST_P(SaveTyped, WritesUnderTheRulesName) {
  EnterTwo();
  std::filesystem::create_directory(dir.File("class"));
  const std::string folder = dir.File("class");
  for (int answer : GetParam().answers) boxes.PlanAnswers({answer});
  SaveOutcome outcome{};
  std::string savedAs = "none";
  logic.SaveTyped(folder, GetParam().typed, [&](SaveOutcome o, const std::string& name) {
    outcome = o;
    savedAs = name;
  });
  EXPECT_EQ(outcome, GetParam().outcome);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, GetParam().written.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{GetParam().written});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "nothing outside the chosen folder";
  std::vector<ShownMessage> said;
  for (const Message& message : GetParam().said) said.push_back(Shown(message));
  EXPECT_EQ(boxes.shown, said);
  if (outcome == SaveOutcome::Written) {
    EXPECT_EQ(savedAs, GetParam().written);
    EXPECT_EQ(lblFileName.Text(), GetParam().written);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ProgramLogic, SaveTyped,
    ::testing::Values(
        SaveTypedRow{"Trimmed", "  lesson ", {}, SaveOutcome::Written, "lesson.usd", {}},
        SaveTypedRow{"TypeAdded", "b.txt", {}, SaveOutcome::Written, "b.txt.usd", {}},
        SaveTypedRow{"ChangedAndAccepted",
                     "../evil",
                     {msg::kYes},
                     SaveOutcome::Written,
                     "_evil.usd",
                     {messages::SaveNameChanged("../evil", "_evil.usd")}},
        SaveTypedRow{"ChangedAndDeclined",
                     "../evil",
                     {msg::kNo},
                     SaveOutcome::Stay,
                     "",
                     {messages::SaveNameChanged("../evil", "_evil.usd")}},
        SaveTypedRow{"Blank", "   ", {}, SaveOutcome::NotWritten, "", {}},
        SaveTypedRow{"DotsAlone", "..", {}, SaveOutcome::Stay, "", {messages::NameTheFile()}}),
    [](const auto& info) { return std::string(info.param.name); });

// The index names what it leaves out, and every unit it can list is listed.
TEST_F(ProgramLogicTest, AnIndexSaysWhichUnitsItLeavesOut) {
  std::string index = "\"Secret\",../secret\r\n";
  for (int i = 0; i < 22; ++i) index += "\"U" + std::to_string(i) + "\",u\r\n";
  WriteFile("index.ind", index);
  view.units.clear();
  logic.Start();
  EXPECT_EQ(view.units.size(), 20u);
  EXPECT_EQ(view.units.front(), "U0");
  UnitIndexFault fault{dir.File("index.ind"), true, 0, {1}, 2, {}};
  const std::vector<Message> said = messages::UnitIndexMessages(fault);
  EXPECT_EQ(boxes.shown, (std::vector{Shown(said[0]), Shown(said[1])}));
}

// A save that stopped half-way leaves the file's earlier content as "<name>~" beside it.
TEST_F(ProgramLogicTest, AFileWithALeftoverBackupOffersItFirst) {
  const std::string path = WriteFile("lesson.usd", "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\ny=");
  WriteFile("lesson.usd~", "y=2x^2\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n");
  boxes.PlanAnswers({msg::kYes});
  logic.OpenFile(path);
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::OfferBackup(path, path + "~"))}));
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kSecond}));
  EXPECT_FALSE(std::filesystem::exists(path + "~")) << "the backup has been put back";

  WriteFile("other.usd", "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n");
  WriteFile("other.usd~", "y=2x^2\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n");
  boxes.shown.clear();
  boxes.PlanAnswers({msg::kNo});
  logic.OpenFile(dir.File("other.usd"));
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kFirst})) << "No opens it as it is";
  EXPECT_TRUE(std::filesystem::exists(dir.File("other.usd~")));
}

TEST_F(ProgramLogicTest, AUnitAsksBeforeItReplacesUnsavedFormulas) {
  WriteFile("index.ind", "\"Unit\",u1\r\n");
  WriteFile("u1.dat", "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n");
  view.units.clear();
  logic.Start();
  EXPECT_EQ(view.units, (std::vector<std::string>{"Unit"}));
  EnterTwo();
  boxes.shown.clear();
  boxes.PlanAnswers({msg::kCancel});
  logic.ClickUnit(0);
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kFirst, kSecond}));
  EXPECT_EQ(boxes.shown, (std::vector{Shown(messages::SaveQuestion())}));
  boxes.PlanAnswers({msg::kNo});
  logic.ClickUnit(0);
  EXPECT_EQ(logic.Formulas().Entries(), (std::vector<Formula>{kFirst}));
  EXPECT_EQ(lblFileName.Text(), "u1.dat");
}

// Paper carries the unit's title while the list is the unit's, added to or not.
TEST_F(ProgramLogicTest, PaperTakesTheTitleOfTheUnitTheListCameFrom) {
  WriteFile("index.ind", "\"Parabolas\",u1\r\n");
  WriteFile("u1.dat", "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n");
  WriteFile("other.usd", "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n");
  logic.Start();
  EXPECT_EQ(logic.PaperTitle(), kDefaultPaperTitle);
  logic.ClickUnit(0);
  EXPECT_EQ(logic.PaperTitle(), "Parabolas");
  EnterTwo();
  EXPECT_EQ(logic.PaperTitle(), "Parabolas") << "formulas added to the unit";
  boxes.PlanAnswers({msg::kYes});
  logic.DeleteAllFormulas();
  EXPECT_EQ(logic.PaperTitle(), kDefaultPaperTitle);

  boxes.PlanAnswers({msg::kNo, msg::kNo});
  logic.ClickUnit(0);
  EXPECT_EQ(logic.PaperTitle(), "Parabolas");
  logic.OpenFile(dir.File("other.usd"));
  EXPECT_EQ(logic.Formulas().Count(), 1);
  EXPECT_EQ(logic.PaperTitle(), kDefaultPaperTitle) << "a file that is no unit";
}

TEST_F(ProgramLogicTest, ARecordThatIsNoParabolaIsReportedForEachDrawing) {
  // From a file: no passing point apart from the vertex, once whole and once with a bound.
  logic.Formulas().Add({"y=?", {1, 1, 1, 1, -99, 99}});
  logic.Formulas().Add({"y=?", {1, 1, 1, 1, 0, 99}});
  logic.DisplayAll();
  const ShownMessage box = Shown(messages::CannotDrawCurve());
  EXPECT_EQ(boxes.shown, (std::vector{box, box, box})) << "the bounded one twice";
  EXPECT_EQ(boxes.shown.front().text, "曲線が引けません。");
}

class RecoveryTest : public ProgramLogicTest {
 protected:
  MemoryRecovery recovery;
  FaceParts Face() {
    return FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, boxes, &recovery};
  }
};

TEST_F(RecoveryTest, EveryChangeIsKeptUntilTheListIsSaved) {
  ProgramLogic kept{Face(), {dir.path()}};
  view.logic = &kept;
  kept.Start();
  kept.TrackCursor(160 + 32, 160 - 16);
  kept.GridPress();
  ASSERT_TRUE(recovery.kept.has_value());
  EXPECT_EQ(*recovery.kept, FormulaFileBytes(kept.Formulas().Entries()).Value());
  kept.Formulas().Select(0);
  kept.DeleteFormula();
  EXPECT_FALSE(recovery.kept.has_value()) << "an empty list has nothing to keep";
  kept.GridPress();
  view.saveTo = dir.File("saved.usd");
  kept.SaveCommand();
  EXPECT_FALSE(recovery.kept.has_value()) << "saved";
}

struct RestoreRow {
  const char* name;
  int answer;
  bool restored;
};

class RestoreQuestion : public RecoveryTest, public ::testing::WithParamInterface<RestoreRow> {};

TEST_P(RestoreQuestion, OffersWhatAnEarlierRunNeverSaved) {
  recovery.leftover = FormulaFileBytes({kFirst, kSecond}).Value();
  // The first box says that the test's folder has no unit index.
  boxes.PlanAnswers({msg::kOk, GetParam().answer});
  ProgramLogic restored{Face(), {dir.path()}};
  restored.Start();
  restored.OfferLeftover();
  EXPECT_EQ(boxes.shown.back(), Shown(messages::RestoreQuestion()));
  if (GetParam().restored) {
    EXPECT_EQ(restored.Formulas().Entries(), (std::vector<Formula>{kFirst, kSecond}));
    EXPECT_TRUE(restored.State().Modified) << "still unsaved";
    EXPECT_TRUE(recovery.kept.has_value()) << "and still kept";
  } else {
    EXPECT_EQ(restored.Formulas().Count(), 0);
    EXPECT_FALSE(recovery.kept.has_value());
  }
  // Escape or the close box answer neither: the copy waits for the next start.
  EXPECT_EQ(recovery.leftover.has_value(), GetParam().answer == msg::kClosed);
}

INSTANTIATE_TEST_SUITE_P(Answers, RestoreQuestion,
                         ::testing::Values(RestoreRow{"Yes", msg::kYes, true},
                                           RestoreRow{"No", msg::kNo, false},
                                           RestoreRow{"Closed", msg::kClosed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file to open at start (a double-click) or dropped while the restore question is up waits
// for the answer, so that neither the kept formulas nor the file are lost.
struct RestoreWithFileRow {
  const char* name;
  int answer;
  std::vector<Formula> list;
  bool fileNamed;    // a box says that the file was not opened
  bool keptCopy;     // a kept copy of this run's (the restored, unsaved list)
  bool offeredNext;  // the earlier run's copy waits for the next start
};

class RestoreWithFile : public RecoveryTest,
                        public ::testing::WithParamInterface<RestoreWithFileRow> {};

TEST_P(RestoreWithFile, TheFileWaitsForTheAnswer) {
  recovery.leftover = FormulaFileBytes({kFirst, kSecond}).Value();
  const std::string file = WriteFile("lesson.usd", FormulaFileBytes({kSecond}).Value());
  ProgramLogic started{Face(), {dir.path()}};
  view.logic = &started;
  started.Start();
  boxes.shown.clear();
  boxes.holdAnswers = true;
  started.OfferLeftover();
  started.OpenFile(file);
  EXPECT_EQ(started.Formulas().Count(), 0) << "nothing opened behind the question";
  ASSERT_TRUE(boxes.AnswerHeld(GetParam().answer));
  while (boxes.AnswerHeld(msg::kOk)) {
  }
  EXPECT_EQ(started.Formulas().Entries(), GetParam().list);
  EXPECT_EQ(boxes.shown.back() == Shown(messages::FileNotOpenedAfterRestore(file)),
            GetParam().fileNamed);
  EXPECT_EQ(recovery.kept.has_value(), GetParam().keptCopy);
  EXPECT_EQ(recovery.leftover.has_value(), GetParam().offeredNext);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RestoreWithFile,
    ::testing::Values(
        RestoreWithFileRow{
            "YesRestoresAndNamesTheFile", msg::kYes, {kFirst, kSecond}, true, true, false},
        RestoreWithFileRow{
            "NoOpensTheFileThenDropsTheCopy", msg::kNo, {kSecond}, false, false, false},
        RestoreWithFileRow{
            "ClosedOpensTheFileAndKeepsTheCopy", msg::kClosed, {kSecond}, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramLogicTest, TheLegendFollowsTheListsTopRow) {
  for (int i = 0; i < 20; ++i) logic.Formulas().Add(kFirst);
  logic.ScrollListToEnd();
  ASSERT_EQ(view.legend.size(), 15u);
  // Never drawn, so hidden.
  EXPECT_EQ(view.legend.front(), (LegendBar{0, ColorForIndex(5), true}));
  logic.ListScrolled(0);
  EXPECT_EQ(view.legend.front(), (LegendBar{0, ColorForIndex(0), true}));
  EXPECT_EQ(logic.State().LastTopIndex, 0);
}

// The keys of the two lists, as the key table gives them: each row presses keys on a list of
// three formulas (the second hidden) or on the unit list, and names what follows.
struct ListKeyRow {
  const char* name;
  bool units;
  std::vector<Key> keys;
  int selected;              // the formula or unit shown selected afterwards
  std::vector<bool> hidden;  // the formula list: which curves are off the grid
  int formulas;              // how many formulas the list holds afterwards
};

class ListKeys : public ProgramLogicTest, public ::testing::WithParamInterface<ListKeyRow> {};

TEST_P(ListKeys, MoveActAndLoadAsTheTableSays) {
  testing::WriteBytes(dir.File("index.ind"), "\"One\",one\r\n\"Two\",two\r\n");
  testing::WriteBytes(dir.File("one.dat"), "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n");
  testing::WriteBytes(dir.File("two.dat"), "y=2x^2\r\n 0, 0\r\n 1, 2\r\n-99, 99\r\n");
  ProgramLogic keyed{FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, boxes},
                     {dir.path()}};
  view.logic = &keyed;
  keyed.Start();
  keyed.Formulas().Add(kFirst);
  keyed.Formulas().Add(kSecond);
  keyed.Formulas().Add(kFirst);
  keyed.DisplayAll();
  keyed.State().ListClickEnabled = true;
  keyed.ToggleFormula(1);
  keyed.Formulas().Select(-1);
  // Unsaved: a unit loaded by keys asks first, and No lets it load.
  keyed.State().Modified = true;
  boxes.PlanAnswers({msg::kNo});
  for (const Key key : GetParam().keys) {
    if (GetParam().units) {
      EXPECT_EQ(keyed.UnitListKey(key), key != Key::Other);
    } else {
      EXPECT_EQ(keyed.FormulaListKey(key), key != Key::Other);
    }
  }
  if (GetParam().units) {
    EXPECT_EQ(keyed.SelectedUnit(), GetParam().selected);
    EXPECT_EQ(view.unitSelection, GetParam().selected);
  } else {
    EXPECT_EQ(keyed.Formulas().Selected(), GetParam().selected);
    EXPECT_EQ(view.hidden, GetParam().hidden);
  }
  EXPECT_EQ(keyed.Formulas().Count(), GetParam().formulas);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeys,
    ::testing::Values(
        // Arrows only select: the hidden curve stays hidden, the shown ones shown.
        ListKeyRow{"DownFromNoneSelectsTheFirst", false, {Key::Down}, 0, {false, true, false}, 3},
        ListKeyRow{"UpFromNoneSelectsTheLast", false, {Key::Up}, 2, {false, true, false}, 3},
        ListKeyRow{"ArrowsStopAtTheEnds",
                   false,
                   {Key::Down, Key::Down, Key::Down, Key::Down},
                   2,
                   {false, true, false},
                   3},
        ListKeyRow{"HomeAndEnd", false, {Key::End, Key::Home}, 0, {false, true, false}, 3},
        ListKeyRow{"SpaceTogglesTheSelectedOnly",
                   false,
                   {Key::Down, Key::Down, Key::Space},
                   1,
                   {false, false, false},
                   3},
        ListKeyRow{
            "SpaceHidesAShownCurve", false, {Key::Down, Key::Space}, 0, {true, true, false}, 3},
        // The next formula is selected then, as after the delete command.
        ListKeyRow{
            "DeleteDeletesTheSelected", false, {Key::Down, Key::Delete}, 1, {false, false}, 2},
        ListKeyRow{"OtherKeysAreTheFacesOwn", false, {Key::Other}, -1, {false, true, false}, 3},
        // The unit list: arrows select without loading; Enter or Space loads after asking.
        ListKeyRow{"UnitArrowsLoadNothing", true, {Key::Down, Key::Down}, 1, {}, 3},
        ListKeyRow{
            "UnitDownDownEnterLoadsTheSecond", true, {Key::Down, Key::Down, Key::Enter}, 1, {}, 1},
        ListKeyRow{"UnitSpaceLoadsToo", true, {Key::End, Key::Space}, 1, {}, 1},
        ListKeyRow{"UnitEnterWithNoneSelectedLoadsNothing", true, {Key::Enter}, -1, {}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The face greys the rows and hollows the legend bars of the curves that the grid does not show:
// a click toggles, the keyboard's selection only shows the formula, the space key toggles.
TEST_F(ProgramLogicTest, HiddenFormulasFollowClicksKeysAndTheGraphCommands) {
  EnterTwo();
  logic.DisplayAll();
  EXPECT_EQ(view.hidden, (std::vector<bool>{false, false}));
  logic.ClickFormula(0);
  EXPECT_EQ(view.hidden, (std::vector<bool>{true, false}));
  EXPECT_EQ(view.legend,
            (std::vector<LegendBar>{{0, ColorForIndex(0), true}, {1, ColorForIndex(1), false}}));
  logic.SelectFormula(1);
  EXPECT_EQ(logic.Formulas().Selected(), 1);
  EXPECT_EQ(view.hidden, (std::vector<bool>{true, false})) << "moving the selection hides nothing";
  logic.ToggleFormula(1);
  EXPECT_EQ(view.hidden, (std::vector<bool>{true, true}));
  EXPECT_TRUE(logic.FormulaHidden(1));
  logic.ClickFormula(0);
  EXPECT_EQ(view.hidden, (std::vector<bool>{false, true}));
  logic.EraseGraph();
  EXPECT_EQ(view.hidden, (std::vector<bool>{true, true}));
  logic.DisplayAll();
  EXPECT_EQ(view.hidden, (std::vector<bool>{false, false}));
  EXPECT_EQ(view.legend[0], (LegendBar{0, ColorForIndex(0), false}));
}

// Keys on the grid, as a pupil without a mouse enters a formula in each mode.
struct KeyEntryRow {
  const char* name;
  Mode mode;
  // "r", "l", "u", "d": an arrow; upper case: five units; "h": Home; "e": Enter.
  std::string keys;
  std::string formula;
  std::string spoken;  // the strip's reading of the formula
};

class KeyEntry : public ProgramLogicTest, public ::testing::WithParamInterface<KeyEntryRow> {
 protected:
  void Type(const std::string& keys) {
    for (const char key : keys) {
      const bool five = key >= 'A' && key <= 'Z';
      switch (key | 0x20) {
        case 'r':
          logic.GridKey(CursorKey::Right, five);
          break;
        case 'l':
          logic.GridKey(CursorKey::Left, five);
          break;
        case 'u':
          logic.GridKey(CursorKey::Up, five);
          break;
        case 'd':
          logic.GridKey(CursorKey::Down, five);
          break;
        case 'h':
          logic.GridKey(CursorKey::Home, five);
          break;
        case 'e':
          logic.GridPressAtCursor();
          break;
        default:
          FAIL() << "no key " << key;
      }
    }
  }
};

TEST_P(KeyEntry, KeysAloneEnterTheFormula) {
  const KeyEntryRow& row = GetParam();
  logic.SelectMode(row.mode);
  Type(row.keys);
  ASSERT_EQ(logic.Formulas().Count(), 1);
  EXPECT_EQ(logic.Formulas().Text(0), row.formula);
  EXPECT_EQ(view.stripText, row.formula);
  EXPECT_EQ(view.stripSpoken, row.spoken);
  // The last press is heard with the formula it completed and the prompt of the next input.
  ASSERT_EQ(view.announced.size(), row.keys.size());
  EXPECT_NE(view.announced.back().find(row.spoken), std::string::npos) << view.announced.back();
  EXPECT_NE(view.announced.back().find(PromptText(PromptWordFor(row.mode))), std::string::npos);
  EXPECT_EQ(logic.State().InputStep, 0);
  EXPECT_TRUE(logic.State().Modified);
  EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KeyEntry,
    ::testing::Values(KeyEntryRow{"Zeniki", Mode::ModeZeniki, "rrUe", "y=5/4x^2",
                                  "y イコール 4分の5 x の2乗"},
                      KeyEntryRow{"Chuou", Mode::ModeChuou, "rruueLeRRe", "y=1/2x^2 (-3≦x≦7)",
                                  "y イコール 2分の1 x の2乗、x は マイナス3 以上 7 以下"},
                      KeyEntryRow{"Hanbun", Mode::ModeHanbun, "rruueele", "y=1/2x^2 (x≦2)",
                                  "y イコール 2分の1 x の2乗、x は 2 以下"},
                      KeyEntryRow{"Chouten", Mode::ModeChouten, "rdderUe", "y=5(x-1)^2-2",
                                  "y イコール 5 かっこ x マイナス 1 かっこ の2乗 マイナス 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyEntry, TheCursorIsShownOverTheGridNeverDrawnIntoIt) {
  const std::size_t drawn = grid.calls.size();
  Type("RurHl");
  EXPECT_EQ(grid.calls.size(), drawn);
  EXPECT_TRUE(view.cursorShown);
  EXPECT_EQ(view.cursorAt,
            (std::pair{static_cast<float>(GridToPixelX(-1)), static_cast<float>(GridToPixelY(0))}));
  EXPECT_EQ(lblCood.Text(), "(-1, 0)");
  EXPECT_EQ(view.announced.back(), "(マイナス1, 0)、通過点を指定してください。");
  // The pointer takes over: the cursor goes, and the next key starts where it was.
  logic.TrackCursor(static_cast<float>(GridToPixelX(4)), static_cast<float>(GridToPixelY(4)));
  EXPECT_FALSE(view.cursorShown);
  Type("u");
  EXPECT_EQ(view.announced.back(), "(マイナス1, 1)、通過点を指定してください。");
}

TEST_F(KeyEntry, APressRefusedByTheDrawingIsHeardWithItsBox) {
  // The curve's box comes from the logic's own drawing, not from the sequencer.
  logic.SelectMode(Mode::ModeChouten);
  Type("rue");
  logic.TrackCursor(static_cast<float>(GridToPixelX(3)), static_cast<float>(GridToPixelY(1)));
  logic.GridPress();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(view.announced.back(),
            "(3, 1)、" + boxes.shown.front().text + "通過点を指定してください。");
}

TEST_F(ProgramLogicTest, AListEntryIsReadWithItsCurveHidden) {
  EnterTwo();
  logic.DisplayAll();
  EXPECT_EQ(logic.SpeakListEntry(0), "y イコール x の2乗");
  logic.ClickFormula(0);
  EXPECT_EQ(logic.SpeakListEntry(0), "y イコール x の2乗、非表示");
  EXPECT_EQ(view.stripText, "y=x^2");
  EXPECT_EQ(logic.SpeakListEntry(2), "");
}

}  // namespace
}  // namespace kaznel
