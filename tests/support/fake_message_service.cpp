#include "support/fake_message_service.h"

#include <ostream>

namespace kaznel::testing {

int FakeMessageService::ShowMessage(const std::string& text, int style,
                                    const std::string& title) {
  shown.push_back({text, style, title});
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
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

void PrintTo(const ShownMessage& m, std::ostream* os) {
  *os << "{\"" << m.text << "\", " << m.style << ", \"" << m.title << "\"}";
}

}  // namespace kaznel::testing
