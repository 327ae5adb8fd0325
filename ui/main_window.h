#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/click_sequencer.h"
#include "core/message_service.h"
#include "core/shared_state.h"
#include "ui/fish.h"

class QAction;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kaznel {

class ClickableLabel;
class FormulaStrip;
class ImageSurface;
class Plotter;
class QtLabel;
class QtListBox;
class SessionEnd;
class SurfaceWidget;
class WindowActions;
class WindowZoom;
struct DialogContext;
struct DialogMemory;

// The main window frmKaku: the grid, the formula strip, the formula list with its colour
// legend, the lesson units, the mode options, the commands and the fish. It is the click
// sequencer's host and lets pending window events run for the wait notice and the redraw.
//
// The area below the menu bar is 632 x 400 pixels (the designed 9480 x 6000 twips): the
// controls reach 628 x 387 pixels, so an area that also had to hold the title bar and the
// menu would cut off the bottom row of buttons and the grid. The frame, the title bar and the
// menu bar are added around it.
class MainWindow final : public QMainWindow, public InputHost, public EventPump {
  Q_OBJECT

 public:
  // Builds the window and runs its start-up: centring, caption, the lesson-unit index from
  // `programDirectory` (a missing index.ind is reported in a box through `messages`), the
  // empty grid and the first prompt. Boxes go through `messages`; the load, save, help and
  // version windows and the end of the program through `actions`.
  MainWindow(MessageService& messages, WindowActions& actions, std::string programDirectory,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // InputHost: the plotter on pctCood and the formula strip pctShiki.
  float DrawParabola(FormulaRecord& record, int index) override;
  float DrawDottedParabola(const FormulaRecord& record, int index) override;
  void DrawEndMarker(float a, float x, const FormulaRecord& record, int index) override;
  void ToggleVertexMarker(float x, float y) override;
  void TypesetFormula(const std::string& text) override;
  void ShowPrompt(const std::string& word) override;

  // Redraws the grid and every formula, showing the progress in lblNline and letting
  // pending events run once per formula; with an empty list it only draws the grid. Ignored
  // while a redraw is already running.
  void DisplayAll() override;
  // Scrolls lstShiki to its last 15 entries and redraws the legend.
  void ScrollListToEnd() override;
  // Disable / enable the input set of controls, in the designed order.
  void DisableControls() override;
  void EnableControls() override;

  // EventPump: lets the window system handle the events waiting for it.
  void ProcessPendingEvents() override;

  // The erase command (cmdSenClear): the empty grid; list, legend, strip and labels stay.
  void EraseGraph();
  // Removes the selected formula and redraws; abandons a running input instead.
  void DeleteFormula();
  // Removes every formula after the question "式とグラフをすべて消してもいいですか"; the strip
  // then shows the prompt for the next press.
  void DeleteAllFormulas();
  // Redraws the legend when lstShiki's first visible row is no longer the one the legend was
  // drawn for; runs whenever the list scrolls.
  void SyncLegendWithList();
  // One bar in each formula's colour for the rows from lstShiki's top index, at most 15.
  void DrawColorLegend();
  // Ends the program unless that would lose formulas: asks "ファイルに保存しますか" when a
  // formula was added since the last save, and on Cancel, or after Yes when nothing was
  // written, returns to the window with everything as it was (quit_question.h).
  void QuitProgram();
  // A log-out or shut-down: the same question where the session manager lets the program
  // ask, and the session stopped where the formulas would otherwise be lost.
  void CommitSessionData(SessionEnd& session);

  // The load command (cmdLoad, mnuRead): the load dialog, then DisplayAll after a load.
  void LoadCommand();
  // Opens a formula file given on the command line or dropped on the window, as the load
  // dialog's OK opens `path`: the list replaced and drawn, lblFileName set to the file's name,
  // the same boxes for a missing or broken file. Ignored while a redraw runs.
  void OpenFile(const std::string& path);
  // The save command (cmdSave, mnuSave).
  void SaveCommand();
  // The help command (cmdHelp, imgHelp, mnuUsage) and the version window (mnuAbout).
  void HelpCommand();
  void AboutCommand();

  // Lesson units: the click of lstTangen loads the selected unit's file and redraws.
  void LoadUnit();
  // The fish: a new random picture; one tick of timFish.
  void PickRandomFish();
  void MoveFish();

  // Zooms every window of the program (1 = 100 %): controls, fonts, the picture boxes drawn
  // at the new resolution, the dialogs opened from now on. The formula list, an input under
  // way, the selection and what the grid shows stay. A zoom at which the window would not fit
  // on its screen gives way to the largest level that fits; the window stays on the screen.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The 拡大表示 menu's choice: SetZoom, and the level is kept for the next start.
  void ChooseZoom(double zoom);

  // True while DisplayAll runs; commands that change the formula list wait for its end.
  bool RedrawRunning() const { return redrawRunning_; }

  // What the program shares between its parts, and the surfaces, for inspection.
  SharedState& State() { return state_; }
  ImageSurface& GridSurface() { return *gridSurface_; }
  ImageSurface& StripSurface() { return *stripSurface_; }
  ImageSurface& LegendSurface() { return *legendSurface_; }
  QtLabel& CountLabel() { return *lblNlineText_; }
  const std::vector<std::string>& UnitFiles() const { return unitFiles_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The legend and the scrolling of lstShiki work with pages of this many rows.
  static constexpr int kLegendRows = 15;

  void CreateControls();
  void CreateMenus();
  void CreateZoomMenu();
  void ApplyZoom(double zoom);
  // Widens lstShiki and lstTangen as far as their scroll bars say, at the current zoom.
  void ApplyListWidths();
  // Logical pixels of the window for design pixels, and back.
  int ToWindow(double designPixels) const;
  double ToDesign(int windowPixels) const;
  void SetTabOrder();
  void ConnectEvents();
  void ConnectSessionEnd();
  void FormLoad();
  void LoadUnitIndex();
  DialogContext MakeDialogContext();
  void ClickOption(Mode mode);
  void ListShikiClick();
  void ListTangenClick();
  void FishClick();
  // The controls that DisableControls and EnableControls switch, in the designed order.
  std::vector<QWidget*> InputSet() const;

  MessageService& messages_;
  WindowActions& actions_;
  std::string programDirectory_;
  SharedState state_;
  std::unique_ptr<DialogMemory> dialogMemory_;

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
  // The option that carries the mark, to put it back when a click has to be ignored.
  QRadioButton* markedOption_ = nullptr;

  std::unique_ptr<ImageSurface> gridSurface_;
  std::unique_ptr<ImageSurface> stripSurface_;
  std::unique_ptr<ImageSurface> legendSurface_;
  std::unique_ptr<Plotter> plotter_;
  std::unique_ptr<FormulaStrip> strip_;
  std::unique_ptr<QtListBox> lstShikiBox_;
  std::unique_ptr<QtListBox> lstTangenBox_;
  std::unique_ptr<QtLabel> lblNlineText_;
  std::unique_ptr<QtLabel> lblCoodText_;
  std::unique_ptr<QtLabel> lblFileNameText_;
  std::unique_ptr<ClickSequencer> sequencer_;
  WindowZoom* windowZoom_ = nullptr;
  double zoom_ = 1.0;

  std::vector<std::string> unitFiles_;
  // The full path of each unit's file, parallel to unitFiles_.
  std::vector<std::string> unitPaths_;
  // The prompt the sequencer showed last, to show again when the strip must be cleared.
  std::string lastPrompt_;
  FishRandom fishRandom_;
  FishTag fishTag_ = FishTag::None;
  int fishKind_ = 0;
  // Height in window pixels of one row of lstShiki: its rows share the list's height among the 15
  // rows that the legend and the scrolling page by.
  int listRowHeight_ = 0;
  bool redrawRunning_ = false;
  bool ending_ = false;
  bool shownOnce_ = false;
  // Set by a double-click on the fish: from then on it ignores clicks.
  bool fishAsleep_ = false;
};

}  // namespace kaznel
