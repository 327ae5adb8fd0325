#include "dialogs/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

namespace kaznel {

namespace {

struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;
};

ButtonSet ButtonsOf(int style) {
  switch (style % 16) {
    case msg::kOkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case msg::kYesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case msg::kYesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case msg::kRetryCancel:
      return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    default:
      return {QMessageBox::Ok, QMessageBox::Ok};
  }
}

QMessageBox::Icon IconOf(int style) {
  switch (style / 16 * 16) {
    case msg::kIconStop:
      return QMessageBox::Critical;
    case msg::kIconQuestion:
      return QMessageBox::Question;
    case msg::kIconExclamation:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

int AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return msg::kCancel;
    case QMessageBox::Retry:
      return msg::kRetry;
    case QMessageBox::Yes:
      return msg::kYes;
    case QMessageBox::No:
      return msg::kNo;
    default:
      return msg::kOk;
  }
}

}  // namespace

QtMessageService::QtMessageService(QWidget* parent) : parent_(parent) {}

void QtMessageService::ShowMessage(const std::string& text, int style, const std::string& title,
                                   Answered answered) {
  const int answer = Ask(text, style, title);
  if (answered) answered(answer);
}

int QtMessageService::Ask(const std::string& text, int style, const std::string& title) {
  const ButtonSet set = ButtonsOf(style);
  // The texts break lines with CR LF; a box shows a lone LF as the line break.
  QMessageBox box(
      IconOf(style), QString::fromStdString(title.empty() ? std::string(kProgramTitle) : title),
      QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
      set.buttons, parent_);
  // The buttons speak Japanese like the rest of the program, whatever Qt's own language.
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Ok, "OK"},
      {QMessageBox::Cancel, "キャンセル"},
      {QMessageBox::Retry, "再試行(&R)"},
      {QMessageBox::Yes, "はい(&Y)"},
      {QMessageBox::No, "いいえ(&N)"}};
  for (const auto& [button, caption] : captions) {
    if (QAbstractButton* shown = box.button(button)) shown->setText(QString::fromUtf8(caption));
  }
  // A Yes/No box has no Cancel; Esc and the close box then answer No.
  box.setEscapeButton(set.escape);
  return AnswerOf(box.exec());
}

}  // namespace kaznel
