#pragma once

#include <string>

#include "core/shared_state.h"

namespace kaznel {

// What one press on the grid did, as the window sees it around HandleGridClick.
struct PressResult {
  // The text of the formula the press appended to lstShiki; empty when it appended none.
  std::string addedFormula;
  // The text of the message the press showed, for example "線が引けません"; empty when none.
  std::string message;
};

// What a screen reader hears after a key or a press on the grid, in three parts, each for
// reading aloud. A part that has nothing to say is empty.
struct Announcement {
  std::string point;   // the cursor's point: "(1, マイナス2)"
  std::string action;  // what the press did: "頂点 (1, マイナス2)"; empty after a cursor key
  std::string prompt;  // the prompt for the next press: "通過点を指定してください。"

  // The non-empty parts in the order above, joined by "、" (nothing after a "。"): the one
  // text of a live region.
  std::string Text() const;

  friend bool operator==(const Announcement&, const Announcement&) = default;
};

// The word of the prompt that the formula strip shows while an input in `mode` waits with
// `step` presses taken: "頂点", "通過点" or "変域". Step 0 gives PromptWordFor(mode). A step
// that the mode never reaches gives PromptWordFor(mode) too.
std::string NextPromptWord(Mode mode, int step);

// A prompt as the strip shows it: the word followed by "を指定してください。".
std::string PromptText(const std::string& word);

// After a cursor key: the cursor's grid point (x, y) and the prompt of the input as it
// stands (`mode`, `step`); no action.
Announcement AnnounceCursorMove(Mode mode, int step, float x, float y);

// After a press at grid point (x, y), the point that HandleGridClick used (CursorX, CursorY),
// with InputMode and InputStep as they were before and after it. The action names what the
// press set: "頂点 (x, y)", "通過点 (x, y)", or "変域の端 x イコール n" for a bound, whose y
// plays no part; a completed formula follows in its SpeakFormula reading. A press that showed
// a message has that message as its action. The prompt is the one for `stepAfter`.
Announcement AnnouncePress(Mode mode, int stepBefore, int stepAfter, float x, float y,
                           const PressResult& result);

}  // namespace kaznel
