#include "dialogs/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace kaznel {
namespace {

// What a real box showed, and which button the test then pressed.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

int ShowAndPress(const std::string& text, int style, const std::string& title,
                 QMessageBox::StandardButton press, Seen& seen) {
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    box->button(press)->click();
  });
  QtMessageService service(nullptr);
  return service.Ask(text, style, title);
}

TEST(QtMessageServiceTest, StylesGiveButtonsAndIconsAndButtonsGiveAnswers) {
  using B = QMessageBox;
  struct Row {
    int style;
    B::StandardButtons buttons;
    B::Icon icon;
    B::StandardButton press;
    int answer;
  };
  const Row rows[] = {
      {0, B::Ok, B::NoIcon, B::Ok, msg::kOk},
      {16, B::Ok, B::Critical, B::Ok, msg::kOk},
      {49, B::Ok | B::Cancel, B::Warning, B::Cancel, msg::kCancel},
      {3, B::Yes | B::No | B::Cancel, B::NoIcon, B::No, msg::kNo},
      {36, B::Yes | B::No, B::Question, B::Yes, msg::kYes},
      {53, B::Retry | B::Cancel, B::Warning, B::Retry, msg::kRetry},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.style);
    Seen seen;
    EXPECT_EQ(ShowAndPress("text", row.style, "確認", row.press, seen), row.answer);
    EXPECT_EQ(seen.buttons, row.buttons);
    EXPECT_EQ(seen.icon, row.icon);
    EXPECT_EQ(seen.title, "確認");
  }
}

TEST(QtMessageServiceTest, NoTitleShowsTheProgramTitleAndCrLfBreaksLines) {
  Seen seen;
  ShowAndPress("one\r\ntwo", 0, "", QMessageBox::Ok, seen);
  EXPECT_EQ(seen.title, "Kaznel");
  EXPECT_EQ(seen.text, "one\ntwo");
}

}  // namespace
}  // namespace kaznel
