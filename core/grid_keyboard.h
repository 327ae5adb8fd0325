#pragma once

#include <string>

#include "core/click_sequencer.h"
#include "core/grid_announcer.h"
#include "core/grid_cursor.h"
#include "core/formula_list.h"
#include "core/message_service.h"
#include "core/shared_state.h"

namespace kaznel {

// Passes every box on to another message service and remembers the text of the last one, so
// that the grid can tell a screen reader why a press was refused. The window gives this tap,
// not its own service, to the click sequencer and to the plotter.
class MessageTap final : public MessageService {
 public:
  using MessageService::ShowMessage;
  explicit MessageTap(MessageService& inner) : inner_(inner) {}

  void ShowMessage(const std::string& text, int style, const std::string& title,
                   Answered answered) override;

  // How many boxes went through so far, and the text of the last one ("" before the first).
  int Count() const { return count_; }
  const std::string& LastText() const { return lastText_; }

 private:
  MessageService& inner_;
  int count_ = 0;
  std::string lastText_;
};

// The grid as keys and a screen reader use it, the same for the desktop window and the page:
// cursor keys move the keyboard cursor and the coordinate label with it, a press goes through
// the click sequencer exactly as a click, and each returns what is to be announced. Works on
// the objects the window owns; keeps no copy of the shared state.
class GridKeyboard {
 public:
  GridKeyboard(const SharedState& state, const FormulaList& formulas, ClickSequencer& sequencer,
               MessageTap& messages);

  // An arrow key or Home: moves the cursor, snaps CursorX/CursorY and lblCood to it through
  // TrackCursor, and announces the new point with the prompt as it stands.
  Announcement Key(CursorKey key, bool fiveUnits);

  // Enter or Space: TrackCursor at the cursor's pixel, then Press().
  Announcement PressAtCursor();

  // A press on the grid at the last snapped point, by key or by pointer (the window calls
  // this in place of HandleGridClick): HandleGridClick, the cursor moved to the pressed point,
  // and the announcement of what the press did. Returns after any message box was closed.
  Announcement Press();

  const GridCursor& Cursor() const { return cursor_; }
  // Hides the keyboard cursor, for example when the pointer moves over the grid.
  void HideCursor() { cursor_.Hide(); }

 private:
  const SharedState& state_;
  const FormulaList& formulas_;
  ClickSequencer& sequencer_;
  MessageTap& messages_;
  GridCursor cursor_;
};

}  // namespace kaznel
