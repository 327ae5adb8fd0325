#include "core/click_sequencer.h"

#include <array>
#include <cmath>

#include "core/formula_list.h"
#include "core/formula_text.h"
#include "core/number_format.h"

namespace kaznel {

namespace {

constexpr const char* kListFull = "いっぱいです。クリアしてください";
// The vertex of these inputs is the origin: a point on an axis shares its row or column, so
// no parabola passes through it. The box says so, not only that it failed.
constexpr const char* kNoLine =
    "線が引けません。x 軸や y 軸の上の点は、通過点にできません。軸の上にない点を指定してください。";
constexpr const char* kNoDomain = "変域が設定できません";

constexpr const char* kWordPoint = "通過点";
constexpr const char* kWordDomain = "変域";
constexpr const char* kWordVertex = "頂点";
// The last press of a half-line: in the help's words, the point on the side where the graph goes
// on.
constexpr const char* kWordSide = "グラフをのばす側の点";

// Pixel to grid point: R(p + 8) div 16, R rounding ties to even and div truncating toward
// zero. Kept in floating point so that no pointer position, however far off the grid, can
// overflow an integer conversion.
float SnapToCell(float pixel) {
  const float rounded = std::nearbyint(pixel + 8.0f);
  return std::trunc(rounded / 16.0f);
}

}  // namespace

// The presses of each mode, in order: what each does with the grid point under the cursor,
// and the word of the strip's prompt while the input waits for it. A new mode is one more row.
struct ClickSequencer::ModeSteps {
  std::array<ClickSequencer::Step, 3> presses;  // empty after the mode's last press
  std::array<const char*, 3> promptWords;
};

const ClickSequencer::ModeSteps& ClickSequencer::StepsOf(Mode mode) {
  static constexpr ModeSteps kZeniki{{&ClickSequencer::WholeCurveThroughPoint}, {kWordPoint}};
  static constexpr ModeSteps kChuou{{&ClickSequencer::DottedCurveThroughPoint,
                                     &ClickSequencer::FirstBound, &ClickSequencer::SecondBound},
                                    {kWordPoint, kWordDomain, kWordDomain}};
  // The last press of a half-line chooses the side: any point there.
  static constexpr ModeSteps kHanbun{{&ClickSequencer::DottedCurveThroughPoint,
                                      &ClickSequencer::FirstBound, &ClickSequencer::OpenSide},
                                     {kWordPoint, kWordDomain, kWordSide}};
  static constexpr ModeSteps kChouten{
      {&ClickSequencer::Vertex, &ClickSequencer::CurveFromVertexThroughPoint},
      {kWordVertex, kWordPoint}};
  switch (mode) {
    case Mode::ModeZeniki:
      return kZeniki;
    case Mode::ModeChuou:
      return kChuou;
    case Mode::ModeHanbun:
      return kHanbun;
    case Mode::ModeChouten:
      return kChouten;
  }
  return kZeniki;
}

std::string PromptWordFor(Mode mode, int step) {
  const auto& words = ClickSequencer::StepsOf(mode).promptWords;
  const bool known = step >= 0 && step < static_cast<int>(words.size()) &&
                     words[static_cast<std::size_t>(step)] != nullptr;
  return known ? words[static_cast<std::size_t>(step)] : words[0];
}

std::string PromptWordFor(Mode mode) { return PromptWordFor(mode, 0); }

ClickSequencer::ClickSequencer(SharedState& state, FormulaList& formulas, TextLabel& lblNline,
                               TextLabel& lblCood, InputHost& host, MessageService& messages)
    : state_(state),
      formulas_(formulas),
      lblNline_(lblNline),
      lblCood_(lblCood),
      host_(host),
      messages_(messages) {}

void ClickSequencer::TrackCursor(float x, float y) {
  state_.CursorX = SnapToCell(x) - 10.0f;
  state_.CursorY = 10.0f - SnapToCell(y);
  std::string text = "(";
  text += FormatNumber(state_.CursorX);
  text += ',';
  text += FormatNumber(state_.CursorY);
  text += ')';
  lblCood_.SetText(text);
}

void ClickSequencer::HandleGridClick() {
  const int n = formulas_.Count();
  if (n > kFormulaCapacity - 1) {
    messages_.ShowMessage(kListFull);
    if (state_.InputStep != 0) {
      // The input can never complete now; waiting for it would keep the controls disabled.
      AbandonInput();
      return;
    }
  } else {
    if (state_.InputStep == 0) host_.DisableControls();
    if (!AdvanceInput(n)) {
      host_.EnableControls();
      return;
    }
  }
  if (state_.InputStep == 0) host_.EnableControls();
}

bool ClickSequencer::AdvanceInput(int n) {
  const auto& presses = StepsOf(state_.InputMode).presses;
  if (state_.InputStep < 0 || state_.InputStep >= static_cast<int>(presses.size())) return true;
  const Step step = presses[static_cast<std::size_t>(state_.InputStep)];
  return step == nullptr || (this->*step)(n);
}

bool ClickSequencer::WholeCurveThroughPoint(int n) {
  SharedState& s = state_;
  FormulaRecord& p = s.Pending;
  if (s.CursorX == 0.0f || s.CursorY == 0.0f) return Reject(kNoLine);
  p = FormulaRecord{0.0f, 0.0f, s.CursorX, s.CursorY, kNoLowerBound, kNoUpperBound};
  const std::string text = BuildFormulaText(p);
  AddFormula(s, formulas_, lblNline_, text, p);
  if (host_.DrawParabola(p, n) != 0.0f) {
    host_.ScrollListToEnd();
    host_.TypesetFormula(text);
    s.InputStep = 0;
  }
  return true;
}

bool ClickSequencer::DottedCurveThroughPoint(int n) {
  SharedState& s = state_;
  FormulaRecord& p = s.Pending;
  if (s.CursorX == 0.0f || s.CursorY == 0.0f) return Reject(kNoLine);
  p.VertexX = 0.0f;
  p.VertexY = 0.0f;
  p.PointX = s.CursorX;
  p.PointY = s.CursorY;
  const float a = host_.DrawDottedParabola(p, n);
  s.PendingCoefficient = a;
  if (a != 0.0f) {
    s.InputStep = 1;
    host_.ShowPrompt(PromptWordFor(s.InputMode, 1));
  }
  return true;
}

bool ClickSequencer::FirstBound(int n) {
  SharedState& s = state_;
  FormulaRecord& p = s.Pending;
  p.DomainLow = s.CursorX;
  host_.DrawEndMarker(s.PendingCoefficient, p.DomainLow, p, n);
  s.InputStep = 2;
  host_.ShowPrompt(PromptWordFor(s.InputMode, 2));
  return true;
}

bool ClickSequencer::SecondBound(int n) {
  FormulaRecord& p = state_.Pending;
  if (state_.CursorX == p.DomainLow) return Reject(kNoDomain);
  p.DomainHigh = state_.CursorX;
  CompleteDomainInput(n);
  return true;
}

bool ClickSequencer::OpenSide(int n) {
  FormulaRecord& p = state_.Pending;
  const float cx = state_.CursorX;
  if (cx == p.DomainLow) return Reject(kNoDomain);
  if (cx < p.DomainLow) {
    p.DomainHigh = p.DomainLow;
    p.DomainLow = kNoLowerBound;
  } else {
    p.DomainHigh = kNoUpperBound;
  }
  CompleteDomainInput(n);
  return true;
}

bool ClickSequencer::Vertex(int) {
  SharedState& s = state_;
  FormulaRecord& p = s.Pending;
  p.VertexX = s.CursorX;
  p.VertexY = s.CursorY;
  s.InputStep = 1;
  host_.ToggleVertexMarker(p.VertexX, p.VertexY);
  host_.ShowPrompt(PromptWordFor(s.InputMode, 1));
  return true;
}

bool ClickSequencer::CurveFromVertexThroughPoint(int n) {
  SharedState& s = state_;
  FormulaRecord& p = s.Pending;
  host_.ToggleVertexMarker(p.VertexX, p.VertexY);
  p.PointX = s.CursorX;
  p.PointY = s.CursorY;
  p.DomainLow = kNoLowerBound;
  p.DomainHigh = kNoUpperBound;
  if (host_.DrawParabola(p, n) != 0.0f) {
    const std::string text = BuildFormulaText(p);
    AddFormula(s, formulas_, lblNline_, text, p);
    host_.TypesetFormula(text);
    host_.ScrollListToEnd();
    s.InputStep = 0;
  }
  return true;
}

bool ClickSequencer::Reject(const char* text) {
  messages_.ShowMessage(text);
  return false;
}

void ClickSequencer::CompleteDomainInput(int n) {
  FormulaRecord& p = state_.Pending;
  const std::string text = BuildFormulaText(p);
  AddFormula(state_, formulas_, lblNline_, text, p);
  if (host_.DrawParabola(p, n) != 0.0f) {
    host_.TypesetFormula(text);
    host_.ScrollListToEnd();
    state_.InputStep = 0;
  }
}

void ClickSequencer::SelectMode(Mode mode) {
  CancelPendingInput();
  state_.InputMode = mode;
  host_.ShowPrompt(PromptWordFor(mode));
}

void ClickSequencer::CancelPendingInput() {
  if (state_.InputStep != 0 && state_.InputMode != Mode::ModeZeniki) {
    host_.DisplayAll();
    state_.InputStep = 0;
  }
}

void ClickSequencer::AbandonInput() {
  if (state_.InputStep == 0) return;
  host_.DisplayAll();
  state_.InputStep = 0;
  host_.EnableControls();
  // The strip still shows the abandoned step's prompt or the redrawn list's last formula.
  host_.ShowPrompt(PromptWordFor(state_.InputMode));
}

}  // namespace kaznel
