// The main window's logic: start-up, grid input, the list commands and the legend.
#include "app/program_logic.h"

#include <algorithm>

#include "app/messages.h"
#include "core/number_format.h"
#include "files/formula_file.h"
#include "files/unit_catalog.h"

namespace kaznel {

ProgramLogic::ProgramLogic(const FaceParts& face, std::vector<std::string> unitFolders)
    : face_(face),
      unitFolders_(std::move(unitFolders)),
      plotter_(std::make_unique<Plotter>(face.grid)),
      strip_(std::make_unique<FormulaStrip>(face.strip)),
      sequencer_(std::make_unique<ClickSequencer>(state_, formulas_, face.lblNline, face.lblCood,
                                                  *this, face.messages)) {
  formulas_.SetObserver(this);
}

ProgramLogic::~ProgramLogic() { formulas_.SetObserver(nullptr); }

void ProgramLogic::Start() {
  state_.NewLine = "\r\n";
  LoadUnitIndex();
  plotter_->DrawGrid();
  state_.InputMode = Mode::ModeZeniki;
  state_.ListClickEnabled = false;
  ShowPrompt(PromptWordFor(state_.InputMode));
  state_.Modified = false;
}

void ProgramLogic::OfferLeftover() {
  if (face_.recovery == nullptr) return;
  const std::optional<std::string> leftover = face_.recovery->TakeLeftover();
  if (!leftover) return;
  keeping_ = true;
  FileResult<FormulaFileContent> read = ReadFormulaBytes(*leftover);
  if (!read.Ok() || read.Value().formulas.empty()) {
    ForgetRecovery();
    return;
  }
  Ask(messages::RestoreQuestion(),
      [this, formulas = std::move(read.Value().formulas)](int answer) mutable {
        if (answer == msg::kYes && formulas_.Count() == 0) {
          formulas_.Replace(std::move(formulas));
          // They were never saved, and still are not.
          state_.Modified = true;
          DisplayAll();
        }
        SyncRecovery();
      });
}

void ProgramLogic::SyncRecovery() {
  if (face_.recovery == nullptr) return;
  if (!state_.Modified || formulas_.Count() == 0) {
    ForgetRecovery();
    return;
  }
  const FileResult<std::string> bytes = FormulaFileBytes(formulas_.Entries());
  if (!bytes.Ok() || bytes.Value() == kept_) return;
  kept_ = bytes.Value();
  keeping_ = true;
  face_.recovery->Keep(kept_);
}

void ProgramLogic::ForgetRecovery() {
  if (face_.recovery == nullptr || !keeping_) return;
  face_.recovery->Forget();
  kept_.clear();
  keeping_ = false;
}

// The shipped units, then those a school or the user added in their data folders; a broken
// index hides none of the others.
void ProgramLogic::LoadUnitIndex() {
  const UnitCatalog catalog = ReadUnitCatalog(unitFolders_);
  std::vector<std::string> titles;
  unitFiles_.clear();
  unitPaths_.clear();
  for (const CatalogUnit& unit : catalog.units) {
    titles.push_back(unit.title);
    unitFiles_.push_back(unit.baseName);
    unitPaths_.push_back(unit.path);
  }
  face_.view.ShowUnits(titles);
  for (const UnitIndexFault& fault : catalog.faults) {
    // Every unit before a broken record is listed; the teacher needs to know where to look.
    Show(fault.brokenLine > 0 ? messages::BrokenUnitIndex(fault.indexPath, fault.brokenLine)
                              : messages::MissingFile(fault.indexPath));
  }
}

void ProgramLogic::Ask(const Message& message, MessageService::Answered answered) {
  face_.messages.ShowMessage(message.text, message.style, message.title, std::move(answered));
}

void ProgramLogic::Show(const Message& message) { Ask(message, nullptr); }

void ProgramLogic::TrackCursor(float x, float y) { sequencer_->TrackCursor(x, y); }

void ProgramLogic::GridPress() {
  if (redrawRunning_) return;
  if (practice_) {
    PracticePress();
    return;
  }
  sequencer_->HandleGridClick();
  SyncRecovery();
}

void ProgramLogic::SelectMode(Mode mode) {
  // While a redraw runs the mode stays as it is; the face shows the mark where it was.
  // Practice chooses the mode of each task itself.
  if (practice_) {
    if (!practice_->Finished()) face_.view.ShowMode(static_cast<int>(practice_->Current().mode));
    return;
  }
  if (!redrawRunning_) sequencer_->SelectMode(mode);
  face_.view.ShowMode(static_cast<int>(state_.InputMode));
}

// With no formula only the grid is drawn and the count reads 0. Otherwise every formula is
// drawn with the progress in lblNline, the dotted rest of each curve with a bound over it;
// then the count, the legend, the last formula typeset and selected.
void ProgramLogic::DisplayAll() {
  if (redrawRunning_ || practice_) return;
  if (formulas_.Count() == 0) {
    plotter_->DrawGrid();
    face_.lblNline.SetText("0");
    return;
  }
  redrawRunning_ = true;
  strip_->ShowPleaseWait();
  plotter_->DrawGrid();
  const int count = formulas_.Count();
  for (int i = 0; i < count; ++i) {
    face_.lblNline.SetText(FormatTrimmed(static_cast<float>(i * 100 / count)) + "%");
    FormulaRecord& record = formulas_.MutableRecord(i);
    DrawParabola(record, i);
    if (HasLowerBound(record) || HasUpperBound(record)) DrawDottedParabola(record, i);
  }
  face_.lblNline.SetText(FormatNumber(static_cast<std::int16_t>(count)));
  ShowLegend();
  strip_->TypesetFormula(formulas_.Text(count - 1));
  formulas_.Select(count - 1);
  state_.ListClickEnabled = true;
  redrawRunning_ = false;
}

void ProgramLogic::EraseGraph() {
  if (!practice_) plotter_->DrawGrid();
}

void ProgramLogic::DeleteFormula() {
  if (redrawRunning_ || practice_) return;
  if (state_.InputStep != 0) {
    sequencer_->AbandonInput();
    return;
  }
  const int i = formulas_.Selected();
  const int n = formulas_.Count();
  if (n == 0) return;
  if (i < 0) {
    Show(messages::ChooseFormulaToDelete());
    return;
  }
  formulas_.Remove(i);
  state_.Modified = true;
  // The strip must not keep showing the formula that was just deleted as the last one.
  if (n == 1) ShowPrompt(PromptWordFor(state_.InputMode));
  DisplayAll();
  SyncRecovery();
}

void ProgramLogic::DeleteAllFormulas() {
  if (redrawRunning_ || practice_ || formulas_.Count() == 0) return;
  Ask(messages::DeleteAllQuestion(), [this](int answer) {
    if (answer != msg::kYes || formulas_.Count() == 0) return;
    plotter_->DrawGrid();
    formulas_.Clear();
    state_.Modified = true;
    // Tell the pupil what to click next: the current step's prompt while an input goes on.
    strip_->ShowPrompt(state_.InputStep == 0 ? PromptWordFor(state_.InputMode) : lastPrompt_);
    face_.lblNline.SetText("0");
    face_.lblFileName.SetText("");
    SyncRecovery();
  });
}

void ProgramLogic::ClickFormula(int index) {
  if (practice_ || index < 0 || index >= formulas_.Count()) return;
  formulas_.Select(index);
  if (!state_.ListClickEnabled || redrawRunning_) return;
  strip_->TypesetFormula(formulas_.Text(index));
  DrawParabola(formulas_.MutableRecord(index), index);
}

void ProgramLogic::ListScrolled(int top) {
  formulas_.SetTopIndex(top);
  // The list may have scrolled the box itself (a selection below the last visible row), so the
  // legend can be behind even when the top index has not changed here.
  if (formulas_.TopIndex() != state_.LastTopIndex) ShowLegend();
}

void ProgramLogic::ScrollListToEnd() {
  const int count = formulas_.Count();
  if (count > FormulaList::kVisibleRows) formulas_.SetTopIndex(count - FormulaList::kVisibleRows);
  ShowLegend();
}

void ProgramLogic::ShowLegend() {
  state_.LastTopIndex = static_cast<std::int16_t>(formulas_.TopIndex());
  face_.view.ShowLegend(LegendBars(formulas_));
}

void ProgramLogic::FormulaListChanged(FormulaListObserver::Change change) {
  if (listObserver_ != nullptr) listObserver_->FormulaListChanged(change);
  UpdateDerivation();
  // A selection below the last visible row scrolls the list too, and the legend follows.
  if (change != FormulaListObserver::Change::Selection ||
      formulas_.TopIndex() != state_.LastTopIndex) {
    ShowLegend();
  }
}

float ProgramLogic::DrawParabola(FormulaRecord& record, int index) {
  if (!IsValid(record)) Show(messages::CannotDrawCurve());
  return plotter_->DrawParabola(record, index);
}

float ProgramLogic::DrawDottedParabola(const FormulaRecord& record, int index) {
  if (!IsValid(record)) Show(messages::CannotDrawCurve());
  return plotter_->DrawDottedParabola(record, index);
}

void ProgramLogic::DrawEndMarker(float a, float x, const FormulaRecord& record, int index) {
  plotter_->DrawEndMarker(a, x, record, index);
}

void ProgramLogic::ToggleVertexMarker(float x, float y) { plotter_->ToggleVertexMarker(x, y); }

void ProgramLogic::TypesetFormula(const std::string& text) { strip_->TypesetFormula(text); }

void ProgramLogic::ShowPrompt(const std::string& word) {
  lastPrompt_ = word;
  strip_->ShowPrompt(word);
}

void ProgramLogic::DisableControls() {
  inputControlsEnabled_ = false;
  face_.view.SetInputControlsEnabled(false);
}

void ProgramLogic::EnableControls() {
  inputControlsEnabled_ = true;
  face_.view.SetInputControlsEnabled(true);
}

}  // namespace kaznel
