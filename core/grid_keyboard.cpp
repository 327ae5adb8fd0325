#include "core/grid_keyboard.h"

namespace kaznel {

int MessageTap::ShowMessage(const std::string& text, int style, const std::string& title) {
  ++count_;
  lastText_ = text;
  return inner_.ShowMessage(text, style, title);
}

GridKeyboard::GridKeyboard(const SharedState& state, const ListBox& lstShiki,
                           ClickSequencer& sequencer, MessageTap& messages)
    : state_(state), lstShiki_(lstShiki), sequencer_(sequencer), messages_(messages) {}

Announcement GridKeyboard::Key(CursorKey key, bool fiveUnits) {
  cursor_.Press(key, fiveUnits);
  sequencer_.TrackCursor(cursor_.PixelX(), cursor_.PixelY());
  return AnnounceCursorMove(state_.InputMode, state_.InputStep, state_.CursorX, state_.CursorY);
}

Announcement GridKeyboard::PressAtCursor() {
  sequencer_.TrackCursor(cursor_.PixelX(), cursor_.PixelY());
  return Press();
}

Announcement GridKeyboard::Press() {
  const int stepBefore = state_.InputStep;
  const int countBefore = lstShiki_.Count();
  const int messagesBefore = messages_.Count();
  sequencer_.HandleGridClick();

  PressResult result;
  const int count = lstShiki_.Count();
  if (count > countBefore) result.addedFormula = lstShiki_.Text(count - 1);
  if (messages_.Count() > messagesBefore) result.message = messages_.LastText();
  cursor_.StartFrom(state_.CursorX, state_.CursorY);
  return AnnouncePress(state_.InputMode, stepBefore, state_.InputStep, state_.CursorX,
                       state_.CursorY, result);
}

}  // namespace kaznel
