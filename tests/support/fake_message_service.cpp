/*
 * Records each box asked for, then answers it at once from the planned answers, or with its
 * style's first button when none are planned; with holdAnswers set it queues the callback instead,
 * until AnswerHeld answers the oldest one.
 */
#include "support/fake_message_service.h"

#include <ostream>

namespace kaznel::testing {

namespace {

int FirstButton(int style) {
  // Only the remainder of style by 16 picks the button set, so styles with equal remainders get
  // the same default.
  switch (style % 16) {
    case msg::kYesNoCancel:
    case msg::kYesNo:
      return msg::kYes;
    case msg::kRetryCancel:
      return msg::kRetry;
    default:
      return msg::kOk;
  }
}

}  // namespace

void FakeMessageService::ShowMessage(const std::string& text, int style,
                                     const std::string& title, Answered answered) {
  shown.push_back({text, style, title});
  if (holdAnswers) {
    held_.push_back(std::move(answered));
    return;
  }
  int answer = FirstButton(style);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  if (answered) answered(answer);
}

bool FakeMessageService::AnswerHeld(int answer) {
  if (held_.empty()) return false;
  // The callback is taken off the queue before it runs, so a callback that shows another held box
  // queues it behind the rest.
  Answered answered = std::move(held_.front());
  held_.pop_front();
  if (answered) answered(answer);
  return true;
}

void PrintTo(const ShownMessage& m, std::ostream* os) {
  *os << "{\"" << m.text << "\", " << m.style << ", \"" << m.title << "\"}";
}

}  // namespace kaznel::testing
