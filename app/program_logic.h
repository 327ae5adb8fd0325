#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/key_rules.h"
#include "app/main_view.h"
#include "app/recovery.h"
#include "core/click_sequencer.h"
#include "core/formula_list.h"
#include "core/formula_strip.h"
#include "core/grid_keyboard.h"
#include "core/list_box.h"
#include "core/message_service.h"
#include "core/practice.h"
#include "core/shared_state.h"
#include "files/file_result.h"
#include "render/drawing_surface.h"
#include "render/plot_geometry.h"
#include "render/plotter.h"

namespace kaznel {

// What a face gives the program's logic: its surfaces, labels, view and boxes. All of them
// outlive the logic.
struct FaceParts {
  DrawingSurface& grid;    // pctCood
  TextCanvas& strip;       // pctShiki
  TextLabel& lblNline;     // the count
  TextLabel& lblCood;      // the cursor
  TextLabel& lblFileName;  // the current file
  MainView& view;
  MessageService& messages;
  RecoveryStore* recovery = nullptr;  // none: unsaved formulas are not kept
  TextCanvas* derivation = nullptr;   // pctDerivation; none: the face has no working panel
  TextLabel* lblFeedback = nullptr;   // practice feedback; none: the face has no practice
};

// A steady clock in seconds, for the practice's timings.
using PracticeClock = std::function<double()>;
// The local date and time, for the start of practice named in the teacher's file.
using WallClock = std::function<LocalDateTime()>;

// A file name as the user typed it in the load dialog, with ".type" added when it has no type
// of its own ("lesson" -> "lesson.usd"). Saving has a rule of its own (save_name.h).
std::string WithFileType(std::string name, const std::string& type);

// How the load dialog's OK ended.
enum class LoadOutcome {
  Loaded,     // the list holds the file's formulas
  NotOpened,  // the file could not be opened (its box shown): the dialog stays open
  Refused,    // opened but not a formula file (its box shown): the list is as it was
};

// How the save dialog's OK ended.
enum class SaveOutcome {
  Written,     // the file holds the list; it no longer counts as changed
  NotWritten,  // nothing written (box shown where there was a fault); the dialog closes
  Stay,        // the user wants another name: the dialog stays open
};

// The program's logic behind the main window, shared by the Qt window and the page: the
// formula list with its commands and legend, the click sequencer, the lesson units, the
// unsaved-work questions and the load and save flows. It draws on the face's surfaces and
// labels and asks its questions through the face's MessageService; no step waits for an
// answer (see MessageService), so the page can answer later.
//
// Commands that would change the list are ignored while a redraw runs (a face that lets
// events in during drawing cannot disturb the redraw).
class ProgramLogic final : public InputHost, private FormulaListObserver {
 public:
  // `unitFolders` hold the lesson units' index.ind and their files, listed in this order; the
  // first is the shipped material.
  ProgramLogic(const FaceParts& face, std::vector<std::string> unitFolders);
  ~ProgramLogic() override;

  // The start: the unit index (a broken or missing index is reported in a box), the empty
  // grid, ModeZeniki and the first prompt.
  void Start();
  // The start's last step, once the window shows: when an earlier run left formulas it never
  // saved, the question whether to restore them (they stay unsaved).
  void OfferLeftover();
  // Brings the kept copy of unsaved formulas up to date; every command that may change the
  // list or save it ends with it.
  void SyncRecovery();
  // The program ends normally: nothing unsaved needs keeping any longer.
  void ForgetRecovery();

  SharedState& State() { return state_; }
  FormulaList& Formulas() { return formulas_; }
  const FormulaList& Formulas() const { return formulas_; }
  Plotter& GridPlotter() { return *plotter_; }
  // The units' file base names, in list order.
  const std::vector<std::string>& UnitFiles() const { return unitFiles_; }
  // Whether the formula list is shown on the face (observer of the list): the face registers.
  void SetListObserver(FormulaListObserver* observer) { listObserver_ = observer; }

  // Grid input: pointer movement (surface pixels), a press, a mode option or its label. The
  // pointer hides the keyboard cursor; each press is announced (MainView::Announce).
  void TrackCursor(float x, float y);
  void GridPress();
  void SelectMode(Mode mode);

  // Grid input by keys: an arrow key or Home moves the keyboard cursor, lblCood with it, and
  // announces the point and the prompt; Enter or Space presses at the cursor as a click at that
  // grid point would. Both are ignored while a redraw runs.
  void GridKey(CursorKey key, bool fiveUnits);
  void GridPressAtCursor();
  // The reading of entry `index` of lstShiki: its formula, and 非表示 while its curve is off
  // the grid.
  std::string SpeakListEntry(int index) const;

  // Keys on the grid, the formula list and the unit list, as the face received them; the key
  // table (app/key_rules.h) says what each does. Each returns whether the key means something
  // there: the face then takes it no further. A grid key's `shift` moves five units;
  // `repeated` marks a key the keyboard repeats, which never presses.
  bool GridKeyInput(Key key, bool shift, bool repeated);
  bool FormulaListKey(Key key);
  bool UnitListKey(Key key);
  // The unit the unit list shows selected (by keys or the last click), -1 for none.
  int SelectedUnit() const { return selectedUnit_; }
  // The face's own list moved the unit selection (Page Down, a letter): it selects, as the
  // arrows do, and loads nothing.
  void SelectUnit(int index);

  // List commands.
  void DisplayAll() override;
  void EraseGraph();
  // Removes the selected formula and redraws; abandons a running input instead.
  void DeleteFormula();
  // Removes every formula after the question; the strip then shows the prompt.
  void DeleteAllFormulas();
  // A click on entry `index` of lstShiki: selects it, shows its formula and toggles its curve.
  void ClickFormula(int index);
  // The selection moved to entry `index` by the keyboard: selects it and shows its formula, and
  // leaves its curve as it is.
  void SelectFormula(int index);
  // Shows or hides the curve of entry `index` (the space key on the selected entry).
  void ToggleFormula(int index);
  // Whether the grid does not show the curve of entry `index` (never drawn, erased, or hidden by
  // a click on its entry). Copies and exports leave such a formula out.
  bool FormulaHidden(int index) const;
  // What the grid shows over its lines, for a face that draws it smooth above a scale of 1: the
  // plotter's own record of what it drew, so the list, an input under way and practice reach
  // the smooth picture as they reach the pixels. Valid until the next drawing.
  const GridPicture& Picture() const;

  // The title that paper (a printed page, a worksheet) carries unless the teacher gives
  // another: the unit's title while the list is one loaded from a unit, formulas added to it
  // or not, and a general title otherwise.
  std::string PaperTitle() const;
  // The list box scrolled so that `top` is its first visible row.
  void ListScrolled(int top);

  // A click on lesson unit `index`: after the unsaved-work question, loads it and redraws.
  void ClickUnit(int index);

  // The load command: after the unsaved-work question, the face's load dialog, then a redraw
  // when it loaded.
  void LoadCommand();
  // Opens `path` (the command line, a dropped file) as the load dialog's OK would, after the
  // unsaved-work question, and redraws. While the question about formulas an earlier run never
  // saved is up, the file waits for its answer: Yes restores them and leaves the file unopened
  // (a box names it), No opens the file and then drops the kept copy, no answer opens the file
  // and keeps the copy for the next start.
  void OpenFile(const std::string& path);
  // The save command: the box "保存する式が、ありません。" for an empty list, else the face's
  // save dialog. `closed` runs when that is over.
  void SaveCommand(std::function<void()> closed = {});

  // The load dialog's OK for `path`, shown in lblFileName as `name`; `done` gets the outcome.
  void LoadFromDialog(const std::string& path, const std::string& name,
                      std::function<void(LoadOutcome)> done);
  // The save dialog's OK for `path` (`name` for lblFileName): the overwrite question for an
  // existing file, then the write.
  void SaveAs(const std::string& path, const std::string& name,
              std::function<void(SaveOutcome)> done);
  // The save dialog's OK with the name as the user typed it, for a file in `folder`: the
  // save-name rule (save_name.h) gives the name; a name it changed is asked about first (No:
  // back to the dialog, Stay), then SaveAs. A blank name writes nothing (NotWritten). `done`
  // gets the outcome and the name saved under.
  void SaveTyped(const std::string& folder, const std::string& typed,
                 std::function<void(SaveOutcome, const std::string& name)> done);

  // Asks before unsaved formulas would be lost: with Modified off `proceed(true)` at once;
  // else (also for a list emptied since the last save) "ファイルに保存しますか": No gives true,
  // Yes saves first and gives true once the list is written (or was empty), Cancel or a save
  // that wrote nothing gives false.
  void AskBeforeLosingWork(std::function<void(bool proceed)> proceed);
  // AskBeforeLosingWork where the list holds formulas that a load would replace.
  void AskBeforeReplacingList(std::function<void(bool proceed)> proceed);
  // The end command: AskBeforeLosingWork, then EndProgram.
  void QuitProgram();
  // Whether the program has been told to end.
  bool Ending() const { return ending_; }
  // Ends the program without a question (the session manager has had its answer).
  void EndNow();

  bool RedrawRunning() const { return redrawRunning_; }

  // The derivation panel (表示 → 導出): shown or not, as the face keeps the choice. While it
  // is shown it has the working of the selected formula (the last one when none is selected).
  void SetDerivationShown(bool shown);
  bool DerivationShown() const { return derivationShown_; }
  // The panel's content as text (WorkingText); empty when it shows nothing.
  const std::string& DerivationText() const { return derivationText_; }

  // Practice (練習) on the lesson unit clicked last. It works on its own picture and state:
  // the formula list, its file name and the kept copy of unsaved formulas are left alone, and
  // the end draws the list again as it was. Asks the pupil's name first; `kind` chooses
  // graph tasks (the curve drawn, the formula answered with clicks) or reading tasks (the
  // formula shown, vertex and one point clicked). While practice runs, the grid's presses are
  // its answers and the list commands are ignored.
  void StartPractice(TaskKind kind);
  bool Practising() const { return practice_ != nullptr; }
  // The session under way; none outside practice.
  const PracticeSession* Practice() const { return practice_.get(); }
  // The clicks of the answer under way.
  const std::vector<GridPoint>& PracticeClicks() const { return practiceClicks_; }
  // The pupil asks for the answer of the task on show.
  void PracticeRevealAnswer();
  // The next task; after the last one, the end of practice.
  void PracticeNext();
  // Ends practice: the summary with the question whether to save the results for the
  // teacher, then the list as it was.
  void EndPractice();
  // Whether practice takes the unit's formulas shuffled rather than in the unit's order.
  void SetPracticeShuffled(bool shuffled) { practiceShuffled_ = shuffled; }
  bool PracticeShuffled() const { return practiceShuffled_; }
  // The clocks and the random order of practice (tests give fixed ones).
  void SetPracticeClock(PracticeClock clock) { clock_ = std::move(clock); }
  void SetWallClock(WallClock wallClock) { wallClock_ = std::move(wallClock); }
  void SetPracticeRandom(std::unique_ptr<RandomSource> random);

  // InputHost, for the sequencer.
  float DrawParabola(FormulaRecord& record, int index) override;
  float DrawDottedParabola(const FormulaRecord& record, int index) override;
  void DrawEndMarker(float a, float x, const FormulaRecord& record, int index) override;
  void ToggleVertexMarker(float x, float y) override;
  void TypesetFormula(const std::string& text) override;
  void ShowPrompt(const std::string& word) override;
  void ScrollListToEnd() override;
  void DisableControls() override;
  void EnableControls() override;

 private:
  void FormulaListChanged(FormulaListObserver::Change change) override;
  void ShowLegend();
  // Clears the grid; every curve is hidden then.
  void DrawGrid();
  // Tells the face which formulas are hidden when that changed since it was last told, and
  // redraws the legend with it; false when nothing changed. A redraw tells once, at its end.
  bool ReportHiddenFormulas();
  std::vector<bool> HiddenFormulas() const;
  void LoadUnitIndex();
  // Shows or hides the cursor on the face as it stands, and passes the announcement on.
  void Tell(const Announcement& announcement);
  void ShowCursor();
  // Shows a prompt on the strip, and tells the face's screen reader.
  void StripPrompt(const std::string& word);
  void Ask(const struct Message& message, MessageService::Answered answered);
  void Show(const struct Message& message);
  // Probes `path` for reading; repeats after "disk not ready" while the user answers OK. `done`
  // gets kNone or the error number; failures other than 53 have shown their box.
  void Probe(const std::string& path, std::function<void(int error)> done);
  // Reads `path` whole and puts its formulas in the list; boxes for every fault. The list,
  // lblFileName and the graph stay as they were unless it loaded.
  void LoadPath(const std::string& path, const std::string& name,
                std::function<void(LoadOutcome)> done);
  // Reads `path` (probed) into the list: the second half of LoadPath.
  void Read(const std::string& path, const std::string& name,
            std::function<void(LoadOutcome)> done);
  void Write(const std::string& path, const std::string& name,
             std::function<void(SaveOutcome)> done);

  // The teaching parts (program_logic_teach.cpp).
  void UpdateDerivation();
  void ShowWorking(const Working& working);
  void PracticePress();
  // Draws the task on show and prompts for its first click.
  void ShowPracticeTask();
  void SetFeedback(const std::string& text);
  // Leaves practice and draws the list as it was.
  void LeavePractice();

  FaceParts face_;
  std::vector<std::string> unitFolders_;
  SharedState state_;
  FormulaList formulas_;
  // Every box goes through the tap, so that a press on the grid can say why it was refused.
  MessageTap messages_;
  std::unique_ptr<Plotter> plotter_;
  std::unique_ptr<FormulaStrip> strip_;
  std::unique_ptr<ClickSequencer> sequencer_;
  std::unique_ptr<GridKeyboard> keyboard_;
  std::vector<std::string> unitFiles_;
  // The full path of each unit's file, parallel to unitFiles_.
  std::vector<std::string> unitPaths_;
  // Each unit's title, parallel to unitFiles_.
  std::vector<std::string> unitTitles_;
  // The unit the list was loaded from, its index in unitFiles_; -1 where it came otherwise.
  int listUnit_ = -1;
  // The prompt the sequencer showed last, to show again when the strip must be cleared.
  std::string lastPrompt_;
  FormulaListObserver* listObserver_ = nullptr;
  bool inputControlsEnabled_ = true;
  std::vector<bool> reportedHidden_;
  bool redrawRunning_ = false;
  bool ending_ = false;
  // The bytes last kept, so that an unchanged list is not written again; whether the store
  // holds a copy of this run's (kept, or taken over from an earlier run).
  std::string kept_;
  bool keeping_ = false;
  // The restore question is up; a file to open waits for its answer.
  bool restoreAsked_ = false;
  std::optional<std::string> fileWaiting_;

  bool derivationShown_ = false;
  std::string derivationText_;
  // The unit the unit list shows selected; the keys move it without loading.
  int selectedUnit_ = -1;
  // The unit clicked last (its index in unitFiles_), which practice takes; -1 for none.
  int chosenUnit_ = -1;
  std::unique_ptr<PracticeSession> practice_;
  std::vector<GridPoint> practiceClicks_;
  // The pupil's wrong answer is on the grid: the next press draws the task again first.
  bool answerShown_ = false;
  bool practiceShuffled_ = false;
  PracticeClock clock_;
  WallClock wallClock_;
  // The unit, name and start of the practice under way, for the teacher's file.
  PracticeRun practiceRun_;
  std::unique_ptr<RandomSource> random_;
};

}  // namespace kaznel
