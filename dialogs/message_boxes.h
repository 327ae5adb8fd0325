#pragma once

#include <string>

#include "core/message_service.h"

class QWidget;

namespace kaznel {

// The program's message boxes as real modal QMessageBoxes, built from the box table
// (app/box_rules.h): its buttons, focus, icon, and the answer of Esc and the close box.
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
