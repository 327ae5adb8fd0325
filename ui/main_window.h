#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/fish.h"
#include "app/main_view.h"
#include "app/menu_table.h"
#include "app/program_logic.h"
#include "core/formula_list.h"
#include "core/message_service.h"
#include "core/shared_state.h"

class QAction;
class QButtonGroup;
class QPainter;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kaznel {

class ClickableLabel;
class PaperCommands;
class CursorOverlay;
class FocusRing;
class ImageSurface;
class LazyTextCanvas;
class QtLabel;
class QtListBox;
class SessionEnd;
class SurfaceWidget;
class WindowActions;
class WindowZoom;
struct DialogContext;
struct DialogMemory;

// The main window frmKaku, the desktop face of ProgramLogic: the grid, the formula strip, the
// formula list with its colour legend, the lesson units, the mode options, the commands and the
// fish. It shows what the logic tells it and forwards the user's events; the decisions are the
// logic's.
//
// The designed area below the menu bar is 632 x 400 pixels (9480 x 6000 twips): the controls
// reach 628 x 387 pixels, so an area that also had to hold the title bar and the menu would
// cut off the bottom row of buttons and the grid. The frame, the title bar and the menu bar are
// added around it. The window can be resized and maximised: the designed area then scales by
// one factor in both directions to the largest size that the window holds, centred in it.
class MainWindow final : public QMainWindow, public MainView, private FormulaListObserver {
  Q_OBJECT

 public:
  // Builds the window and runs its start-up: centring, caption, the lesson-unit index from
  // `programDirectory` (a missing index.ind is reported in a box through `messages`), the
  // empty grid and the first prompt. Boxes go through `messages`; the load, save, help and
  // version windows and the end of the program through `actions`. Unsaved formulas are kept in
  // `recovery` when one is given (it outlives the window).
  MainWindow(MessageService& messages, WindowActions& actions, std::string programDirectory,
             QWidget* parent = nullptr, RecoveryStore* recovery = nullptr);
  ~MainWindow() override;

  // The commands, forwarded to the logic (tests drive the window through them too).
  void DisplayAll() { logic_->DisplayAll(); }
  void EraseGraph() { logic_->EraseGraph(); }
  void DeleteFormula() { logic_->DeleteFormula(); }
  void DeleteAllFormulas() { logic_->DeleteAllFormulas(); }
  void QuitProgram() { logic_->QuitProgram(); }
  void LoadCommand() { logic_->LoadCommand(); }
  void OpenFile(const std::string& path) { logic_->OpenFile(path); }
  void SaveCommand() { logic_->SaveCommand(); }
  void HelpCommand() { OpenHelp(); }
  void AboutCommand() { OpenAbout(); }
  // 練習 and 導出: practice on the unit clicked last, its buttons, and the derivation panel
  // with the choice kept for the next start.
  void StartPractice();
  void StartReadingPractice();
  void PracticeAnswer() { logic_->PracticeRevealAnswer(); }
  void PracticeNext() { logic_->PracticeNext(); }
  void EndPractice() { logic_->EndPractice(); }
  void ChooseDerivation(bool shown);
  // Tells the logic when lstShiki's first visible row changed; runs whenever the list scrolls.
  void SyncLegendWithList();
  // A log-out or shut-down: the same question where the session manager lets the program
  // ask, and the session stopped where the formulas would otherwise be lost.
  void CommitSessionData(SessionEnd& session);

  // The fish: a new random picture; one tick of timFish.
  void PickRandomFish();
  void MoveFish();

  // MainView.
  void SetInputControlsEnabled(bool enabled) override;
  void ShowControls(std::span<const char* const> names, bool shown) override;
  void ShowLegend(const std::vector<LegendBar>& bars) override;
  void ShowHiddenFormulas(const std::vector<bool>& hidden) override;
  void ShowUnits(const std::vector<std::string>& titles) override;
  void ShowUnitSelection(int index) override;
  void ShowMode(int mode) override;
  void ShowGridCursor(bool shown, float x, float y) override;
  void ShowStripText(const std::string& text, const std::string& spoken) override;
  void Announce(const std::string& text) override;
  void OpenLoadDialog(std::function<void()> closed) override;
  void OpenSaveDialog(std::function<void()> closed) override;
  void OpenHelp() override;
  void OpenAbout() override;
  void EndProgram() override;
  void ShowDerivationPanel(bool shown) override;
  void ShowDerivationText(const std::string& text) override;
  void ShowPracticeBar(bool shown) override;
  void AskPupilName(std::function<void(std::optional<std::string>)> answered) override;
  void SavePracticeResults(const std::string& csv, const std::string& fileName) override;

  // Zooms every window of the program by any factor of 1 (100 %) or more, and sizes the window
  // to it (out of the maximised state): controls, fonts, the picture boxes drawn at the new
  // resolution, the dialogs opened from now on. The formula list, an input under way, the
  // selection and what the grid shows stay. A zoom at which the window would not fit on its
  // screen gives way to the largest level of the 拡大表示 menu that fits, with a box saying so;
  // the window stays on the screen.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The 拡大表示 menu's choice: SetZoom, and the zoom taken is kept for the next start.
  void ChooseZoom(double zoom);
  // Whether the window at `zoom` fits on its screen; the menu disables the levels that do not.
  bool ZoomFits(double zoom) const;

  // True while DisplayAll runs; commands that change the formula list wait for its end.
  bool RedrawRunning() const { return logic_->RedrawRunning(); }

  // The logic behind the window, what it shares between its parts, and the surfaces, for
  // inspection.
  ProgramLogic& Logic() { return *logic_; }
  SharedState& State() { return logic_->State(); }
  const FormulaList& Formulas() const { return logic_->Formulas(); }
  ImageSurface& GridSurface() { return *gridSurface_; }
  ImageSurface& StripSurface() { return *stripSurface_; }
  ImageSurface& LegendSurface() { return *legendSurface_; }
  ImageSurface& DerivationSurface();
  QtLabel& CountLabel() { return *lblNlineText_; }
  const std::vector<std::string>& UnitFiles() const { return logic_->UnitFiles(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The legend and the scrolling of lstShiki work with pages of this many rows.
  static constexpr int kLegendRows = FormulaList::kVisibleRows;

  void FormulaListChanged(FormulaListObserver::Change change) override;
  // Draws the legend's bars again (after a zoom the rows have moved).
  void DrawColorLegend();
  // pctCood above a scale of 1: the grid's lines, and the logic's picture stroked smooth.
  void PaintSmoothGrid(QPainter& painter, double scale);

  void CreateControls();
  void CreateMenus();
  void CreateZoomMenu();
  // The practice bar and the derivation panel below the designed area (main_window_teach.cpp).
  void CreateTeachingParts();
  // Sets the check items mnuDerivation and mnuPracticeShuffle as they were left.
  void RestoreTeachingChoices();
  // Runs the command of a menu item; `checked` is a check item's new state.
  void RunMenuCommand(MenuCommand command, bool checked);
  void ChooseShuffle(bool shuffled);
  // Places the teaching parts at the current zoom, the designed area growing by those shown.
  void PlaceTeachingArea();
  // The derivation panel pctDerivation with its surface, made at its first use.
  ImageSurface& MakeDerivationPanel();
  // PlaceTeachingArea, then the window follows the designed area's new height.
  void LayOutTeachingArea();
  // The designed area's height in pixels at 100 %, with the teaching parts shown.
  double DesignHeight() const;
  // Zooms the window's content, leaving the window's size as it is.
  void ApplyZoom(double zoom);
  // The window's size for the current zoom, its centre kept.
  void ResizeToZoom();
  // After a resize: the largest zoom whose designed area the window holds, centred.
  void FitToWindow();
  void CentreDesignArea();
  // Enables the menu's levels that fit, each of the others with the reason beside it.
  void UpdateZoomLevels();
  // Widens lstShiki and lstTangen as far as their scroll bars say, at the current zoom.
  void ApplyListWidths();
  // Logical pixels of the window for design pixels, and back.
  int ToWindow(double designPixels) const;
  double ToDesign(int windowPixels) const;
  void SetTabOrder();
  // Names for screen readers, the grid's keys and cursor, the focus ring.
  void SetUpAccess();
  // Gives each entry of lstShiki its reading, with 非表示 while its curve is off the grid.
  void ReadListEntries();
  void ConnectEvents();
  void ConnectSessionEnd();
  void FormLoad();
  DialogContext MakeDialogContext();
  void FishClick();
  // The controls that DisableControls and EnableControls switch, in the designed order.
  std::vector<QWidget*> InputSet() const;

  MessageService& messages_;
  WindowActions& actions_;
  std::string programDirectory_;
  std::unique_ptr<DialogMemory> dialogMemory_;

  // The central widget: holds the designed area form_, centred, at any window size.
  QWidget* stage_ = nullptr;
  QWidget* form_ = nullptr;
  QListWidget* lstTangen_ = nullptr;
  QScrollBar* hsbTangen_ = nullptr;
  QLabel* lblMode_ = nullptr;
  ClickableLabel* imgFish_ = nullptr;
  QRadioButton* optZeniki_ = nullptr;
  ClickableLabel* lblZeniki_ = nullptr;
  QRadioButton* optChuou_ = nullptr;
  ClickableLabel* lblChuou_ = nullptr;
  QRadioButton* optHanbun_ = nullptr;
  ClickableLabel* lblHanbun_ = nullptr;
  QRadioButton* optChouten_ = nullptr;
  ClickableLabel* lblChouten_ = nullptr;
  ClickableLabel* imgAllClear_ = nullptr;
  QPushButton* cmdAllClear_ = nullptr;
  QPushButton* cmdDelete_ = nullptr;
  ClickableLabel* imgHelp_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
  QPushButton* cmdLoad_ = nullptr;
  ClickableLabel* imgEnd_ = nullptr;
  QPushButton* cmdEnd_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* lblZahyoN_ = nullptr;
  QLabel* lblCood_ = nullptr;
  QLabel* Label3_ = nullptr;
  QLabel* lblFileName_ = nullptr;
  QLabel* lblNline_ = nullptr;
  SurfaceWidget* pctColor_ = nullptr;
  QListWidget* lstShiki_ = nullptr;
  QScrollBar* hsbShiki_ = nullptr;
  ClickableLabel* imgDispAll_ = nullptr;
  QPushButton* cmdDispAll_ = nullptr;
  ClickableLabel* imgSenClear_ = nullptr;
  QPushButton* cmdSenClear_ = nullptr;
  SurfaceWidget* pctShiki_ = nullptr;
  SurfaceWidget* pctCood_ = nullptr;
  QTimer* timFish_ = nullptr;
  QButtonGroup* modeOptions_ = nullptr;
  QWidget* fraPractice_ = nullptr;
  QLabel* lblFeedback_ = nullptr;
  QPushButton* cmdPracticeAnswer_ = nullptr;
  QPushButton* cmdPracticeNext_ = nullptr;
  QPushButton* cmdPracticeEnd_ = nullptr;
  SurfaceWidget* pctDerivation_ = nullptr;
  QAction* mnuDerivation_ = nullptr;
  PaperCommands* paperCommands_ = nullptr;
  bool practiceBarShown_ = false;
  bool derivationPanelShown_ = false;

  std::unique_ptr<ImageSurface> gridSurface_;
  // The grid's lines alone, at the grid's scale: what the smooth picture draws its curves on
  // (made when a zoom first paints it).
  std::unique_ptr<ImageSurface> gridLines_;
  std::unique_ptr<ImageSurface> stripSurface_;
  std::unique_ptr<ImageSurface> legendSurface_;
  // The derivation panel and its pixels are made when first drawn on or shown
  // (MakeDerivationPanel).
  std::unique_ptr<ImageSurface> derivationSurface_;
  std::unique_ptr<LazyTextCanvas> derivationCanvas_;
  std::unique_ptr<QtLabel> lblFeedbackText_;
  std::unique_ptr<QtListBox> lstShikiBox_;
  std::unique_ptr<QtListBox> lstTangenBox_;
  std::unique_ptr<QtLabel> lblNlineText_;
  std::unique_ptr<QtLabel> lblCoodText_;
  std::unique_ptr<QtLabel> lblFileNameText_;
  std::unique_ptr<ProgramLogic> logic_;
  WindowZoom* windowZoom_ = nullptr;
  CursorOverlay* gridCursor_ = nullptr;
  FocusRing* focusRing_ = nullptr;
  double zoom_ = 1.0;
  // Set while the program itself sizes the window, so the resize is not taken as the user's.
  bool sizingWindow_ = false;

  std::vector<LegendBar> legendBars_;
  FishRandom fishRandom_;
  FishTag fishTag_ = FishTag::None;
  int fishKind_ = 0;
  // Height in window pixels of one row of lstShiki: its rows share the list's height among the 15
  // rows that the legend and the scrolling page by.
  int listRowHeight_ = 0;
  bool shownOnce_ = false;
  // Set by a double-click on the fish: from then on it ignores clicks.
  bool fishAsleep_ = false;
};

}  // namespace kaznel
