#pragma once

#include <string>

#include "core/message_service.h"

class QWidget;

namespace kaznel {

// The program's message boxes as real modal QMessageBoxes. Button sets: 0 OK, 1 OK+Cancel,
// 3 Yes+No+Cancel, 4 Yes+No, 5 Retry+Cancel; icons: 16 stop, 32 question, 48 exclamation,
// none otherwise. Answers: OK 1, Cancel 2, Retry 4, Yes 6, No 7. Closing a box with its
// close box or Esc answers Cancel where the box has one and the first button otherwise.
class QtMessageService final : public MessageService {
 public:
  // `parent` is the window the boxes are modal to; it may be null.
  explicit QtMessageService(QWidget* parent);

  // Blocks in the box's own event loop until the user answers, then hands the answer on; an
  // empty title shows "Kaznel".
  void ShowMessage(const std::string& text, int style, const std::string& title,
                   Answered answered) override;
  using MessageService::ShowMessage;
  // The box, returning its answer.
  int Ask(const std::string& text, int style, const std::string& title);

 private:
  QWidget* parent_;
};

}  // namespace kaznel
