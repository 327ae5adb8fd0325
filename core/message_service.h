#pragma once

#include <functional>
#include <string>

namespace kaznel {

// Styles: the sum of a button set and an icon.
namespace msg {
inline constexpr int kOkOnly = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kRetryCancel = 5;
inline constexpr int kIconStop = 16;
inline constexpr int kIconQuestion = 32;
inline constexpr int kIconExclamation = 48;

// Answers.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kRetry = 4;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
// A Yes/No box closed with Escape or its close box: neither answer was given.
inline constexpr int kClosed = 8;
}  // namespace msg

// The program title that a box given no title shows.
inline constexpr const char* kProgramTitle = "Kaznel";

// A message box. The window side shows real boxes; tests use a scripted fake that records
// every box and answers from a script.
//
// No command waits for an answer: a question hands over what is to happen next, and the box
// calls it with the answer once the user has closed it. A face whose boxes are modal calls it
// before ShowMessage returns; the page calls it later, from its own event. So a caller does
// nothing after asking that depends on the answer.
class MessageService {
 public:
  using Answered = std::function<void(int answer)>;

  virtual ~MessageService() = default;

  // Shows `text` with the button set and icon of `style`; an empty title means the program
  // title. `answered` (may be empty) receives the answer (msg::kOk, ...) exactly once.
  virtual void ShowMessage(const std::string& text, int style, const std::string& title,
                           Answered answered) = 0;

  // A notice: nothing waits for its answer.
  void ShowMessage(const std::string& text, int style, const std::string& title) {
    ShowMessage(text, style, title, nullptr);
  }
  // A box with the OK button alone, no icon, the program title.
  void ShowMessage(const std::string& text) { ShowMessage(text, msg::kOkOnly, {}, nullptr); }
};

}  // namespace kaznel
