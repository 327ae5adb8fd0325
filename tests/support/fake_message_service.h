#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/messages.h"
#include "core/message_service.h"

namespace kaznel::testing {

// One box as the program asked for it.
struct ShownMessage {
  std::string text;
  int style = 0;
  std::string title;

  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// Records every box and answers from a script; with the script used up it answers the first
// button of the box's set (OK, Yes or Retry). It answers at once, as a modal box does, unless
// `holdAnswers` is set: then each question waits, as on the page, until AnswerHeld.
class FakeMessageService final : public MessageService {
 public:
  using MessageService::ShowMessage;

  void ShowMessage(const std::string& text, int style, const std::string& title,
                   Answered answered) override;

  // Answers the oldest question still waiting (holdAnswers); false when none waits.
  bool AnswerHeld(int answer);
  int HeldCount() const { return static_cast<int>(held_.size()); }

  // Plans the answers of the next boxes, in order.
  void PlanAnswers(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }

  std::vector<ShownMessage> shown;
  bool holdAnswers = false;

 private:
  std::deque<int> answers_;
  std::deque<Answered> held_;
};

// The box that the program's message texts describe, as the fake records it.
inline ShownMessage Shown(const Message& m) { return {m.text, m.style, m.title}; }

// Prints a message as {"text", style, "title"} so that a failing comparison is readable.
void PrintTo(const ShownMessage& m, std::ostream* os);

}  // namespace kaznel::testing
