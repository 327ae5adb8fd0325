/*
 * Drives the load and save dialogs on DialogFixture's fresh folder and fakes. Each test builds a
 * dialog on the fixture's context and acts through the dialog's click methods or simulated Qt
 * input. It then checks the shared state, the formula list, the file name label, the files on disk
 * and the message boxes the fake service recorded. Answers to questions are planned on the fake
 * service before the click that asks them, and drive errors are planned on FakeDrives before
 * SelectDrive. A last suite checks the platform drive system on a system without drive letters.
 */
#include "dialogs/file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/messages.h"
#include "dialog_fixture.h"

namespace kaznel {
namespace {

using testing::DialogFixture;
using testing::Shown;
using testing::ShownMessage;

// Finds a child by object name. A missing one adds a test failure naming it, and the helper
// returns nullptr.
template <typename W>
W* Child(QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

std::string NameBox(QWidget& dialog) {
  return Child<QLineEdit>(dialog, "txtFileName")->text().toStdString();
}

void TypeName(QWidget& dialog, const std::string& name) {
  Child<QLineEdit>(dialog, "txtFileName")->setText(QString::fromStdString(name));
}

// Returns an empty name when no child has focus, so the comparison simply fails.
std::string FocusName(QWidget& dialog) {
  return dialog.focusWidget() ? dialog.focusWidget()->objectName().toStdString() : "";
}

// Lists the file list's entries in display order.
std::vector<std::string> Files(QWidget& dialog) {
  std::vector<std::string> names;
  auto* list = Child<QListWidget>(dialog, "File1");
  for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
  return names;
}

// Each test gets a fresh fixture, so its temporary folder starts with only the three drive
// folders.
class FileDialogsTest : public ::testing::Test, public DialogFixture {};

TEST_F(FileDialogsTest, StartsInTheProgramDirectoryWithUsdFilesAndNoPatternSelected) {
  WriteFile("one.usd", "");
  WriteFile("two.dat", "");
  LoadDialog dialog(ctx, nullptr);
  EXPECT_EQ(dialog.objectName(), "frmLoad");
  EXPECT_EQ(dialog.windowTitle(), "読み込み");
  EXPECT_EQ(dialog.FileDirectory(), Directory());
  EXPECT_EQ(Child<QLabel>(dialog, "lblPath")->text().toStdString(), Directory());
  // With no pattern selected, the list still filters by *.usd, so two.dat is left out.
  EXPECT_EQ(Files(dialog), std::vector<std::string>{"one.usd"});
  auto* patterns = Child<QListWidget>(dialog, "lstPattern");
  ASSERT_EQ(patterns->count(), 2);
  EXPECT_EQ(patterns->item(0)->text(), "*.usd");
  EXPECT_EQ(patterns->item(1)->text(), "*.dat");
  EXPECT_TRUE(patterns->selectedItems().isEmpty());
  EXPECT_EQ(NameBox(dialog), "");
  EXPECT_EQ(FocusName(dialog), "txtFileName");
  EXPECT_EQ(Child<QComboBox>(dialog, "Drive1")->currentText(), "c:");
  // No close box, no system menu.
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(FileDialogsTest, DialogsAreLiftedAboveTheScreenCentre) {
  LoadDialog load(ctx, nullptr);
  SaveDialog save(ctx, nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (QDialog* dialog : {static_cast<QDialog*>(&load), static_cast<QDialog*>(&save)}) {
    const QSize outer = dialog->frameGeometry().size();
    // Load and save dialogs sit 16 pixels above the centred position, unlike the version window.
    // For example, a 1000x700 area and a 526x340 frame give (237, 164).
    EXPECT_EQ(dialog->pos(), QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                    screen.top() + (screen.height() - outer.height()) / 2 - 16))
        << dialog->objectName().toStdString();
  }
  // These are client sizes; the centring above used the frame size instead.
  EXPECT_EQ(load.size(), QSize(526, 312));
  EXPECT_EQ(save.size(), QSize(562, 310));
}

// Backgrounds: the save dialog is white, but its details and path boxes keep the system's
// window colour as in the load dialog.
TEST_F(FileDialogsTest, BackgroundsFollowTheDesign) {
  const QColor system = QApplication::palette().color(QPalette::Window);
  // If the style's window colour were white, the save dialog's white background could not be told
  // apart from its system-coloured boxes, so the test stops here.
  ASSERT_NE(system, QColor(Qt::white)) << "the style must tell the two colours apart";
  LoadDialog load(ctx, nullptr);
  SaveDialog save(ctx, nullptr);
  const struct {
    QDialog* dialog;
    const char* name;  // nullptr: the dialog itself
    QColor background;
  } rows[] = {
      {&load, nullptr, system},
      {&load, "lblFileSpec", system},
      {&load, "lblPath", system},
      {&load, "Label1", QColor(192, 192, 255)},
      {&load, "Label6", QColor(192, 255, 192)},
      {&save, nullptr, QColor(Qt::white)},
      {&save, "lblFileSpec", system},
      {&save, "lblPath", system},
      {&save, "Label2", QColor(255, 192, 255)},
      {&save, "Label1", QColor(192, 255, 192)},
  };
  for (const auto& row : rows) {
    // A null name checks the dialog's own background rather than a child's.
    QWidget* widget = row.name ? Child<QWidget>(*row.dialog, row.name) : row.dialog;
    EXPECT_EQ(widget->palette().color(QPalette::Window), row.background)
        << row.dialog->objectName().toStdString() << " " << (row.name ? row.name : "");
  }
}

TEST_F(FileDialogsTest, TabOrderFollowsTheDesign) {
  // Walks the focus chain once around, from the name box back to itself. It keeps only widgets
  // that take Tab focus, so labels in the chain are skipped.
  const auto order = [](QDialog& dialog) {
    std::vector<std::string> names;
    QWidget* first = dialog.findChild<QWidget*>("txtFileName");
    QWidget* w = first;
    do {
      if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName().toStdString());
      w = w->nextInFocusChain();
    } while (w != first);
    return names;
  };
  LoadDialog load(ctx, nullptr);
  SaveDialog save(ctx, nullptr);
  EXPECT_EQ(order(load), (std::vector<std::string>{"txtFileName", "File1", "cmdCancel", "Drive1",
                                                   "Dir1", "cmdOK", "lstPattern"}));
  EXPECT_EQ(order(save), (std::vector<std::string>{"txtFileName", "cmdOK", "cmdCancel", "Drive1",
                                                   "Dir1", "File1", "lstPattern"}));
}

// Which file OK loads, by the pattern clicked and the name typed.
TEST_F(FileDialogsTest, LoadAddsTheExtensionOfTheSelectedPattern) {
  struct Row {
    const char* why;
    int pattern;  // -1: none clicked
    const char* typed;
    const char* loadedText;
    const char* shownName;
  };
  // The pattern decides the extension only for a name without a dot. "abc" with *.dat gives
  // abc.dat, "abc." loads the bare file "abc.", and "abc.usd" loads abc.usd even with *.dat
  // clicked.
  const Row rows[] = {
      {"no pattern selected: usd", -1, "abc", "from usd", "abc.usd"},
      {"*.dat clicked", 1, "abc", "from dat", "abc.dat"},
      {"*.usd clicked", 0, "abc", "from usd", "abc.usd"},
      {"a dot keeps the name as typed", 1, "abc.", "from dot", "abc."},
      {"an explicit extension wins over the pattern", 1, "abc.usd", "from usd", "abc.usd"},
  };
  // Three files with different first texts show which of them was loaded.
  WriteFile("abc.usd", OneFormula("from usd"));
  WriteFile("abc.dat", OneFormula("from dat"));
  WriteFile("abc.", OneFormula("from dot"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Each row starts from an empty, modified list, so a successful load must both fill the list
    // and clear Modified.
    formulas.Clear();
    state.Modified = true;
    LoadDialog dialog(ctx, nullptr);
    if (row.pattern >= 0) dialog.ClickPattern(row.pattern);
    TypeName(dialog, row.typed);
    dialog.ClickOK();
    EXPECT_TRUE(dialog.Closed());
    ASSERT_EQ(formulas.Count(), 1);
    EXPECT_EQ(formulas.Text(0), row.loadedText);
    EXPECT_EQ(state.LoadResult, LoadEnd::Loaded);
    EXPECT_EQ(lblFileName.Text(), row.shownName);
    EXPECT_FALSE(state.Modified) << "the list is what the file holds";
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST_F(FileDialogsTest, LoadOfAMissingFileKeepsTheDialogOpen) {
  formulas.Add({"kept", {}});
  // LoadResult is preset to Refused, so the test can see that a failed lookup leaves it untouched.
  state.LoadResult = LoadEnd::Refused;
  LoadDialog dialog(ctx, nullptr);
  TypeName(dialog, "nothing");
  dialog.ClickOK();
  // A missing file is reported with a plain box, and the dialog stays open for another name.
  EXPECT_FALSE(dialog.Closed());
  EXPECT_EQ(
      messages.shown,
      (std::vector<ShownMessage>{{"ファイル" + Path("nothing.usd") + "がありません", 0, ""}}));
  EXPECT_EQ(state.LoadResult, LoadEnd::Refused);
  EXPECT_EQ(formulas.Count(), 1);
  EXPECT_EQ(lblFileName.Text(), "before");
}

// A file that is not a formula list closes the dialog with "NoFile" and changes nothing: the
// formulas before a break are not taken either.
struct RefusedFileRow {
  const char* name;
  std::string bytes;
  std::function<Message(const std::string& path)> box;
};

// Parameterised by the file's bytes and the box expected for them. The box is built from the full
// path inside each row.
class RefusedFileTest : public FileDialogsTest,
                        public ::testing::WithParamInterface<RefusedFileRow> {};

TEST_P(RefusedFileTest, ClosesWithNoFileAndKeepsTheList) {
  const RefusedFileRow& row = GetParam();
  WriteFile("refused.usd", row.bytes);
  formulas.Add({"kept", {}});
  state.Modified = true;
  LoadDialog dialog(ctx, nullptr);
  TypeName(dialog, "refused");
  dialog.ClickOK();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(state.LoadResult, LoadEnd::Refused);
  EXPECT_TRUE(state.Modified) << "the unsaved list is still there";
  EXPECT_EQ(lblFileName.Text(), "before");
  ASSERT_EQ(formulas.Count(), 1);
  EXPECT_EQ(formulas.Text(0), "kept");
  EXPECT_EQ(messages.shown, std::vector<ShownMessage>{Shown(row.box(Path("refused.usd")))});
}

// CutShort holds one whole formula followed by a second one that is cut short. NotANumber has a
// word where a point's number belongs. Empty has no bytes at all. Each case is named after its
// name field.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedFileRow{"CutShort", DialogFixture::OneFormula("first") + "second\r\n 1, 2\r\n",
                       [](const std::string& path) { return messages::BrokenFile(path, 7); }},
        RefusedFileRow{"NotANumber", "y=x^2\r\n 0, zero\r\n 1, 1\r\n-99, 99\r\n",
                       [](const std::string& path) { return messages::BrokenFile(path, 2); }},
        RefusedFileRow{"Empty", "", &messages::EmptyFile}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing typed, OK asks for a name, keeps the dialog open and puts the focus back in the
// name box.
TEST_F(FileDialogsTest, LoadWithAnEmptyNameAsksForOne) {
  state.LoadResult = LoadEnd::Refused;
  LoadDialog dialog(ctx, nullptr);
  dialog.ClickOK();
  EXPECT_FALSE(dialog.Closed());
  EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{"ファイル名を指定して下さい。", 0, ""}}));
  EXPECT_EQ(FocusName(dialog), "txtFileName");
  EXPECT_EQ(state.LoadResult, LoadEnd::Refused);
}

TEST_F(FileDialogsTest, CancelAndThePicturesEndTheDialogs) {
  WriteFile("abc.usd", OneFormula("pictured"));
  state.Modified = true;
  {
    LoadDialog dialog(ctx, nullptr);
    // Image1 acts as Cancel: LoadResult becomes Cancelled, and the unsaved list stays marked as
    // modified.
    QTest::mouseClick(Child<QLabel>(dialog, "Image1"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(state.LoadResult, LoadEnd::Cancelled);
    EXPECT_TRUE(state.Modified);
  }
  {
    LoadDialog dialog(ctx, nullptr);
    TypeName(dialog, "abc");
    // Image2 acts as OK with the typed name, so abc.usd is loaded.
    QTest::mouseClick(Child<QLabel>(dialog, "Image2"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(state.LoadResult, LoadEnd::Loaded);
  }
  state.Modified = true;
  {
    SaveDialog dialog(ctx, nullptr);
    TypeName(dialog, "typed");
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Closed());
    // Cancel in the save dialog also empties the name box, and nothing is written.
    EXPECT_EQ(NameBox(dialog), "");
    EXPECT_TRUE(state.Modified);
    EXPECT_FALSE(std::filesystem::exists(Path("typed.usd")));
  }
  // The label still shows the name from the Image2 load, because the cancelled save leaves it
  // alone.
  EXPECT_EQ(lblFileName.Text(), "abc.usd");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileDialogsTest, SaveAlwaysAddsUsdAndTheFileMayNotShowInTheFilteredList) {
  formulas.Add({"y=x^2", {}});
  state.Modified = true;
  SaveDialog dialog(ctx, nullptr);
  EXPECT_EQ(dialog.objectName(), "frmSave");
  EXPECT_EQ(dialog.windowTitle(), "保　存");
  // *.dat is clicked, yet the saved file still gets .usd.
  dialog.ClickPattern(1);
  TypeName(dialog, "abc");
  dialog.ClickOK();
  EXPECT_TRUE(dialog.Closed());
  // A formula added with no points is written as its text followed by three " 0, 0" lines.
  EXPECT_EQ(ReadFile("abc.usd"), "y=x^2\r\n 0, 0\r\n 0, 0\r\n 0, 0\r\n");
  EXPECT_FALSE(state.Modified);
  EXPECT_EQ(lblFileName.Text(), "abc.usd");
  // After a refresh, the *.dat filter hides the new abc.usd, so the list is empty.
  dialog.RefreshFileList();
  EXPECT_TRUE(Files(dialog).empty());
  EXPECT_TRUE(messages.shown.empty());
}

// The name typed goes through the shared save-name rule: trimmed, ".usd" added to any other
// type, and a name the rule changes is asked about before anything is written.
TEST_F(FileDialogsTest, SaveNamesFollowTheSharedRule) {
  formulas.Add({"y=x^2", {}});
  // The parent folder is where "../evil" would land if the name were used unchanged.
  const std::string parent = std::filesystem::path(Directory()).parent_path().string();
  // Surrounding spaces are trimmed and .txt gets .usd appended, with no question asked. "../evil"
  // becomes "_evil.usd" and is asked about first: No keeps the dialog open and writes nothing,
  // while Yes writes the changed name.
  const struct {
    const char* typed;
    std::vector<int> answers;
    const char* written;  // in the dialog's folder; "" for nothing
    bool closed;
    std::vector<ShownMessage> shown;
  } rows[] = {
      {"  b.txt  ", {}, "b.txt.usd", true, {}},
      {"../evil",
       {msg::kNo},
       "",
       false,
       {Shown(messages::SaveNameChanged("../evil", "_evil.usd"))}},
      {"../evil",
       {msg::kYes},
       "_evil.usd",
       true,
       {Shown(messages::SaveNameChanged("../evil", "_evil.usd"))}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    messages.shown.clear();
    // Each answer is planned on its own; rows that expect no question plan none.
    for (int answer : row.answers) messages.PlanAnswers({answer});
    SaveDialog dialog(ctx, nullptr);
    TypeName(dialog, row.typed);
    dialog.ClickOK();
    EXPECT_EQ(messages.shown, row.shown);
    EXPECT_EQ(dialog.Closed(), row.closed);
    // An empty written field means no file is expected.
    if (*row.written) {
      EXPECT_TRUE(std::filesystem::exists(Path(row.written)));
    }
    EXPECT_FALSE(std::filesystem::exists(parent + "/evil")) << "never outside the folder";
    // The untrimmed name is never used as a file name.
    EXPECT_FALSE(std::filesystem::exists(Path("  b.txt  ")));
  }
}

TEST_F(FileDialogsTest, SaveOverAnExistingFileFollowsTheAnswer) {
  struct Row {
    int answer;
    bool closed;
    bool replaced;
    bool modifiedAfter;
    const char* shownName;
  };
  // Yes replaces the file and closes, No keeps the dialog open for another name, and Cancel closes
  // without writing. Only Yes clears Modified and shows the new name.
  const Row rows[] = {
      {msg::kYes, true, true, false, "old.usd"},
      {msg::kNo, false, false, true, "before"},
      {msg::kCancel, true, false, true, "before"},
  };
  formulas.Add({"new", {}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    // The file is rewritten for every row, because a Yes row replaces it.
    WriteFile("old.usd", "old content");
    lblFileName.SetText("before");
    messages.shown.clear();
    messages.PlanAnswers({row.answer});
    state.Modified = true;
    SaveDialog dialog(ctx, nullptr);
    TypeName(dialog, "old");
    dialog.ClickOK();
    const std::string question =
        Path("old.usd") + "\r\n同名のファイルがあります。\r\n上書きしてもいいですか";
    // The overwrite question has the same text, style and title whatever the answer.
    EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{question, 3, "確認"}}));
    EXPECT_EQ(dialog.Closed(), row.closed);
    EXPECT_EQ(ReadFile("old.usd") != "old content", row.replaced);
    EXPECT_EQ(state.Modified, row.modifiedAfter);
    EXPECT_EQ(lblFileName.Text(), row.shownName);
    if (!row.closed) {
      EXPECT_EQ(FocusName(dialog), "txtFileName");
    }
  }
}

// Nothing was written, so the list must still count as changed: quitting then asks again.
TEST_F(FileDialogsTest, SaveWithAnEmptyNameClosesSilentlyAndKeepsModified) {
  formulas.Add({"y=x^2", {}});
  state.Modified = true;
  SaveDialog dialog(ctx, nullptr);
  dialog.ClickOK();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_TRUE(state.Modified);
  EXPECT_TRUE(messages.shown.empty());
  // Three entries means only the fixture's drive folders exist, so no file was created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Directory()), {}), 3)
      << "only the three drive folders";
}

TEST_F(FileDialogsTest, AFailedSaveKeepsModifiedSoThatQuittingStillAsks) {
  formulas.Add({"y=x^2", {}});
  // A folder named folder.usd stands in the way, so writing to that path fails.
  std::filesystem::create_directory(Path("folder.usd"));
  state.Modified = true;
  messages.PlanAnswers({msg::kYes, msg::kYes});
  SaveDialog dialog(ctx, nullptr);
  TypeName(dialog, "folder");
  dialog.ClickOK();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_TRUE(state.Modified);
  EXPECT_EQ(lblFileName.Text(), "before");
  ASSERT_FALSE(messages.shown.empty());
  // Only the last box is compared: the write failure for that path, whatever was asked before it.
  EXPECT_EQ(messages.shown.back().text, messages::WriteFailed(Path("folder.usd"), 75).text);
}

TEST_F(FileDialogsTest, AFileClickShowsItsDetailsAndName) {
  // A 1234-byte file with a set local time gives the details label known values.
  WriteFile("abc.usd", std::string(1234, 'x'));
  ASSERT_TRUE(testing::SetLocalModificationTime(Path("abc.usd"), 2004, 3, 1, 12, 5, 9));

  // Runs the same check on the save dialog first (load 0) and then on the load dialog.
  for (int load = 0; load < 2; ++load) {
    std::unique_ptr<FileDialogBase> dialog;
    if (load) {
      dialog = std::make_unique<LoadDialog>(ctx, nullptr);
    } else {
      dialog = std::make_unique<SaveDialog>(ctx, nullptr);
    }
    dialog->show();
    dialog->ClickFile("abc.usd");
    // Details show the file's time stamp, two spaces, then the size with its unit.
    EXPECT_EQ(Child<QLabel>(*dialog, "lblFileSpec")->text(), "04/03/01 12:05:09  1234ﾊﾞｲﾄ");
    auto* name = Child<QLineEdit>(*dialog, "txtFileName");
    EXPECT_EQ(name->text(), "abc.usd");
    // The whole name is selected, so typing replaces it.
    EXPECT_EQ(name->selectedText(), "abc.usd");
    EXPECT_EQ(FocusName(*dialog), "txtFileName");
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileDialogsTest, AClickOnAVanishedFileShowsTheMissingFileBox) {
  WriteFile("gone.usd", "");
  LoadDialog dialog(ctx, nullptr);
  // The file is removed after the list was filled, so the list still shows it when clicked.
  std::filesystem::remove(Path("gone.usd"));
  dialog.ClickFile("gone.usd");
  EXPECT_EQ(messages.shown,
            (std::vector<ShownMessage>{{"ファイル" + Path("gone.usd") + "がありません", 0, ""}}));
  // The clicked name is still put into the name box, even though the file is missing.
  EXPECT_EQ(NameBox(dialog), "gone.usd");
  EXPECT_EQ(FocusName(dialog), "txtFileName");
}

TEST_F(FileDialogsTest, ADoubleClickInTheFileListLoads) {
  WriteFile("abc.usd", OneFormula("double"));
  LoadDialog dialog(ctx, nullptr);
  auto* list = Child<QListWidget>(dialog, "File1");
  ASSERT_EQ(list->count(), 1);
  dialog.show();
  const QRect row = list->visualItemRect(list->item(0));
  // A double-click arrives as a press and release followed by the double-click event.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  // The first click only selects the row; only the double-click loads.
  EXPECT_FALSE(dialog.Closed());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(state.LoadResult, LoadEnd::Loaded);
  ASSERT_EQ(formulas.Count(), 1);
  EXPECT_EQ(formulas.Text(0), "double");
}

TEST_F(FileDialogsTest, APatternClickFiltersAndEmptiesTheName) {
  WriteFile("one.usd", "");
  WriteFile("two.dat", "");
  SaveDialog dialog(ctx, nullptr);
  TypeName(dialog, "typed");
  auto* patterns = Child<QListWidget>(dialog, "lstPattern");
  dialog.show();
  // A real mouse click on the second pattern row, rather than ClickPattern, so the list's own
  // signal reaches the dialog.
  QTest::mouseClick(patterns->viewport(), Qt::LeftButton, {},
                    patterns->visualItemRect(patterns->item(1)).center());
  EXPECT_EQ(dialog.FilePattern(), "*.dat");
  EXPECT_EQ(Files(dialog), std::vector<std::string>{"two.dat"});
  EXPECT_EQ(NameBox(dialog), "");
  EXPECT_EQ(FocusName(dialog), "txtFileName");
}

TEST_F(FileDialogsTest, OpeningADirectoryShowsItsFiles) {
  std::filesystem::create_directory(Path("sub"));
  WriteFile("sub/inner.usd", "");
  SaveDialog dialog(ctx, nullptr);
  auto* dirs = Child<QListWidget>(dialog, "Dir1");
  QListWidgetItem* sub = nullptr;
  for (int i = 0; i < dirs->count(); ++i) {
    if (dirs->item(i)->text().trimmed() == "sub") sub = dirs->item(i);
  }
  ASSERT_NE(sub, nullptr);
  // A stale details text shows that opening a folder clears it.
  Child<QLabel>(dialog, "lblFileSpec")->setText("stale");
  dialog.show();
  dirs->setCurrentItem(sub);
  // Return on the current directory item opens that folder.
  QTest::keyClick(dirs, Qt::Key_Return);
  EXPECT_EQ(dialog.FileDirectory(), Path("sub"));
  EXPECT_EQ(Child<QLabel>(dialog, "lblPath")->text().toStdString(), Path("sub"));
  EXPECT_EQ(Files(dialog), std::vector<std::string>{"inner.usd"});
  EXPECT_EQ(Child<QLabel>(dialog, "lblFileSpec")->text(), "");
  EXPECT_FALSE(dialog.Closed()) << "Enter in the directory list presses no button";
}

TEST_F(FileDialogsTest, EnterAndEscInTheNameBoxMoveTheFocus) {
  WriteFile("abc.usd", OneFormula("entered"));
  for (int load = 0; load < 2; ++load) {
    std::unique_ptr<FileDialogBase> dialog;
    if (load) {
      dialog = std::make_unique<LoadDialog>(ctx, nullptr);
    } else {
      dialog = std::make_unique<SaveDialog>(ctx, nullptr);
    }
    dialog->show();
    auto* name = Child<QLineEdit>(*dialog, "txtFileName");
    // With the box empty, Return moves the focus to Cancel; Esc below does the same.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(FocusName(*dialog), "cmdCancel");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(FocusName(*dialog), "cmdCancel");
    name->setFocus();
    QTest::keyClicks(name, "abc");
    // With a name typed, the keypad Enter moves the focus to OK without pressing it.
    QTest::keyClick(name, Qt::Key_Enter);
    EXPECT_EQ(FocusName(*dialog), "cmdOK");
    EXPECT_EQ(name->text(), "abc");
    EXPECT_FALSE(dialog->Closed()) << "Enter in the name box presses nothing";
    if (load) {
      // OK is pressed only in the load dialog, which then loads abc.usd.
      QTest::keyClick(Child<QPushButton>(*dialog, "cmdOK"), Qt::Key_Return);
      EXPECT_TRUE(dialog->Closed()) << "Enter on the focused OK presses it";
      EXPECT_EQ(state.LoadResult, LoadEnd::Loaded);
    }
  }
}

TEST_F(FileDialogsTest, EnterAndEscInTheFileListMoveTheFocusOnlyInTheLoadDialog) {
  WriteFile("abc.usd", "");
  LoadDialog load(ctx, nullptr);
  load.show();
  auto* files = Child<QListWidget>(load, "File1");
  files->setFocus();
  // In the load dialog, the file list sends Return to OK and Esc to Cancel without pressing either
  // button.
  QTest::keyClick(files, Qt::Key_Return);
  EXPECT_EQ(FocusName(load), "cmdOK");
  files->setFocus();
  QTest::keyClick(files, Qt::Key_Escape);
  EXPECT_EQ(FocusName(load), "cmdCancel");
  EXPECT_FALSE(load.Closed());

  SaveDialog save(ctx, nullptr);
  save.show();
  auto* saveFiles = Child<QListWidget>(save, "File1");
  saveFiles->setFocus();
  // In the save dialog, neither key moves the focus out of the file list.
  QTest::keyClick(saveFiles, Qt::Key_Escape);
  QTest::keyClick(saveFiles, Qt::Key_Return);
  EXPECT_EQ(FocusName(save), "File1");
  EXPECT_FALSE(save.Closed());
}

TEST_F(FileDialogsTest, DriveChangeOpensTheDriveAndRemembersIt) {
  WriteFile("drive_d/on_d.usd", "");
  SaveDialog dialog(ctx, nullptr);
  TypeName(dialog, "typed");
  // SelectDrive enters d: through FakeDrives, whose d: directory is the fixture's drive_d folder.
  dialog.SelectDrive("d:");
  EXPECT_EQ(dialog.FileDirectory(), drives.directories["d:"]);
  EXPECT_EQ(Files(dialog), std::vector<std::string>{"on_d.usd"});
  EXPECT_EQ(memory.lastDriveSave, "d:");
  // Load and save keep separate remembered drives.
  EXPECT_EQ(memory.lastDriveLoad, "");
  EXPECT_EQ(NameBox(dialog), "") << "the save dialog empties the name";
  EXPECT_EQ(FocusName(dialog), "txtFileName");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileDialogsTest, DriveWithoutDiskRetriesOrRestores) {
  const ShownMessage noDisk{
      "ドライブにディスクが入っていないか\r\nまたはディスクのフォーマットが異常です。", 53, "確認"};
  struct Row {
    const char* why;
    std::string lastDrive;
    std::vector<int> errorsOfD;
    std::vector<int> answers;
    std::vector<std::string> entered;
    std::string shownDrive;
    std::string lastDriveAfter;
    size_t boxes;
  };
  // Error 68 on d: shows the no-disk box. Retry enters d: again. Cancel goes back to the last
  // remembered drive, or to the fallback a: when none was remembered.
  const Row rows[] = {
      {"retry succeeds", "", {68}, {msg::kRetry}, {"d:", "d:"}, "d:", "d:", 1},
      {"retry fails, cancel falls back to a:",
       "",
       {68, 68},
       {msg::kRetry, msg::kCancel},
       {"d:", "d:", "a:"},
       "a:",
       "a:",
       2},
      {"cancel restores the last drive", "c:", {68}, {msg::kCancel}, {"d:", "c:"}, "c:", "c:", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    memory.lastDriveLoad = row.lastDrive;
    // Each row replaces only d:'s plan; the other drives have no planned errors, so entering them
    // succeeds.
    drives.errors["d:"] = row.errorsOfD;
    drives.entered.clear();
    messages.shown.clear();
    for (int answer : row.answers) messages.PlanAnswers({answer});
    LoadDialog dialog(ctx, nullptr);
    dialog.SelectDrive("d:");
    EXPECT_EQ(drives.entered, row.entered);
    // Every box is the same no-disk box, one for each failed entry.
    EXPECT_EQ(messages.shown, std::vector<ShownMessage>(row.boxes, noDisk));
    EXPECT_EQ(Child<QComboBox>(dialog, "Drive1")->currentText().toStdString(), row.shownDrive);
    EXPECT_EQ(dialog.FileDirectory(), drives.directories[row.shownDrive]);
    EXPECT_EQ(memory.lastDriveLoad, row.lastDriveAfter);
  }
}

TEST_F(FileDialogsTest, OtherDriveErrorsReportAndRestore) {
  memory.lastDriveSave = "c:";
  // A code other than 68 gets the drive-read box with no retry, and the last drive is restored.
  drives.errors["d:"] = {71};
  SaveDialog dialog(ctx, nullptr);
  dialog.SelectDrive("d:");
  const Message unreadable = messages::DriveReadFailed("d:", 71);
  EXPECT_EQ(messages.shown,
            (std::vector<ShownMessage>{{unreadable.text, unreadable.style, unreadable.title}}));
  EXPECT_EQ(Child<QComboBox>(dialog, "Drive1")->currentText(), "c:");
  EXPECT_EQ(dialog.FileDirectory(), drives.directories["c:"]);
}

TEST_F(FileDialogsTest, AFallbackDriveThatFailsTooEndsTheRestore) {
  // Both d: and the fallback a: fail. After the second Cancel nothing more is tried, the box shows
  // a:, and no drive is remembered.
  drives.errors["d:"] = {68};
  drives.errors["a:"] = {68};
  messages.PlanAnswers({msg::kCancel, msg::kCancel});
  LoadDialog dialog(ctx, nullptr);
  dialog.SelectDrive("d:");
  EXPECT_EQ(drives.entered, (std::vector<std::string>{"d:", "a:"}));
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(Child<QComboBox>(dialog, "Drive1")->currentText(), "a:");
  EXPECT_EQ(memory.lastDriveLoad, "");
}

}  // namespace
}  // namespace kaznel

namespace kaznel {
namespace {

// Without drive letters the drives are the mounted file systems and "a:" becomes "/".
TEST(PlatformDrivesTest, MountedFileSystemsAreTheDrives) {
  // Uses the real drive system of the machine running the test.
  DriveSystem& drives = PlatformDrives();
  const std::vector<std::string> names = drives.DriveNames();
  EXPECT_EQ(drives.FallbackDrive(), "/");
  EXPECT_NE(std::find(names.begin(), names.end(), "/"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), drives.CurrentDrive()), names.end());
  EXPECT_EQ(drives.Enter("/").error, 0);
  EXPECT_EQ(drives.Enter("/").directory, "/");
  // A path that is not a mount, or an empty name, gives error 68, the code the load dialog answers
  // with the no-disk box.
  EXPECT_EQ(drives.Enter("/no/such/mount").error, 68);
  EXPECT_EQ(drives.Enter("").error, 68);
}

}  // namespace
}  // namespace kaznel
