// Every way out of the program keeps unsaved formulas: the end command, the close box and
// the end of the session, with the real save dialog driven behind the scripted boxes.
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/messages.h"
#include "dialogs/file_dialogs.h"
#include "ui/quit_question.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

// The quit question as the fake service records it: text, style and title.
const ShownMessage kQuestion{"ファイルに保存しますか", 3, "確認"};

// What happens in the save dialog that the save command opens.
enum class InDialog { Nothing, Written, Cancelled, EmptyName, WriteFails };

class QuitTest : public WindowFixture {
 protected:
  // A fresh window whose save command drives a save dialog as `inDialog` says.
  void Open(InDialog inDialog) {
    // The old window goes first, then the fake service and the recorded calls are reset, so
    // nothing from an earlier row reaches the new window.
    window_.reset();
    messages_ = FakeMessageService();
    actions_.calls.clear();
    // The real SaveDialog is built on the context the window passes, so the window's own save path
    // decides whether the save succeeds, is cancelled or fails.
    actions_.onSave = [inDialog](DialogContext& context) {
      // With Nothing no dialog is opened at all.
      if (inDialog == InDialog::Nothing) return;
      SaveDialog dialog(context, nullptr);
      auto* name = dialog.findChild<QLineEdit*>("txtFileName");
      switch (inDialog) {
        case InDialog::Nothing:
        // EmptyName presses OK with the name field left empty.
        case InDialog::EmptyName:
          break;
        case InDialog::Written:
          name->setText("pupil");
          break;
        case InDialog::Cancelled:
          name->setText("pupil");
          dialog.ClickCancel();
          return;
        case InDialog::WriteFails:
          name->setText("folder");  // a folder of that name stands in the way
          break;
      }
      dialog.ClickOK();
    };
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
  }
  // The close box goes through QWidget::close, the menu item through Trigger, and anything else is
  // clicked as a button by its object name.
  void Leave(const std::string& way) {
    if (way == "close box") {
      window_->close();
    } else if (way == "mnuEnd") {
      Trigger("mnuEnd");
    } else {
      Click(way.c_str());
    }
  }
  // The program counts as ended only when EndProgram is the last action recorded.
  bool Ended() const { return !actions_.calls.empty() && actions_.calls.back() == "EndProgram"; }
};

TEST_F(QuitTest, EveryWayOutKeepsUnsavedFormulas) {
  // The name "folder" saves to folder.usd, and this directory stands in its place; the expected
  // error boxes name this path.
  const std::string folder = dir_.File("folder.usd");
  std::filesystem::create_directory(folder);
  // Expected boxes are built from the program's own messages, so their text, style and title match
  // exactly.
  const auto shown = [](const Message& m) { return ShownMessage{m.text, m.style, m.title}; };
  const struct {
    const char* name;
    const char* way;
    int formulas;  // added before leaving
    std::vector<int> answers;
    InDialog inDialog;
    bool ends;
    std::vector<ShownMessage> boxes;
  } rows[] = {
      {"nothing added: no question", "cmdEnd", 0, {}, InDialog::Nothing, true, {}},
      {"No ends without saving", "imgEnd", 1, {msg::kNo}, InDialog::Nothing, true, {kQuestion}},
      {"Cancel returns to the window",
       "mnuEnd",
       1,
       {msg::kCancel},
       InDialog::Nothing,
       false,
       {kQuestion}},
      {"close box, Cancel", "close box", 1, {msg::kCancel}, InDialog::Nothing, false, {kQuestion}},
      {"Yes and written ends", "close box", 2, {msg::kYes}, InDialog::Written, true, {kQuestion}},
      {"Yes, dialog cancelled: back to the window",
       "cmdEnd",
       1,
       {msg::kYes},
       InDialog::Cancelled,
       false,
       {kQuestion}},
      {"Yes, OK with no name: back to the window",
       "close box",
       1,
       {msg::kYes},
       InDialog::EmptyName,
       false,
       {kQuestion}},
      {"Yes, the write fails: back to the window",
       "close box",
       1,
       {msg::kYes},
       InDialog::WriteFails,
       false,
       {kQuestion, shown(messages::ProbeFailed(folder, 75)),
        shown(messages::WriteFailed(folder, 75))}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.inDialog);
    // Each grid press adds one formula; a row with none leaves the list unmodified, so no question
    // is asked.
    for (int i = 0; i < row.formulas; ++i) PressGrid(i + 1, i + 1);
    // The entries are taken down before leaving, so that a way out that does not end can be
    // checked to leave the list's length as it was.
    std::vector<std::string> entries;
    for (int i = 0; i < Formulas()->count(); ++i) {
      entries.push_back(Formulas()->item(i)->text().toStdString());
    }
    for (int answer : row.answers) messages_.PlanAnswers({answer});
    Leave(row.way);
    EXPECT_EQ(messages_.shown, row.boxes);
    EXPECT_EQ(Ended(), row.ends);
    // The window is hidden only when the close box ends the program; the other ways record
    // EndProgram and leave the window shown.
    EXPECT_EQ(window_->isVisible(), !row.ends || std::string(row.way) != "close box");
    // pupil.usd exists only when the dialog wrote it; a cancelled, empty or failing save leaves no
    // file.
    EXPECT_EQ(std::filesystem::exists(dir_.File("pupil.usd")), row.inDialog == InDialog::Written);
    // A way out that did not end must leave the list modified, so the next attempt asks the
    // question again.
    if (!row.ends) {
      // Everything as it was: the list, and the question that comes again next time.
      EXPECT_TRUE(window_->State().Modified);
      EXPECT_EQ(Formulas()->count(), static_cast<int>(entries.size()));
      messages_.PlanAnswers({msg::kNo});
      Leave(row.way);
      EXPECT_TRUE(Ended()) << "the next attempt asks again and may end";
    }
    // The written file is removed, so the next row starts without it.
    std::filesystem::remove(dir_.File("pupil.usd"));
  }
}

TEST_F(QuitTest, YesWithAnEmptyListShowsTheSaveCommandsBoxAndEnds) {
  Open(InDialog::Written);
  PressGrid(2, 2);
  messages_.PlanAnswers({msg::kYes});
  // The all-clear asks first; the planned Yes empties the list but leaves it modified.
  Click("cmdAllClear");
  ASSERT_EQ(Formulas()->count(), 0);
  ASSERT_TRUE(window_->State().Modified);
  // Earlier boxes are dropped, so only the boxes of the end command are compared.
  messages_.shown.clear();
  messages_.PlanAnswers({msg::kYes});
  Click("cmdEnd");
  // After Yes the save command finds no formulas and shows its own box instead of a dialog, and
  // the program ends anyway.
  EXPECT_EQ(messages_.shown,
            (std::vector<ShownMessage>{kQuestion, {"保存する式が、ありません。", 16, "中止"}}));
  EXPECT_TRUE(Ended());
  EXPECT_EQ(actions_.calls, std::vector<std::string>{"EndProgram"}) << "no save dialog opened";
}

TEST_F(QuitTest, TheCloseThatFollowsTheEndAsksNothingMore) {
  Open(InDialog::Nothing);
  PressGrid(2, 2);
  messages_.PlanAnswers({msg::kNo});
  Trigger("mnuEnd");
  // The close that follows the end command must not ask again: one question and one EndProgram are
  // all that is recorded.
  window_->close();
  EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{kQuestion});
  EXPECT_EQ(actions_.calls, std::vector<std::string>{"EndProgram"});
}

// Records what the program asked of the session manager.
class FakeSessionEnd final : public SessionEnd {
 public:
  FakeSessionEnd(bool interaction, bool errorInteraction)
      : interaction_(interaction), errorInteraction_(errorInteraction) {}
  // Each method records its name, so a row can check the exact order of the calls made on the
  // session.
  bool AllowsInteraction() override {
    calls.push_back("AllowsInteraction");
    return interaction_;
  }
  bool AllowsErrorInteraction() override {
    calls.push_back("AllowsErrorInteraction");
    return errorInteraction_;
  }
  void Release() override { calls.push_back("Release"); }
  void Cancel() override { calls.push_back("Cancel"); }

  std::vector<std::string> calls;

 private:
  bool interaction_;
  bool errorInteraction_;
};

TEST_F(QuitTest, TheEndOfTheSessionAsksTheSameQuestionOrStopsTheSession) {
  const struct {
    const char* name;
    bool modified;
    bool interaction;
    bool errorInteraction;
    std::vector<int> answers;
    InDialog inDialog;
    std::vector<std::string> sessionCalls;
    bool ends;
    bool asked;
  } rows[] = {
      {"nothing unsaved: the session may close the window",
       false,
       true,
       true,
       {},
       InDialog::Nothing,
       {},
       false,
       false},
      {"No",
       true,
       true,
       true,
       {msg::kNo},
       InDialog::Nothing,
       {"AllowsInteraction", "Release"},
       true,
       true},
      {"Yes and written",
       true,
       true,
       true,
       {msg::kYes},
       InDialog::Written,
       {"AllowsInteraction", "Release"},
       true,
       true},
      {"Cancel stops the log-out",
       true,
       true,
       true,
       {msg::kCancel},
       InDialog::Nothing,
       {"AllowsInteraction", "Cancel", "Release"},
       false,
       true},
      {"Yes, dialog cancelled: stops the log-out",
       true,
       true,
       true,
       {msg::kYes},
       InDialog::Cancelled,
       {"AllowsInteraction", "Cancel", "Release"},
       false,
       true},
      {"only error interaction granted: still asks",
       true,
       false,
       true,
       {msg::kNo},
       InDialog::Nothing,
       {"AllowsInteraction", "AllowsErrorInteraction", "Release"},
       true,
       true},
      {"may not ask: the session is stopped, not the list lost",
       true,
       false,
       false,
       {},
       InDialog::Nothing,
       {"AllowsInteraction", "AllowsErrorInteraction", "Cancel"},
       false,
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.inDialog);
    // Rows that are not modified press nothing, so the window has nothing to ask about.
    if (row.modified) PressGrid(2, 2);
    for (int answer : row.answers) messages_.PlanAnswers({answer});
    FakeSessionEnd session(row.interaction, row.errorInteraction);
    // AllowsErrorInteraction is asked only when AllowsInteraction is refused; Release follows any
    // granted interaction, and Cancel stops the log-out when the answer or the dialog cancels, or
    // when no interaction at all is granted.
    window_->CommitSessionData(session);
    EXPECT_EQ(session.calls, row.sessionCalls);
    // Neither a stopped log-out nor a session that may simply close the window records EndProgram.
    EXPECT_EQ(Ended(), row.ends);
    EXPECT_EQ(messages_.shown,
              row.asked ? std::vector<ShownMessage>{kQuestion} : std::vector<ShownMessage>{});
    std::filesystem::remove(dir_.File("pupil.usd"));
  }
}

}  // namespace
}  // namespace kaznel::testing
