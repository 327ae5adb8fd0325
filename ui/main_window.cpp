#include "ui/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "core/formula_strip.h"
#include "dialogs/file_dialogs.h"
#include "render/image_surface.h"
#include "render/plotter.h"
#include "render/surface_widget.h"
#include "ui/file_drop.h"
#include "ui/paper_commands.h"
#include "ui/qt_list_box.h"
#include "ui/window_actions.h"
#include "widgets/picture_button.h"
#include "widgets/window_placement.h"

namespace kaznel {
namespace {

constexpr const char* kCaption = "Kaznel　Version 1.50 04/03/01Morivale";

}  // namespace

MainWindow::MainWindow(MessageService& messages, WindowActions& actions,
                       std::string programDirectory, QWidget* parent)
    : QMainWindow(parent),
      messages_(messages),
      actions_(actions),
      programDirectory_(std::move(programDirectory)),
      dialogMemory_(std::make_unique<DialogMemory>()) {
  setObjectName("frmKaku");
  CreateControls();
  CreateMenus();
  CreateZoomMenu();
  PaperCommands::Attach(*this, state_, *lstShikiBox_, *plotter_, messages_);
  SetTabOrder();
  ConnectEvents();
  ConnectSessionEnd();
  FormLoad();
  setAcceptDrops(true);
  installEventFilter(new FileDropFilter(this, [this](const std::string& path) { OpenFile(path); }));
}

MainWindow::~MainWindow() {
  // The picture boxes show surfaces that this window owns, so the controls go first.
  delete form_;
}

void MainWindow::FormLoad() {
  state_.NewLine = "\r\n";
  CenterForm(this);
  setWindowTitle(QString::fromUtf8(kCaption));
  LoadUnitIndex();
  plotter_->DrawGrid();
  state_.InputMode = Mode::ModeZeniki;
  timFish_->stop();
  state_.ListClickEnabled = false;
  ShowPrompt("通過点");
  state_.Modified = false;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    pctCood_->setFocus();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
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

float MainWindow::DrawParabola(FormulaRecord& record, int index) {
  return plotter_->DrawParabola(record, index);
}

float MainWindow::DrawDottedParabola(const FormulaRecord& record, int index) {
  return plotter_->DrawDottedParabola(record, index);
}

void MainWindow::DrawEndMarker(float a, float x, const FormulaRecord& record, int index) {
  plotter_->DrawEndMarker(a, x, record, index);
}

void MainWindow::ToggleVertexMarker(float x, float y) { plotter_->ToggleVertexMarker(x, y); }

void MainWindow::TypesetFormula(const std::string& text) { strip_->TypesetFormula(text); }

void MainWindow::ShowPrompt(const std::string& word) {
  lastPrompt_ = word;
  strip_->ShowPrompt(word);
}

void MainWindow::ProcessPendingEvents() { QCoreApplication::processEvents(); }

std::vector<QWidget*> MainWindow::InputSet() const {
  return {hsbTangen_,  hsbShiki_,  imgDispAll_, imgHelp_,  imgEnd_,    imgSenClear_,
          cmdDispAll_, cmdHelp_,   cmdEnd_,     cmdLoad_,  cmdSave_,   cmdSenClear_,
          lblZeniki_,  lblHanbun_, lblChouten_, lblChuou_, optZeniki_, optHanbun_,
          optChouten_, optChuou_,  lstTangen_,  lstShiki_};
}

void MainWindow::DisableControls() {
  for (QWidget* control : InputSet()) control->setEnabled(false);
}

void MainWindow::EnableControls() {
  for (QWidget* control : InputSet()) control->setEnabled(true);
}

DialogContext MainWindow::MakeDialogContext() {
  return DialogContext{state_,    *lstShikiBox_,     *lblFileNameText_,
                       messages_, programDirectory_, *dialogMemory_};
}

void MainWindow::LoadCommand() {
  if (redrawRunning_) return;
  DialogContext context = MakeDialogContext();
  actions_.RunLoadDialog(context, this);
  if (state_.LoadResult == "OK") DisplayAll();
}

void MainWindow::OpenFile(const std::string& path) {
  if (redrawRunning_) return;
  DialogContext context = MakeDialogContext();
  const std::string name = std::filesystem::path(path).filename().string();
  if (LoadNamedFile(context, path, name) == 1) DisplayAll();
}

void MainWindow::SaveCommand() {
  DialogContext context = MakeDialogContext();
  actions_.RunSaveCommand(context, this);
}

void MainWindow::HelpCommand() { actions_.ShowHelp(this, programDirectory_); }

void MainWindow::AboutCommand() { actions_.ShowAbout(this); }

void MainWindow::ClickOption(Mode mode) {
  if (redrawRunning_) {
    // The mode stays as it is; put the mark back where the current selection had it.
    markedOption_->setChecked(true);
    return;
  }
  markedOption_ = qobject_cast<QRadioButton*>(modeOptions_->button(static_cast<int>(mode)));
  sequencer_->SelectMode(mode);
}

}  // namespace kaznel
