/*
 * Drives the help window through its real widgets, found by object name. Each test writes help
 * files into a temporary directory, builds the window over it, then clicks, types and checks the
 * text shown, visibility, focus and window flags. RunModal opens the window with exec() and runs
 * the checks from a zero-delay timer inside that modal loop. A parameterised suite checks
 * PlaceBeside, which picks where the help goes beside its owner, against fixed screen geometry.
 */
#include "dialogs/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/temp_dir.h"
#include "widgets/window_placement.h"

namespace kaznel {
namespace {

// Each test gets its own TempDir, so the window's directory holds only what that test wrote, and
// the files go when the fixture does.
class HelpWindowTest : public ::testing::Test {
 protected:
  std::string Directory() const { return temp_.path(); }
  // Help files are Shift-JIS; these hold ASCII only, which reads the same.
  void WriteHelp(const std::string& name, const std::string& bytes) const {
    // Raw bytes are written, so the CRLF endings used below reach the window as in a real help
    // file; the expectations show each CRLF read back as a single newline.
    testing::WriteBytes(temp_.File(name), bytes);
  }
  // Reads the text straight from the widget named txtHelp, the name the window's text box must
  // keep for every test here to find it.
  static QString Text(QWidget& window) {
    return window.findChild<QPlainTextEdit*>("txtHelp")->toPlainText();
  }
  // QTest::mouseClick sends a press and release to the button's centre, so the click takes the
  // same path as a user's, connected slots included.
  static void Click(QWidget& window, const char* button) {
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
  }

  testing::TempDir temp_;
};

TEST_F(HelpWindowTest, OpensWithUsageAndIsNotModal) {
  WriteHelp("usage.txt", "line 1\r\nline 2\r\nline 3\r\n");
  QWidget main;
  HelpWindow help(&main, Directory());
  EXPECT_EQ(help.objectName(), "frmHelp");
  EXPECT_EQ(help.windowTitle(), "使　い　方");
  EXPECT_FALSE(help.isModal());
  EXPECT_EQ(Text(help), "line 1\nline 2\nline 3\n");
  // The return button has the focus on opening, so an immediate Space or Enter hides the window
  // (see the key tests below).
  EXPECT_EQ(help.focusWidget()->objectName(), "cmdReturn");
  // Only the close box is offered on the title bar: no minimise or maximise hint.
  EXPECT_FALSE(help.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(help.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(help.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(HelpWindowTest, ButtonsSwitchTextsAndAMissingFileNamesItsPath) {
  WriteHelp("usage.txt", "usage\r\n");
  // edit.txt exists but is empty while learn.txt does not exist at all, so the next two clicks
  // tell a missing file from an empty one.
  WriteHelp("edit.txt", "");
  HelpWindow help(nullptr, Directory());
  Click(help, "cmdLearn");
  // The message is the directory, a '/', the file name and fixed text, shown in place of the
  // file's contents.
  EXPECT_EQ(Text(help).toStdString(), Directory() + "/learn.txtがありません。");
  Click(help, "cmdEditCW");
  EXPECT_EQ(Text(help), "") << "an empty file empties the text";
  // Going back to usage.txt after a failed load shows the text again, so a failure leaves nothing
  // behind.
  Click(help, "cmdUsage");
  EXPECT_EQ(Text(help), "usage\n");
}

TEST_F(HelpWindowTest, AnOversizedFileIsNamedTooLargeNotMissing) {
  WriteHelp("usage.txt", "usage\r\n");
  // 5u << 20 is 5,242,880 bytes on one line; the window gets its own too-large message for it, not
  // the missing-file one.
  testing::WriteLongLineFile(temp_.File("learn.txt"), "", 5u << 20);
  HelpWindow help(nullptr, Directory());
  Click(help, "cmdLearn");
  EXPECT_EQ(Text(help).toStdString(), Directory() + "/learn.txtは大きすぎて表示できません。");
}

// The window is opened modally with exec(), as the main window does; `whileOpen` runs inside.
void RunModal(QDialog& window, const std::function<void()>& whileOpen) {
  // The zero-delay timer fires only once exec() runs its event loop, so whileOpen sees the window
  // shown and modal; with the window as context, the call is dropped if the window is gone first.
  QTimer::singleShot(0, &window, whileOpen);
  window.exec();
  // Handles pending deleteLater requests at once, so a window that schedules its own deletion on
  // close is gone before the caller looks at its QPointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HelpWindowTest, ReturnHidesAndTheNextOpeningShowsTheWindowAsLeft) {
  WriteHelp("usage.txt", "usage\r\n");
  WriteHelp("learn.txt", "learn\r\n");
  // On the heap and watched by a QPointer because the close box is expected to destroy the window;
  // the QPointer then reads null instead of dangling.
  QPointer<HelpWindow> help = new HelpWindow(nullptr, Directory());
  RunModal(*help, [&] {
    Click(*help, "cmdLearn");
    // Moving while open gives the second opening a position to keep: (33, 44).
    help->move(33, 44);
    Click(*help, "cmdReturn");
  });
  // Return only hides, so the same object serves the second exec() below.
  ASSERT_FALSE(help.isNull()) << "hiding keeps the window";
  EXPECT_FALSE(help->isVisible());
  bool shownAsLeft = false;
  RunModal(*help, [&] {
    // Read while still open, because after close() the window no longer exists.
    shownAsLeft = Text(*help) == "learn\n" && help->pos() == QPoint(33, 44);
    help->close();
  });
  EXPECT_TRUE(shownAsLeft) << "the second opening shows learn.txt where the window was left";
  EXPECT_TRUE(help.isNull()) << "the close box destroys the window";
}

TEST_F(HelpWindowTest, TypingChangesNothingAndEscHidesTheWindow) {
  WriteHelp("usage.txt", "first\r\nsecond\r\nthird\r\n");
  HelpWindow help(nullptr, Directory());
  help.show();
  auto* text = help.findChild<QPlainTextEdit*>("txtHelp");
  text->setFocus();
  // Letters, Return, Backspace and Delete all reach the text box; the text staying as it was shows
  // the box cannot be edited.
  QTest::keyClicks(text, "abc");
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClick(text, Qt::Key_Backspace);
  QTest::keyClick(text, Qt::Key_Delete);
  EXPECT_EQ(text->toPlainText(), "first\nsecond\nthird\n");
  EXPECT_TRUE(help.isVisible()) << "Enter in the text hides nothing";

  // Down from the first line moves the cursor to block 1, so the box still takes navigation keys.
  QTest::keyClick(text, Qt::Key_Down);
  EXPECT_EQ(text->textCursor().blockNumber(), 1) << "arrow keys still move";

  // Escape is tried on the text box and on a button, since either widget could take the key before
  // the window does.
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible()) << "Esc in the text";
  help.show();
  QWidget* back = help.findChild<QWidget*>("cmdLearn");
  back->setFocus();
  QTest::keyClick(back, Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible()) << "Esc on a button";
  help.show();
  // Space on the focused return button presses it, which hides the window just as the mouse click
  // does.
  QTest::keyClick(help.findChild<QWidget*>("cmdReturn"), Qt::Key_Space);
  EXPECT_FALSE(help.isVisible()) << "space on the focused 戻る hides the window";
}

// Where the help (640 x 440) goes beside a main window with the grid in its right half, on a
// screen of 1920 x 1080.
struct PlaceRow {
  const char* name;
  // The main window's frame; the test derives the grid from it.
  QRect owner;
  // The top-left corner PlaceBeside must return for this row.
  QPoint expected;
};

class PlaceBesideTest : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(PlaceBesideTest, BesideWhereThereIsRoomElseOffTheGrid) {
  const PlaceRow& row = GetParam();
  const QRect screen(0, 0, 1920, 1080);
  const QRect& owner = row.owner;
  // The grid is the owner's right half from 60 px below its top, 10 px narrower than that half and
  // 330 px high; for owner (100, 50, 640, 480) it is (420, 110, 310, 330).
  const QRect grid(owner.left() + owner.width() / 2, owner.top() + 60, owner.width() / 2 - 10, 330);
  const QSize size(640, 440);
  const QPoint at = PlaceBeside(owner, grid, size, screen);
  EXPECT_EQ(at, row.expected);
  const QRect help(at, size);
  // Besides the exact point, every row must leave the help wholly on the screen and clear of the
  // grid.
  EXPECT_TRUE(screen.contains(help));
  EXPECT_FALSE(help.intersects(grid));
}

// RoomOnTheRight: the owner ends at 740 and 740 + 640 fits in 1920. RoomOnTheLeftOnly: the owner
// ends at 1920, so the help goes left at 1280 - 640 = 640. LowWindowMovesUp: 900 + 440 passes
// 1080, so y becomes 1080 - 440 = 640. NoRoomBeside: 500 px on the left and 420 px on the right
// are both under 640, so the help ends where the grid starts, at 1000 - 640 = 360.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    ::testing::Values(PlaceRow{"RoomOnTheRight", {100, 50, 640, 480}, {740, 50}},
                      PlaceRow{"RoomOnTheLeftOnly", {1280, 50, 640, 480}, {640, 50}},
                      PlaceRow{"LowWindowMovesUp", {100, 900, 640, 480}, {740, 640}},
                      // Too wide for the help beside it: over its list side.
                      PlaceRow{"NoRoomBeside", {500, 50, 1000, 480}, {360, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceBesideMaximisedTest, AMaximisedWindowKeepsItsGridClear) {
  const QRect screen(0, 0, 1920, 1080);
  const QRect grid(900, 150, 900, 900);
  const QPoint at = PlaceBeside(screen, grid, QSize(640, 440), screen);
  // The owner fills the screen, so there is no room beside it; x 260 puts the help's right edge at
  // 900, where the grid begins, and y stays at the screen's top.
  EXPECT_EQ(at, QPoint(260, 0));
  EXPECT_FALSE(QRect(at, QSize(640, 440)).intersects(grid));
}

TEST_F(HelpWindowTest, EnterPressesTheFocusedButton) {
  WriteHelp("usage.txt", "first\r\n");
  HelpWindow help(nullptr, Directory());
  help.show();
  auto* back = help.findChild<QPushButton*>("cmdReturn");
  ASSERT_NE(back, nullptr);
  back->setFocus();
  // Return goes to the focused return button itself; the window hiding shows the key pressed that
  // button.
  QTest::keyClick(back, Qt::Key_Return);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindowTest, TabOrderFollowsTheDesign) {
  HelpWindow help(nullptr, Directory());
  std::vector<std::string> names;
  QWidget* first = help.findChild<QWidget*>("cmdReturn");
  QWidget* w = first;
  do {
    // Walks the whole focus chain from cmdReturn until it comes round again, keeping only widgets
    // that take Tab focus, so labels and other widgets in the chain are skipped.
    if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != first);
  EXPECT_EQ(names, (std::vector<std::string>{"cmdReturn", "txtHelp", "cmdUsage", "cmdLearn",
                                             "cmdEditCW"}));
}

}  // namespace
}  // namespace kaznel
