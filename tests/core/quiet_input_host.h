#pragma once

#include <string>
#include <utility>

#include "core/click_sequencer.h"
#include "core/message_service.h"

namespace kaznel {

// A host that draws nothing but answers as the plotter does: the coefficient for a valid
// record with its bounds put in order, the message "曲線が引けません。" and 0 for an invalid
// one. Keeps the word of the last prompt.
class QuietInputHost final : public InputHost {
 public:
  explicit QuietInputHost(MessageService& messages) : messages_(messages) {}

  float DrawParabola(FormulaRecord& record, int) override {
    if (record.DomainLow > record.DomainHigh) std::swap(record.DomainLow, record.DomainHigh);
    return Answer(record);
  }
  float DrawDottedParabola(const FormulaRecord& record, int) override { return Answer(record); }
  void DrawEndMarker(float, float, const FormulaRecord&, int) override {}
  void ToggleVertexMarker(float, float) override {}
  void TypesetFormula(const std::string&) override {}
  void ShowPrompt(const std::string& word) override { lastPrompt = word; }
  void ScrollListToEnd() override {}
  void DisplayAll() override {}
  void DisableControls() override {}
  void EnableControls() override {}

  std::string lastPrompt;

 private:
  float Answer(const FormulaRecord& record) {
    if (IsValid(record)) return Coefficient(record);
    messages_.ShowMessage("曲線が引けません。");
    return 0.0f;
  }

  MessageService& messages_;
};

}  // namespace kaznel
