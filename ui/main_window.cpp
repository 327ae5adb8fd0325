/*
 * The main window frmKaku. The constructor builds the controls, then hands their surfaces and
 * labels to ProgramLogic, which owns the formulas and the program's state. It registers as the
 * logic's list observer, so FormulaListChanged copies the formula list into lstShiki. Menus, paper
 * commands and events are wired only after the logic exists, because they use it. Dialogs, help,
 * about and the end of the program go through WindowActions, and the event filter keeps the legend
 * in line with the list.
 */
#include "ui/main_window.h"

#include "app/version.h"
#include "app/window_layout.h"

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "app/lazy_text_canvas.h"
#include "core/formula_strip.h"
#include "dialogs/file_dialogs.h"
#include "render/plotter.h"
#include "render_qt/image_surface.h"
#include "render_qt/surface_widget.h"
#include "ui/file_drop.h"
#include "ui/paper_commands.h"
#include "ui/program_folders.h"
#include "ui/qt_list_box.h"
#include "ui/window_actions.h"
#include "widgets/picture_button.h"
#include "widgets/window_placement.h"

namespace kaznel {

MainWindow::MainWindow(MessageService& messages, WindowActions& actions,
                       std::string programDirectory, QWidget* parent, RecoveryStore* recovery)
    : QMainWindow(parent),
      messages_(messages),
      actions_(actions),
      programDirectory_(std::move(programDirectory)),
      dialogMemory_(std::make_unique<DialogMemory>()) {
  setObjectName("frmKaku");
  CreateControls();
  CreateTeachingParts();
  // The logic holds references to surfaces and labels made by CreateControls and
  // CreateTeachingParts, so those two must run first.
  logic_ = std::make_unique<ProgramLogic>(
      FaceParts{*gridSurface_, *stripSurface_, *lblNlineText_, *lblCoodText_, *lblFileNameText_,
                *this, messages_, recovery, derivationCanvas_.get(), lblFeedbackText_.get()},
      UnitFoldersOfThisRun(programDirectory_));
  // This is cleared again in the destructor, so the logic never calls a destroyed observer.
  logic_->SetListObserver(this);
  CreateMenus();
  CreateZoomMenu();
  RestoreTeachingChoices();
  // defaultTitle asks the logic at each use, so the paper title follows the current state rather
  // than the one at construction.
  paperCommands_ =
      &PaperCommands::Attach(*this, logic_->Formulas(), logic_->GridPlotter(), messages_);
  paperCommands_->defaultTitle = [this] { return logic_->PaperTitle(); };
  SetTabOrder();
  SetUpAccess();
  ConnectEvents();
  ConnectSessionEnd();
  // Runs after ConnectEvents, so the controls are already wired when logic_->Start() runs.
  FormLoad();
  setAcceptDrops(true);
  // The filter is parented to the window and is deleted with it. A dropped file reaches OpenFile
  // as an absolute path, after the drop has been answered.
  installEventFilter(new FileDropFilter(this, [this](const std::string& path) { OpenFile(path); }));
}

MainWindow::~MainWindow() {
  logic_->SetListObserver(nullptr);
  // The picture boxes show surfaces that this window owns, so the controls go first.
  delete stage_;
}

void MainWindow::FormLoad() {
  CenterForm(this);
  setWindowTitle(QString::fromUtf8(kCaption));
  timFish_->stop();
  logic_->Start();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // shownOnce_ makes this run once; later shows move neither the focus nor offer the leftover
  // again.
  if (!shownOnce_) {
    shownOnce_ = true;
    pctCood_->setFocus();
    // Once the window is there to show what is restored.
    QTimer::singleShot(0, this, [this] { logic_->OfferLeftover(); });
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The list's frame follows its font, which a zoom changes only once the style has polished
  // it again: the rows then move, and the legend's bars with them.
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && lstShiki_ != nullptr &&
      watched == lstShiki_->viewport()) {
    DrawColorLegend();
  }
  // Skipped while sizingWindow_ is set, so a resize made during a fit starts no second fit.
  if (event->type() == QEvent::Resize && watched == stage_ && !sizingWindow_) FitToWindow();
  if (event->type() == QEvent::MouseMove) {
    if (watched == lstShiki_->viewport()) {
      SyncLegendWithList();
    } else if (watched == form_) {
      // Only the window's own background counts, not the controls on it.
      const auto* move = static_cast<QMouseEvent*>(event);
      if (form_->childAt(move->position().toPoint()) == nullptr) SyncLegendWithList();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Each name is looked up under form_ at every call, in InputSetNames' order; callers use the
// pointers unchecked, so every name must name a child.
std::vector<QWidget*> MainWindow::InputSet() const {
  std::vector<QWidget*> controls;
  for (const char* name : InputSetNames()) {
    controls.push_back(form_->findChild<QWidget*>(QString::fromLatin1(name)));
  }
  return controls;
}

void MainWindow::SetInputControlsEnabled(bool enabled) {
  for (QWidget* control : InputSet()) control->setEnabled(enabled);
}

void MainWindow::ShowControls(std::span<const char* const> names, bool shown) {
  for (const char* name : names) {
    form_->findChild<QWidget*>(QString::fromLatin1(name))->setVisible(shown);
  }
}

void MainWindow::ShowUnits(const std::vector<std::string>& titles) {
  lstTangenBox_->Clear();
  for (const std::string& title : titles) lstTangenBox_->Append(title);
}

void MainWindow::ShowUnitSelection(int index) { lstTangenBox_->ShowSelection(index); }

void MainWindow::ShowMode(int mode) {
  // A mode with no button in the group leaves the options as they were.
  if (QAbstractButton* option = modeOptions_->button(mode)) option->setChecked(true);
}

void MainWindow::FormulaListChanged(FormulaListObserver::Change change) {
  const FormulaList& formulas = logic_->Formulas();
  // Entries rebuilds the whole list and then restores the selection and top row; Selection and
  // TopIndex move only those.
  switch (change) {
    case FormulaListObserver::Change::Entries: {
      lstShikiBox_->Clear();
      for (const Formula& formula : formulas.Entries()) lstShikiBox_->Append(formula.text);
      lstShikiBox_->ShowSelection(formulas.Selected());
      lstShikiBox_->SetTopIndex(formulas.TopIndex());
      return;
    }
    case FormulaListObserver::Change::Selection:
      lstShikiBox_->ShowSelection(formulas.Selected());
      return;
    case FormulaListObserver::Change::TopIndex:
      lstShikiBox_->SetTopIndex(formulas.TopIndex());
      return;
  }
}

DialogContext MainWindow::MakeDialogContext() {
  // A fresh context each time, but dialogMemory_ is shared, so what the dialogs remember lasts
  // between openings.
  return DialogContext{*logic_, messages_, programDirectory_, *dialogMemory_};
}

void MainWindow::OpenLoadDialog(std::function<void()> closed) {
  DialogContext context = MakeDialogContext();
  actions_.RunLoadDialog(context, this);
  // closed, when given, runs once the dialog call has returned.
  if (closed) closed();
}

void MainWindow::OpenSaveDialog(std::function<void()> closed) {
  DialogContext context = MakeDialogContext();
  actions_.RunSaveDialog(context, this);
  if (closed) closed();
}

void MainWindow::OpenHelp() { actions_.ShowHelp(this, programDirectory_); }

void MainWindow::OpenAbout() { actions_.ShowAbout(this); }

void MainWindow::EndProgram() { actions_.EndProgram(); }

}  // namespace kaznel
