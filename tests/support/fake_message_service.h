#pragma once

#include <deque>
#include <string>
#include <vector>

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
// button of the box's set (OK, Yes or Retry).
class FakeMessageService final : public MessageService {
 public:
  using MessageService::ShowMessage;

  int ShowMessage(const std::string& text, int style, const std::string& title) override;

  // Plans the answers of the next boxes, in order.
  void PlanAnswers(std::initializer_list<int> answers) {
    answers_.insert(answers_.end(), answers);
  }

  std::vector<ShownMessage> shown;

 private:
  std::deque<int> answers_;
};

// Prints a message as {"text", style, "title"} so that a failing comparison is readable.
void PrintTo(const ShownMessage& m, std::ostream* os);

}  // namespace kaznel::testing
