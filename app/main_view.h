#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/legend.h"

namespace kaznel {

// What the program's logic asks of the face that shows the main window (the Qt window or the
// page). The face shows and forwards; every decision is made by ProgramLogic.
class MainView {
 public:
  virtual ~MainView() = default;

  // Enables or disables the input set of controls (in their designed order) around an input
  // of several presses.
  virtual void SetInputControlsEnabled(bool enabled) = 0;
  // Shows or hides the controls named (their objectName on the desktop, their id on the page).
  virtual void ShowControls(std::span<const char* const> names, bool shown) = 0;
  // Redraws the colour legend beside the formula list with these bars.
  virtual void ShowLegend(const std::vector<LegendBar>& bars) = 0;
  // Which formulas' curves the grid does not show, by list index: their rows are greyed. Told
  // whenever that changes; a face that shows no difference may ignore it.
  virtual void ShowHiddenFormulas(const std::vector<bool>& hidden) { (void)hidden; }
  // Fills the lesson-unit list with these titles, in order (once, at start).
  virtual void ShowUnits(const std::vector<std::string>& titles) = 0;
  // Shows entry `index` of the unit list selected (-1: none) without loading it.
  virtual void ShowUnitSelection(int index) = 0;
  // Marks the option of the mode that is now selected.
  virtual void ShowMode(int mode) = 0;

  // Shows the grid's keyboard cursor at (x, y) of the grid surface, in its design pixels, or
  // hides it. The cursor lies over the picture and is never drawn into the surface, so hiding
  // it leaves the curves' pixels exactly as they were.
  virtual void ShowGridCursor(bool shown, float x, float y) = 0;
  // What the formula strip shows now, as plain text and as its reading aloud, for a screen
  // reader.
  virtual void ShowStripText(const std::string& text, const std::string& spoken) = 0;
  // Hands a screen reader what a key or a press on the grid did, to be read at once.
  virtual void Announce(const std::string& text) = 0;

  // Opens the face's load dialog; it calls ProgramLogic::LoadFromDialog on its OK and `closed`
  // once it has closed, loaded or not.
  virtual void OpenLoadDialog(std::function<void()> closed) = 0;
  // Opens the face's save dialog; it calls ProgramLogic::SaveAs on its OK and `closed` once it
  // has closed, written or not.
  virtual void OpenSaveDialog(std::function<void()> closed) = 0;
  virtual void OpenHelp() = 0;
  virtual void OpenAbout() = 0;

  // The program ends now (on the page: returns to its starting state).
  virtual void EndProgram() = 0;

  // The teaching parts. A face that has none of them keeps these defaults.
  //
  // Shows or hides the derivation panel pctDerivation below the designed window, which grows
  // by the panel's height while it is shown.
  virtual void ShowDerivationPanel(bool /*shown*/) {}
  // The working on the panel as text, for screen readers; empty when it shows none.
  virtual void ShowDerivationText(const std::string& /*text*/) {}
  // Shows or hides the practice bar (lblFeedback and the practice buttons) below the window.
  virtual void ShowPracticeBar(bool /*shown*/) {}
  // Asks the pupil's name once at the start of practice; `answered` gets it, or none when the
  // pupil cancelled. May answer later.
  virtual void AskPupilName(std::function<void(std::optional<std::string>)> answered) {
    answered(std::string());
  }
  // Offers the practice results (`csv`, the file's bytes) to be saved under a name like
  // `fileName`.
  virtual void SavePracticeResults(const std::string& /*csv*/, const std::string& /*fileName*/) {}
};

}  // namespace kaznel
