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

namespace kaznel {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  std::string Directory() const { return temp_.path(); }
  // Help files are Shift-JIS; these hold ASCII only, which reads the same.
  void WriteHelp(const std::string& name, const std::string& bytes) const {
    testing::WriteBytes(temp_.File(name), bytes);
  }
  static QString Text(QWidget& window) {
    return window.findChild<QPlainTextEdit*>("txtHelp")->toPlainText();
  }
  static void Click(QWidget& window, const char* button) {
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
  }

  testing::TempDir temp_;
};

TEST_F(HelpWindowTest, OpensWithUsageAtTheMainWindowsCorner) {
  WriteHelp("usage.txt", "line 1\r\nline 2\r\nline 3\r\n");
  QWidget main;
  main.move(120, 70);
  HelpWindow help(&main, Directory());
  EXPECT_EQ(help.objectName(), "frmHelp");
  EXPECT_EQ(help.windowTitle(), "使　い　方");
  EXPECT_EQ(help.pos(), main.pos());
  EXPECT_EQ(Text(help), "line 1\nline 2\nline 3\n");
  EXPECT_EQ(help.focusWidget()->objectName(), "cmdReturn");
  EXPECT_FALSE(help.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(help.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(help.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(HelpWindowTest, ButtonsSwitchTextsAndAMissingFileNamesItsPath) {
  WriteHelp("usage.txt", "usage\r\n");
  WriteHelp("edit.txt", "");
  HelpWindow help(nullptr, Directory());
  Click(help, "cmdLearn");
  EXPECT_EQ(Text(help).toStdString(), Directory() + "/learn.txtがありません。");
  Click(help, "cmdEditCW");
  EXPECT_EQ(Text(help), "") << "an empty file empties the text";
  Click(help, "cmdUsage");
  EXPECT_EQ(Text(help), "usage\n");
}

TEST_F(HelpWindowTest, AnOversizedFileIsNamedTooLargeNotMissing) {
  WriteHelp("usage.txt", "usage\r\n");
  testing::WriteLongLineFile(temp_.File("learn.txt"), "", 5u << 20);
  HelpWindow help(nullptr, Directory());
  Click(help, "cmdLearn");
  EXPECT_EQ(Text(help).toStdString(), Directory() + "/learn.txtは大きすぎて表示できません。");
}

// The window is opened modally with exec(), as the main window does; `whileOpen` runs inside.
void RunModal(QDialog& window, const std::function<void()>& whileOpen) {
  QTimer::singleShot(0, &window, whileOpen);
  window.exec();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HelpWindowTest, ReturnHidesAndTheNextOpeningShowsTheWindowAsLeft) {
  WriteHelp("usage.txt", "usage\r\n");
  WriteHelp("learn.txt", "learn\r\n");
  QPointer<HelpWindow> help = new HelpWindow(nullptr, Directory());
  RunModal(*help, [&] {
    Click(*help, "cmdLearn");
    help->move(33, 44);
    Click(*help, "cmdReturn");
  });
  ASSERT_FALSE(help.isNull()) << "hiding keeps the window";
  EXPECT_FALSE(help->isVisible());
  bool shownAsLeft = false;
  RunModal(*help, [&] {
    shownAsLeft = Text(*help) == "learn\n" && help->pos() == QPoint(33, 44);
    help->close();
  });
  EXPECT_TRUE(shownAsLeft) << "the second opening shows learn.txt where the window was left";
  EXPECT_TRUE(help.isNull()) << "the close box destroys the window";
}

TEST_F(HelpWindowTest, TypingChangesNothingAndEscFocusesReturn) {
  WriteHelp("usage.txt", "first\r\nsecond\r\nthird\r\n");
  HelpWindow help(nullptr, Directory());
  help.show();
  auto* text = help.findChild<QPlainTextEdit*>("txtHelp");
  text->setFocus();
  QTest::keyClicks(text, "abc");
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClick(text, Qt::Key_Backspace);
  QTest::keyClick(text, Qt::Key_Delete);
  EXPECT_EQ(text->toPlainText(), "first\nsecond\nthird\n");
  EXPECT_TRUE(help.isVisible()) << "Enter in the text hides nothing";

  QTest::keyClick(text, Qt::Key_Down);
  EXPECT_EQ(text->textCursor().blockNumber(), 1) << "arrow keys still move";

  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_EQ(help.focusWidget()->objectName(), "cmdReturn");
  EXPECT_TRUE(help.isVisible());
  QTest::keyClick(help.focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(help.isVisible()) << "space on the focused 戻る hides the window";
}

TEST_F(HelpWindowTest, EnterPressesTheFocusedButton) {
  WriteHelp("usage.txt", "first\r\n");
  HelpWindow help(nullptr, Directory());
  help.show();
  auto* back = help.findChild<QPushButton*>("cmdReturn");
  ASSERT_NE(back, nullptr);
  back->setFocus();
  QTest::keyClick(back, Qt::Key_Return);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindowTest, TabOrderFollowsTheDesign) {
  HelpWindow help(nullptr, Directory());
  std::vector<std::string> names;
  QWidget* first = help.findChild<QWidget*>("cmdReturn");
  QWidget* w = first;
  do {
    if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != first);
  EXPECT_EQ(names, (std::vector<std::string>{"cmdReturn", "txtHelp", "cmdUsage", "cmdLearn",
                                             "cmdEditCW"}));
}

}  // namespace
}  // namespace kaznel
