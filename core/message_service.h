#pragma once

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
}  // namespace msg

// The program title that a box given no title shows.
inline constexpr const char* kProgramTitle = "Kaznel";

// A modal message box. The window side shows real boxes; tests use a scripted fake that
// records every box and returns planned answers.
class MessageService {
 public:
  virtual ~MessageService() = default;

  // Shows `text` with the button set and icon of `style`; an empty title means the program
  // title. Returns the answer (msg::kOk, ...). Called on the window thread; returns when the
  // user has closed the box.
  virtual int ShowMessage(const std::string& text, int style, const std::string& title) = 0;

  // A box with the OK button alone, no icon, the program title.
  int ShowMessage(const std::string& text) { return ShowMessage(text, msg::kOkOnly, {}); }
};

// Lets the window system handle the events waiting for it, from inside a running command.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace kaznel
