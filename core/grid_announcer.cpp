#include "core/grid_announcer.h"

#include <utility>

#include "core/click_sequencer.h"
#include "core/formula_speech.h"

namespace kaznel {

namespace {

constexpr const char* kPromptTail = "を指定してください。";
constexpr const char* kPartJoint = "、";
constexpr const char* kSentenceEnd = "。";

constexpr const char* kWordPoint = "通過点";

// What the press at step `stepBefore` of `mode` set, before any formula it completed.
std::string PressedRole(Mode mode, int stepBefore, float x, float y) {
  const std::string point = SpeakPoint(x, y);
  const std::string passingPoint = std::string(kWordPoint) + " " + point;
  const std::string bound = "変域の端 x イコール " + SpeakNumber(x);
  switch (mode) {
    case Mode::ModeZeniki:
      return passingPoint;
    case Mode::ModeChouten:
      return stepBefore == 0 ? "頂点 " + point : passingPoint;
    case Mode::ModeChuou:
      return stepBefore == 0 ? passingPoint : bound;
    case Mode::ModeHanbun:
      // The last press only chooses the side of the bound; the formula's domain says which.
      if (stepBefore == 2) return {};
      return stepBefore == 0 ? passingPoint : bound;
  }
  return {};
}

// Appends a part after "、", or directly after a part that ends its sentence with "。".
void AppendPart(std::string& text, const std::string& part) {
  if (part.empty()) return;
  if (!text.empty() && !text.ends_with(kSentenceEnd)) text += kPartJoint;
  text += part;
}

}  // namespace

std::string Announcement::Text() const {
  std::string text;
  AppendPart(text, point);
  AppendPart(text, action);
  AppendPart(text, prompt);
  return text;
}

std::string NextPromptWord(Mode mode, int step) { return PromptWordFor(mode, step); }

std::string PromptText(const std::string& word) { return word + kPromptTail; }

Announcement AnnounceCursorMove(Mode mode, int step, float x, float y) {
  return {SpeakPoint(x, y), {}, PromptText(NextPromptWord(mode, step))};
}

Announcement AnnouncePress(Mode mode, int stepBefore, int stepAfter, float x, float y,
                           const PressResult& result) {
  // A refused press set nothing, so its message stands in place of what it set.
  std::string action =
      result.message.empty() ? PressedRole(mode, stepBefore, x, y) : result.message;
  if (!result.addedFormula.empty()) AppendPart(action, SpeakFormula(result.addedFormula));
  return {SpeakPoint(x, y), std::move(action), PromptText(NextPromptWord(mode, stepAfter))};
}

}  // namespace kaznel
