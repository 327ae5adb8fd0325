#pragma once

#include <span>

#include "core/message_service.h"

namespace kaznel {

// How every face shows a message box of a given style (core/message_service.h): its buttons
// in order with their captions, the button that has the focus, what Escape and the window's
// close box answer, and its icon. Both faces build their boxes from this table and nothing
// else, so a box reads and answers alike on the desktop and on the page.

// One button: its caption, with "&" before the letter that presses it ("はい(&Y)"; see
// app/captions.h), and the answer it gives.
struct BoxButton {
  const char* caption;
  int answer;
};

enum class BoxIcon { None, Stop, Question, Exclamation };

struct BoxRule {
  std::span<const BoxButton> buttons;
  // The answer of the button that has the focus when the box opens (Enter presses it).
  int defaultAnswer;
  // What Escape and the close box answer: Cancel where the box has it, OK for a notice, and
  // msg::kClosed for a Yes/No box, whose questions must not be answered by a key that only
  // means "not now".
  int closeAnswer;
  BoxIcon icon;
};

// The rule for `style` (a button set plus an icon). A style outside the table is a box with
// OK alone, as a box given no style is.
BoxRule BoxRuleFor(int style);

}  // namespace kaznel
