// The main window's logic: start-up, grid input, the list commands and the legend.
#include "app/program_logic.h"

#include <algorithm>
#include <utility>

#include "app/messages.h"
#include "app/paper_requests.h"
#include "core/formula_speech.h"
#include "core/geometry.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "files/formula_file.h"
#include "files/unit_catalog.h"

namespace kaznel {

ProgramLogic::ProgramLogic(const FaceParts& face, std::vector<std::string> unitFolders)
    : face_(face),
      unitFolders_(std::move(unitFolders)),
      messages_(face.messages),
      plotter_(std::make_unique<Plotter>(face.grid)),
      strip_(std::make_unique<FormulaStrip>(face.strip)),
      sequencer_(std::make_unique<ClickSequencer>(state_, formulas_, face.lblNline, face.lblCood,
                                                  *this, messages_)),
      keyboard_(std::make_unique<GridKeyboard>(state_, formulas_, *sequencer_, messages_)) {
  formulas_.SetObserver(this);
}

ProgramLogic::~ProgramLogic() { formulas_.SetObserver(nullptr); }

void ProgramLogic::Start() {
  state_.NewLine = "\r\n";
  LoadUnitIndex();
  DrawGrid();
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
  // A file to open (from the command line, or dropped) waits for the answer: opened behind the
  // question, it would take the place of the formulas the pupil may want back.
  restoreAsked_ = true;
  Ask(messages::RestoreQuestion(),
      [this, formulas = std::move(read.Value().formulas)](int answer) mutable {
        restoreAsked_ = false;
        std::optional<std::string> waiting = std::exchange(fileWaiting_, std::nullopt);
        if (answer == msg::kClosed) {
          // Not now: the copy stays for the next start to offer.
          face_.recovery->ReturnLeftover();
          kept_.clear();
          keeping_ = false;
          if (waiting) OpenFile(*waiting);
          return;
        }
        if (answer == msg::kYes && formulas_.Count() == 0) {
          formulas_.Replace(std::move(formulas));
          // They were never saved, and still are not.
          state_.Modified = true;
          DisplayAll();
          SyncRecovery();
          if (waiting) Show(messages::FileNotOpenedAfterRestore(*waiting));
          return;
        }
        // The file first; the copy goes once the file's list stands in its place.
        if (waiting) OpenFile(*waiting);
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
  listUnit_ = -1;
  for (const CatalogUnit& unit : catalog.units) {
    titles.push_back(unit.title);
    unitFiles_.push_back(unit.baseName);
    unitPaths_.push_back(unit.path);
  }
  face_.view.ShowUnits(titles);
  unitTitles_ = std::move(titles);
  for (const UnitIndexFault& fault : catalog.faults) {
    // Every unit that could be read is listed; the teacher needs to know where to look.
    for (const Message& message : messages::UnitIndexMessages(fault)) Show(message);
  }
}

void ProgramLogic::Ask(const Message& message, MessageService::Answered answered) {
  messages_.ShowMessage(message.text, message.style, message.title, std::move(answered));
}

void ProgramLogic::Show(const Message& message) { Ask(message, nullptr); }

void ProgramLogic::TrackCursor(float x, float y) {
  sequencer_->TrackCursor(x, y);
  if (!keyboard_->Cursor().Shown()) return;
  keyboard_->HideCursor();
  ShowCursor();
}

void ProgramLogic::GridPress() {
  if (redrawRunning_) return;
  if (practice_) {
    PracticePress();
    return;
  }
  Tell(keyboard_->Press());
  SyncRecovery();
}

void ProgramLogic::GridKey(CursorKey key, bool fiveUnits) {
  if (redrawRunning_) return;
  Tell(keyboard_->Key(key, fiveUnits));
}

void ProgramLogic::GridPressAtCursor() {
  if (redrawRunning_) return;
  if (practice_) {
    // An answer by keys: the same press as a click at the cursor.
    sequencer_->TrackCursor(keyboard_->Cursor().PixelX(), keyboard_->Cursor().PixelY());
    PracticePress();
    return;
  }
  Tell(keyboard_->PressAtCursor());
  SyncRecovery();
}

void ProgramLogic::Tell(const Announcement& announcement) {
  ShowCursor();
  face_.view.Announce(announcement.Text());
}

void ProgramLogic::ShowCursor() {
  const GridCursor& cursor = keyboard_->Cursor();
  face_.view.ShowGridCursor(cursor.Shown(), cursor.PixelX(), cursor.PixelY());
}

std::string ProgramLogic::SpeakListEntry(int index) const {
  if (index < 0 || index >= formulas_.Count()) return {};
  return SpeakFormulaEntry(formulas_.Text(index), !plotter_->CurveShown(index));
}

void ProgramLogic::StripPrompt(const std::string& word) {
  strip_->ShowPrompt(word);
  face_.view.ShowStripText(PromptText(word), PromptText(word));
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
    DrawGrid();
    face_.lblNline.SetText("0");
    return;
  }
  redrawRunning_ = true;
  strip_->ShowPleaseWait();
  DrawGrid();
  const int count = formulas_.Count();
  for (int i = 0; i < count; ++i) {
    face_.lblNline.SetText(FormatTrimmed(static_cast<float>(i * 100 / count)) + "%");
    FormulaRecord& record = formulas_.MutableRecord(i);
    DrawParabola(record, i);
    if (HasLowerBound(record) || HasUpperBound(record)) DrawDottedParabola(record, i);
  }
  face_.lblNline.SetText(FormatNumber(static_cast<std::int16_t>(count)));
  if (!ReportHiddenFormulas()) ShowLegend();
  TypesetFormula(formulas_.Text(count - 1));
  formulas_.Select(count - 1);
  state_.ListClickEnabled = true;
  redrawRunning_ = false;
}

void ProgramLogic::EraseGraph() {
  if (!practice_) DrawGrid();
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
    DrawGrid();
    formulas_.Clear();
    listUnit_ = -1;
    state_.Modified = true;
    // Tell the pupil what to click next: the current step's prompt while an input goes on.
    const std::string word = state_.InputStep == 0 ? PromptWordFor(state_.InputMode) : lastPrompt_;
    StripPrompt(word);
    face_.lblNline.SetText("0");
    face_.lblFileName.SetText("");
    SyncRecovery();
  });
}

void ProgramLogic::ClickFormula(int index) {
  SelectFormula(index);
  ToggleFormula(index);
}

void ProgramLogic::SelectFormula(int index) {
  if (practice_ || index < 0 || index >= formulas_.Count()) return;
  formulas_.Select(index);
  if (!state_.ListClickEnabled || redrawRunning_) return;
  TypesetFormula(formulas_.Text(index));
}

void ProgramLogic::ToggleFormula(int index) {
  if (practice_ || index < 0 || index >= formulas_.Count()) return;
  if (!state_.ListClickEnabled || redrawRunning_) return;
  DrawParabola(formulas_.MutableRecord(index), index);
}

bool ProgramLogic::FormulaHidden(int index) const { return !plotter_->CurveShown(index); }

std::string ProgramLogic::PaperTitle() const {
  if (listUnit_ < 0) return kDefaultPaperTitle;
  return unitTitles_[static_cast<std::size_t>(listUnit_)];
}

const GridPicture& ProgramLogic::Picture() const { return plotter_->Picture(); }

std::vector<bool> ProgramLogic::HiddenFormulas() const {
  std::vector<bool> hidden;
  for (int i = 0; i < formulas_.Count(); ++i) hidden.push_back(FormulaHidden(i));
  return hidden;
}

void ProgramLogic::DrawGrid() {
  plotter_->DrawGrid();
  if (!redrawRunning_) ReportHiddenFormulas();
}

bool ProgramLogic::ReportHiddenFormulas() {
  std::vector<bool> hidden = HiddenFormulas();
  if (hidden == reportedHidden_) return false;
  reportedHidden_ = std::move(hidden);
  face_.view.ShowHiddenFormulas(reportedHidden_);
  ShowLegend();
  return true;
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
  face_.view.ShowLegend(LegendBars(formulas_, HiddenFormulas()));
}

void ProgramLogic::FormulaListChanged(FormulaListObserver::Change change) {
  if (listObserver_ != nullptr) listObserver_->FormulaListChanged(change);
  // The face's rows are new: it learns their states again.
  if (change == FormulaListObserver::Change::Entries && !redrawRunning_) {
    reportedHidden_.clear();
    ReportHiddenFormulas();
  }
  UpdateDerivation();
  // A selection below the last visible row scrolls the list too, and the legend follows.
  if (change != FormulaListObserver::Change::Selection ||
      formulas_.TopIndex() != state_.LastTopIndex) {
    ShowLegend();
  }
}

float ProgramLogic::DrawParabola(FormulaRecord& record, int index) {
  if (!IsValid(record)) Show(messages::CannotDrawCurve());
  const float a = plotter_->DrawParabola(record, index);
  if (!redrawRunning_) ReportHiddenFormulas();
  return a;
}

float ProgramLogic::DrawDottedParabola(const FormulaRecord& record, int index) {
  if (!IsValid(record)) Show(messages::CannotDrawCurve());
  return plotter_->DrawDottedParabola(record, index);
}

void ProgramLogic::DrawEndMarker(float a, float x, const FormulaRecord& record, int index) {
  plotter_->DrawEndMarker(a, x, record, index);
}

void ProgramLogic::ToggleVertexMarker(float x, float y) { plotter_->ToggleVertexMarker(x, y); }

void ProgramLogic::TypesetFormula(const std::string& text) {
  strip_->TypesetFormula(text);
  face_.view.ShowStripText(text, SpeakFormula(text));
}

void ProgramLogic::ShowPrompt(const std::string& word) {
  lastPrompt_ = word;
  StripPrompt(word);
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
