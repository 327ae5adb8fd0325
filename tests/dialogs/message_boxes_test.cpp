/*
 * Checks QtMessageService::Ask against real QMessageBox windows. Each case arms a zero-delay
 * callback, then calls Ask, which blocks while the box is open. The callback, running inside the
 * box's modal loop, records what the box shows into a Seen and answers it by button caption,
 * Escape or the close box. The value Ask returns is compared with a msg constant, and the recorded
 * title, buttons, focus and icon are compared with the table row.
 */
#include "dialogs/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace kaznel {
namespace {

// What a real box showed: its title, text, icon, the captions of the buttons one sees (in
// order), and the caption of the button that has the focus.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  // Taken from the box's default button, not from the widget that holds the keyboard focus.
  QString focused;
};

// How the test answers the box: a button by its caption, Escape, or the window's close box.
constexpr const char* kEscape = "<Escape>";
// Both markers are bracketed so that ShowAndAnswer can tell them from a button caption.
constexpr const char* kCloseBox = "<close>";

int ShowAndAnswer(const std::string& text, int style, const std::string& title,
                  const QString& answer, Seen& seen) {
  // Captures by reference: the callback runs while Ask below is still blocked, so answer and seen
  // are still alive.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no modal message box open, the callback does nothing and seen keeps its defaults.
    if (box == nullptr) return;
    seen = {box->windowTitle(), box->text(), box->icon(), {}, {}};
    for (QAbstractButton* button : box->buttons()) {
      // Buttons the box holds but hides are left out, so only captions a user can see are
      // compared, in the box's order.
      if (button->isVisibleTo(box)) seen.buttons << button->text();
    }
    if (box->defaultButton() != nullptr) seen.focused = box->defaultButton()->text();
    if (answer == kEscape) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (answer == kCloseBox) {
      // close() takes the path of the title bar's close box, not that of any button.
      box->close();
    } else {
      for (QAbstractButton* button : box->buttons()) {
        // Presses every button whose caption matches exactly, with mnemonics such as "(&Y)"
        // included.
        if (button->text() == answer) button->click();
      }
    }
  });
  // Built after the timer is armed, because Ask returns only once the box has been answered.
  QtMessageService service(nullptr);
  return service.Ask(text, style, title);
}

struct BoxRow {
  const char* name;
  int style;
  const char* answer;
  QStringList buttons;
  QMessageBox::Icon icon;
  int expected;
};

class QtMessageServiceTest : public ::testing::TestWithParam<BoxRow> {};

TEST_P(QtMessageServiceTest, TheBoxTableGivesButtonsIconAndAnswers) {
  const BoxRow& row = GetParam();
  Seen seen;
  EXPECT_EQ(ShowAndAnswer("text", row.style, "確認", QString::fromUtf8(row.answer), seen),
            row.expected);
  EXPECT_EQ(seen.buttons, row.buttons);
  // In every row the first caption is expected as the default button.
  EXPECT_EQ(seen.focused, row.buttons.front()) << "the first button has the focus";
  EXPECT_EQ(seen.icon, row.icon);
  EXPECT_EQ(seen.title, "確認");
}

using B = QMessageBox;
// The style numbers are passed to Ask as they stand. The Escape rows show Escape giving kOk for
// the lone OK box, kCancel where a cancel button exists, and kClosed for the yes/no box, the same
// as its close box.
INSTANTIATE_TEST_SUITE_P(
    Styles, QtMessageServiceTest,
    ::testing::Values(
        BoxRow{"Ok", 0, "OK", {"OK"}, B::NoIcon, msg::kOk},
        BoxRow{"OkEscape", 16, kEscape, {"OK"}, B::Critical, msg::kOk},
        BoxRow{"OkCancel", 49, "キャンセル", {"OK", "キャンセル"}, B::Warning, msg::kCancel},
        BoxRow{"YesNoCancelNo",
               3,
               "いいえ(&N)",
               {"はい(&Y)", "いいえ(&N)", "キャンセル"},
               B::NoIcon,
               msg::kNo},
        BoxRow{"YesNoCancelEscape",
               3,
               kEscape,
               {"はい(&Y)", "いいえ(&N)", "キャンセル"},
               B::NoIcon,
               msg::kCancel},
        BoxRow{"YesNoYes", 36, "はい(&Y)", {"はい(&Y)", "いいえ(&N)"}, B::Question, msg::kYes},
        // Neither Yes nor No: "delete everything?" keeps the list, "restore?" asks again.
        BoxRow{"YesNoEscape", 36, kEscape, {"はい(&Y)", "いいえ(&N)"}, B::Question, msg::kClosed},
        BoxRow{
            "YesNoCloseBox", 36, kCloseBox, {"はい(&Y)", "いいえ(&N)"}, B::Question, msg::kClosed},
        BoxRow{"RetryCancel",
               53,
               "再試行(&R)",
               {"再試行(&R)", "キャンセル"},
               B::Warning,
               msg::kRetry}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtMessageService, NoTitleShowsTheProgramTitleAndCrLfBreaksLines) {
  Seen seen;
  // An empty title and a CRLF in the text: the box shows the program's title, and one newline in
  // place of the CRLF.
  ShowAndAnswer("one\r\ntwo", 0, "", "OK", seen);
  EXPECT_EQ(seen.title, "Kaznel");
  EXPECT_EQ(seen.text, "one\ntwo");
}

}  // namespace
}  // namespace kaznel
