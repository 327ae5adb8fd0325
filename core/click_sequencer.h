#pragma once

#include <string>

#include "core/formula_list.h"
#include "core/formula_record.h"
#include "core/list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"

namespace kaznel {

// What the click sequencer needs of the rest of the program: drawing, the formula strip and
// the main window. The window implements it; tests use a recording fake.
class InputHost {
 public:
  virtual ~InputHost() = default;

  // Plotter. DrawParabola may put the record's bounds in order; both return the coefficient,
  // or 0 after showing "曲線が引けません。" for an invalid record.
  virtual float DrawParabola(FormulaRecord& record, int index) = 0;
  virtual float DrawDottedParabola(const FormulaRecord& record, int index) = 0;
  virtual void DrawEndMarker(float a, float x, const FormulaRecord& record, int index) = 0;
  virtual void ToggleVertexMarker(float x, float y) = 0;

  // Formula strip.
  virtual void TypesetFormula(const std::string& text) = 0;
  virtual void ShowPrompt(const std::string& word) = 0;

  // Formula list commands and main window.
  virtual void ScrollListToEnd() = 0;
  virtual void DisplayAll() = 0;
  virtual void DisableControls() = 0;
  virtual void EnableControls() = 0;
};

// The prompt word shown when `mode` is selected: "頂点" for ModeChouten, "通過点" otherwise.
std::string PromptWordFor(Mode mode);
// The prompt word while an input of `mode` waits for its press after `step` presses (0 when
// none is under way); a step past the mode's last is the next input's first.
std::string PromptWordFor(Mode mode, int step);

// Turns pointer movements and presses on the grid into formulas. Works on the shared state
// and calls the host, the list and the message service in the documented order.
class ClickSequencer {
 public:
  ClickSequencer(SharedState& state, FormulaList& formulas, TextLabel& lblNline, TextLabel& lblCood,
                 InputHost& host, MessageService& messages);

  // Pointer movement over the grid at pixel (x, y): snaps to the nearest grid point (ties to
  // even, truncating division, no clamping), stores CursorX/CursorY and writes lblCood.
  void TrackCursor(float x, float y);

  // A press of any button on the grid. Uses the last snapped position (CursorX/CursorY), never
  // the press position. Reads the list count n first: a full list shows "いっぱいです。クリア
  // してください" and adds nothing; an input under way (the list filled by a load meanwhile)
  // is abandoned with AbandonInput, so that the controls come back. Otherwise disables the controls
  // when no input is under way, advances the input of InputMode by one step (the completing press
  // builds the text, calls AddFormula, draws with the colour of index n, typesets and scrolls), and
  // enables the controls again when the input is over. A refused point shows its message and
  // enables the controls whatever the step, leaving InputStep as it was.
  void HandleGridClick();

  // The click of a mode option or of its label: CancelPendingInput, set the mode, prompt.
  void SelectMode(Mode mode);

  // Abandons a multi-click input under way (DisplayAll, then InputStep = 0). Does not enable
  // the controls: the mode options that lead here are only usable while they are enabled.
  void CancelPendingInput();
  // Abandons an input under way for good, as the delete command does: DisplayAll, InputStep = 0,
  // the controls enabled again and the prompt of the current mode in the strip. Does nothing
  // when no input is under way.
  void AbandonInput();

  // One press of an input, for a press that will give list index n; false when the point was
  // refused (after its message).
  using Step = bool (ClickSequencer::*)(int n);
  struct ModeSteps;
  // The presses of `mode` in order, and its first prompt: the input steps as a table.
  static const ModeSteps& StepsOf(Mode mode);

 private:
  // Performs the press of InputStep in InputMode's row of the table.
  bool AdvanceInput(int n);
  // The presses that the modes are made of.
  bool WholeCurveThroughPoint(int n);
  bool DottedCurveThroughPoint(int n);
  bool FirstBound(int n);
  bool SecondBound(int n);
  bool OpenSide(int n);
  bool Vertex(int n);
  bool CurveFromVertexThroughPoint(int n);
  bool Reject(const char* text);
  // The third press of ModeChuou/ModeHanbun, with both bounds in Pending.
  void CompleteDomainInput(int n);

  SharedState& state_;
  FormulaList& formulas_;
  TextLabel& lblNline_;
  TextLabel& lblCood_;
  InputHost& host_;
  MessageService& messages_;
};

}  // namespace kaznel
