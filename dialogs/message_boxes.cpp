#include "dialogs/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <utility>
#include <vector>

#include "app/box_rules.h"

namespace kaznel {

namespace {

QMessageBox::Icon IconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop:
      return QMessageBox::Critical;
    case BoxIcon::Question:
      return QMessageBox::Question;
    case BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case BoxIcon::None:
      return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QtMessageService::QtMessageService(QWidget* parent) : parent_(parent) {}

void QtMessageService::ShowMessage(const std::string& text, int style, const std::string& title,
                                   Answered answered) {
  const int answer = Ask(text, style, title);
  if (answered) answered(answer);
}

int QtMessageService::Ask(const std::string& text, int style, const std::string& title) {
  const BoxRule rule = BoxRuleFor(style);
  // The texts break lines with CR LF; a box shows a lone LF as the line break.
  QMessageBox box(
      IconOf(rule.icon), QString::fromStdString(title.empty() ? std::string(kProgramTitle) : title),
      QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
      QMessageBox::NoButton, parent_);
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const BoxButton& button : rule.buttons) {
    // Every button in the accept role keeps the table's order on every platform style.
    QPushButton* shown = box.addButton(QString::fromUtf8(button.caption), QMessageBox::AcceptRole);
    answers.emplace_back(shown, button.answer);
    if (button.answer == rule.defaultAnswer) box.setDefaultButton(shown);
    if (button.answer == rule.closeAnswer) box.setEscapeButton(shown);
  }
  if (box.escapeButton() == nullptr) {
    // Escape and the close box answer none of the buttons: a button nobody sees takes them.
    QPushButton* closer = box.addButton(QMessageBox::Close);
    closer->hide();
    answers.emplace_back(closer, rule.closeAnswer);
    box.setEscapeButton(closer);
  }
  box.exec();
  for (const auto& [button, answer] : answers) {
    if (box.clickedButton() == button) return answer;
  }
  return rule.closeAnswer;
}

}  // namespace kaznel
