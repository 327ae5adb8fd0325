// The teaching parts of the main window's logic: the derivation panel and practice.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "app/derivation_panel.h"
#include "app/messages.h"
#include "app/program_logic.h"
#include "app/window_layout.h"
#include "files/formula_file.h"

namespace kaznel {

namespace {

// Seconds on the steady clock, which never steps backwards; only differences between two readings
// mean anything, such as a task's time.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LocalDateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so the year 124 and month 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// Default source for task order, seeded once from random_device when the object is made.
class MersenneRandom final : public RandomSource {
 public:
  MersenneRandom() : engine_(std::random_device{}()) {}
  // Needs a bound of at least 1 and returns 0 to bound-1; for example, a bound of 5 gives 0 to 4.
  int UniformBelow(int bound) override {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

// The clicks a task's answer takes: a reading task is answered as the vertex mode's input.
Mode AnswerMode(const PracticeTask& task) {
  switch (task.kind) {
    case TaskKind::Graph:
      return task.mode;
    case TaskKind::Reading:
      return Mode::ModeChouten;
  }
  return task.mode;
}

}  // namespace

void ProgramLogic::SetDerivationShown(bool shown) {
  // Stored even during practice, so LeavePractice can restore the panel to this choice.
  derivationShown_ = shown;
  // Practice shows the panel for its own working whatever the choice.
  if (!practice_) face_.view.ShowDerivationPanel(shown);
  UpdateDerivation();
}

// Practice owns the panel, so this does nothing while practice is on.
void ProgramLogic::UpdateDerivation() {
  if (practice_ || face_.derivation == nullptr) return;
  const int count = formulas_.Count();
  if (!derivationShown_ || count == 0) {
    ClearWorking(*face_.derivation);
    derivationText_.clear();
    face_.view.ShowDerivationText(derivationText_);
    return;
  }
  const int selected = formulas_.Selected();
  // With no selection the last formula is worked: for three formulas and none selected, record 2
  // is used.
  ShowWorking(BuildWorking(formulas_.Record(selected >= 0 ? selected : count - 1)));
}

void ProgramLogic::ShowWorking(const Working& working) {
  if (face_.derivation == nullptr) return;
  TypesetWorking(*face_.derivation, working);
  // Keeps the plain text in step with the typeset panel, for the view's text display.
  derivationText_ = WorkingText(working);
  face_.view.ShowDerivationText(derivationText_);
}

void ProgramLogic::SetPracticeRandom(std::unique_ptr<RandomSource> random) {
  // StartPractice makes a MersenneRandom only when no source has been supplied here.
  random_ = std::move(random);
}

void ProgramLogic::StartPractice(TaskKind kind) {
  if (practice_ || redrawRunning_) return;
  if (chosenUnit_ < 0) {
    Show(messages::ChooseUnitForPractice());
    return;
  }
  const std::string& path = unitPaths_[static_cast<std::size_t>(chosenUnit_)];
  // Tasks come from the unit file as it is on disk, not from the list on screen, so unsaved edits
  // do not change them.
  FileResult<FormulaFileContent> read = ReadFormulaFile(path);
  if (!read.Ok()) {
    Show(messages::ReadFailed(path, read.Error()));
    return;
  }
  std::vector<FormulaRecord> records;
  for (const Formula& formula : read.Value().formulas) records.push_back(formula.record);
  if (!random_) random_ = std::make_unique<MersenneRandom>();
  std::vector<PracticeTask> tasks = BuildTasks(
      records, kind, practiceShuffled_ ? TaskOrder::Shuffled : TaskOrder::AsInUnit, *random_);
  if (tasks.empty()) {
    Show(messages::NothingToPractise());
    return;
  }
  face_.view.AskPupilName([this, unit = chosenUnit_,
                           tasks = std::move(tasks)](std::optional<std::string> name) mutable {
    // A cancelled name prompt gives no name. A practice begun meanwhile is left alone.
    if (!name || practice_) return;
    // An input begun before practice would wait under it; it is dropped as by the delete
    // command.
    if (state_.InputStep != 0) sequencer_->AbandonInput();
    // The default clocks are installed only when none were supplied, so supplied clocks are kept.
    if (!clock_) clock_ = SteadySeconds;
    if (!wallClock_) wallClock_ = LocalNow;
    // unit was captured when the name was asked for, so a later unit click cannot change it; +1
    // gives the one-based unit number.
    practiceRun_ = {*name, unit + 1, unitTitles_[static_cast<std::size_t>(unit)], wallClock_()};
    practice_ = std::make_unique<PracticeSession>(std::move(*name), std::move(tasks), clock_());
    face_.view.SetInputControlsEnabled(false);
    face_.view.ShowPracticeBar(true);
    face_.view.ShowControls(PracticeHiddenNames(), false);
    face_.view.ShowDerivationPanel(true);
    ShowPracticeTask();
  });
}

void ProgramLogic::ShowPracticeTask() {
  // Clears the clicks and any wrong answer drawn, so each attempt starts from an empty grid.
  practiceClicks_.clear();
  answerShown_ = false;
  const PracticeTask& task = practice_->Current();
  plotter_->DrawGrid();
  if (face_.derivation != nullptr) ClearWorking(*face_.derivation);
  derivationText_.clear();
  face_.view.ShowDerivationText(derivationText_);
  face_.view.ShowMode(static_cast<int>(AnswerMode(task)));
  // count is all tasks. With eight results, three of them reached, the text gets position 3 of 8.
  const int count = static_cast<int>(practice_->Results().size());
  // Tasks are shown in order, so the ones reached so far count the place of this one.
  const auto& results = practice_->Results();
  const auto position = std::count_if(results.begin(), results.end(),
                                      [](const TaskResult& result) { return result.reached; });
  const bool reading = task.kind == TaskKind::Reading;
  SetFeedback(messages::PracticeTaskText(static_cast<int>(position), count, reading));
  if (reading) {
    // The formula is the question; the strip shows it and the grid stays empty.
    strip_->TypesetFormula(task.working.formula);
    return;
  }
  FormulaRecord record = task.record;
  plotter_->DrawParabola(record, 0);
  if (HasLowerBound(record) || HasUpperBound(record)) plotter_->DrawDottedParabola(record, 0);
  strip_->ShowPrompt(AnswerPromptWord(AnswerMode(task), 0));
}

void ProgramLogic::PracticePress() {
  // A settled task takes no more clicks until the next task or the end of practice.
  if (practice_->Finished() || practice_->Settled()) return;
  // The wrong answer drawn last goes before the pupil tries again.
  if (answerShown_) ShowPracticeTask();
  const PracticeTask& task = practice_->Current();
  const Mode mode = AnswerMode(task);
  // The cursor snaps to the nearest grid point, with halves rounded away from zero: 2.5 becomes 3
  // and -2.5 becomes -3.
  const GridPoint point{static_cast<int>(std::lround(state_.CursorX)),
                        static_cast<int>(std::lround(state_.CursorY))};
  practiceClicks_.push_back(point);
  plotter_->ToggleVertexMarker(static_cast<float>(point.x), static_cast<float>(point.y));
  const int taken = static_cast<int>(practiceClicks_.size());
  if (taken < ClicksFor(mode)) {
    strip_->ShowPrompt(AnswerPromptWord(mode, taken));
    return;
  }
  // Only a full set of clicks is submitted, together with the time, so the session can time the
  // answer.
  const Verdict verdict = practice_->Submit(practiceClicks_, clock_());
  SetFeedback(verdict.feedback);
  if (verdict.right) {
    strip_->TypesetFormula(task.working.formula);
    ShowWorking(task.working);
    return;
  }
  // The pupil's curve beside the task's, in the next colour, until the next press.
  const std::optional<FormulaRecord> answer = AnswerRecord(mode, practiceClicks_);
  if (answer && IsValid(*answer)) {
    FormulaRecord drawn = *answer;
    plotter_->DrawParabola(drawn, 1);
  }
  // The next press clears this drawing and the old clicks before it counts.
  answerShown_ = true;
  strip_->ShowPrompt(AnswerPromptWord(mode, 0));
}

void ProgramLogic::PracticeRevealAnswer() {
  if (!practice_ || practice_->Finished()) return;
  const PracticeTask& task = practice_->Current();
  // Marks the task answered at this time and returns its working, for both kinds of task.
  const Working& working = practice_->RevealAnswer(clock_());
  if (task.kind == TaskKind::Reading) {
    // The answer of a reading task is the graph itself.
    if (answerShown_) ShowPracticeTask();
    FormulaRecord record = task.record;
    plotter_->DrawParabola(record, 0);
  }
  strip_->TypesetFormula(working.formula);
  SetFeedback(messages::PracticeAnswerText(working.formula));
  ShowWorking(working);
}

void ProgramLogic::PracticeNext() {
  if (!practice_) return;
  // Next is told the time, so the task left behind is timed up to this call.
  practice_->Next(clock_());
  if (practice_->Finished()) {
    EndPractice();
    return;
  }
  ShowPracticeTask();
}

void ProgramLogic::EndPractice() {
  if (!practice_) return;
  // A task on show counts with the time it took so far.
  if (!practice_->Finished()) practice_->RevealAnswer(clock_());
  // The results and the file name are built before the question and captured by value, because
  // LeavePractice destroys the session.
  const std::string csv = ResultsCsv(practiceRun_, practice_->Results());
  const std::string fileName = ResultsFileName(practiceRun_);
  SetFeedback(practice_->SummaryText());
  Ask(messages::PracticeSummary(practice_->SummaryText()), [this, csv, fileName](int answer) {
    if (answer == msg::kYes) face_.view.SavePracticeResults(csv, fileName);
    // Runs on every answer, after the optional save of the results.
    LeavePractice();
  });
}

void ProgramLogic::LeavePractice() {
  if (!practice_) return;
  practice_.reset();
  practiceClicks_.clear();
  answerShown_ = false;
  face_.view.ShowPracticeBar(false);
  face_.view.ShowControls(PracticeHiddenNames(), true);
  face_.view.ShowDerivationPanel(derivationShown_);
  face_.view.SetInputControlsEnabled(true);
  face_.view.ShowMode(static_cast<int>(state_.InputMode));
  SetFeedback("");
  const int selected = formulas_.Selected();
  const int top = formulas_.TopIndex();
  if (formulas_.Count() == 0) {
    plotter_->DrawGrid();
    ShowPrompt(PromptWordFor(state_.InputMode));
  } else {
    // ListClickEnabled, the selection and the scroll position are kept across DisplayAll, so the
    // list reappears as it was before practice.
    const bool listClicks = state_.ListClickEnabled;
    DisplayAll();
    state_.ListClickEnabled = listClicks;
    formulas_.Select(selected);
    formulas_.SetTopIndex(top);
    if (selected >= 0) strip_->TypesetFormula(formulas_.Text(selected));
  }
  UpdateDerivation();
}

void ProgramLogic::SetFeedback(const std::string& text) {
  // Does nothing when the window has no feedback label.
  if (face_.lblFeedback != nullptr) face_.lblFeedback->SetText(text);
}

}  // namespace kaznel
