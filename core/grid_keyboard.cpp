/*
 * Moves the grid's keyboard cursor and runs presses through the click sequencer, then builds
 * announcements from the shared state that results. MessageTap counts each box and keeps its text
 * before passing it on. That lets Press compare counts taken before and after HandleGridClick to
 * learn whether the press appended a formula or showed a message.
 */
#include "core/grid_keyboard.h"

namespace kaznel {

void MessageTap::ShowMessage(const std::string& text, int style, const std::string& title,
                             Answered answered) {
  // Recorded before forwarding, so the count and text are already in place when a modal inner box
  // calls `answered` before it returns.
  ++count_;
  lastText_ = text;
  inner_.ShowMessage(text, style, title, std::move(answered));
}

GridKeyboard::GridKeyboard(const SharedState& state, const FormulaList& formulas,
                           ClickSequencer& sequencer, MessageTap& messages)
    : state_(state), formulas_(formulas), sequencer_(sequencer), messages_(messages) {}

Announcement GridKeyboard::Key(CursorKey key, bool fiveUnits) {
  cursor_.Press(key, fiveUnits);
  sequencer_.TrackCursor(cursor_.PixelX(), cursor_.PixelY());
  // Announces CursorX/CursorY as TrackCursor snapped them, not the cursor's own X/Y.
  return AnnounceCursorMove(state_.InputMode, state_.InputStep, state_.CursorX, state_.CursorY);
}

Announcement GridKeyboard::PressAtCursor() {
  sequencer_.TrackCursor(cursor_.PixelX(), cursor_.PixelY());
  return Press();
}

Announcement GridKeyboard::Press() {
  // Snapshots taken before the click; changes after it tell what this press did.
  const int stepBefore = state_.InputStep;
  const int countBefore = formulas_.Count();
  const int messagesBefore = messages_.Count();
  sequencer_.HandleGridClick();

  PressResult result;
  const int count = formulas_.Count();
  // A formula appended by the press is the last entry.
  if (count > countBefore) result.addedFormula = formulas_.Text(count - 1);
  if (messages_.Count() > messagesBefore) result.message = messages_.LastText();
  // A pointer press also moves the keyboard cursor, so the next arrow key starts at the pressed
  // point.
  cursor_.StartFrom(state_.CursorX, state_.CursorY);
  return AnnouncePress(state_.InputMode, stepBefore, state_.InputStep, state_.CursorX,
                       state_.CursorY, result);
}

}  // namespace kaznel
