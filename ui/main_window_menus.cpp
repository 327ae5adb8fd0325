// The menus, and what each click on the window's controls runs.
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "app/menu_table.h"
#include "render_qt/surface_widget.h"
#include "ui/key_names.h"
#include "ui/main_window.h"
#include "ui/paper_commands.h"
#include "ui/qt_list_box.h"
#include "widgets/picture_button.h"
#include "widgets/window_placement.h"

namespace kaznel {
namespace {

// Escape in an open menu closes it and leaves the menu bar as well, so that the keyboard is
// back on the control that had it at once, as the menu table has it (Qt alone leaves the
// bar's title focused until a second Escape).
class LeaveMenuBarOnEscape final : public QObject {
 public:
  explicit LeaveMenuBarOnEscape(QMenuBar* bar) : QObject(bar), bar_(bar) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      // Once the menu has closed: the bar's own Escape gives the focus back.
      QTimer::singleShot(0, bar_, [bar = bar_] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
      });
    }
    return false;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

void MainWindow::CreateMenus() {
  auto* leaveOnEscape = new LeaveMenuBarOnEscape(menuBar());
  for (const Menu& menu : MainMenus()) {
    QMenu* bar = menuBar()->addMenu(QString::fromUtf8(menu.caption));
    bar->setObjectName(menu.name);
    bar->installEventFilter(leaveOnEscape);
    for (const MenuItem& item : menu.items) {
      const QString caption = QString::fromUtf8(item.caption);
      switch (item.kind) {
        case MenuItemKind::Separator:
          bar->addSeparator()->setObjectName(item.name);
          break;
        case MenuItemKind::Submenu:
          bar->addMenu(caption)->setObjectName(item.name);
          break;
        case MenuItemKind::Command:
        case MenuItemKind::Check: {
          QAction* action = bar->addAction(caption);
          action->setObjectName(item.name);
          action->setCheckable(item.kind == MenuItemKind::Check);
          // A menu item runs its command directly, whether or not the button is enabled.
          connect(action, &QAction::triggered, this, [this, command = item.command](bool checked) {
            RunMenuCommand(command, checked);
          });
          break;
        }
      }
    }
  }
  for (const MenuShortcut& shortcut : MenuShortcuts()) {
    auto* action = menuBar()->findChild<QAction*>(QString::fromLatin1(shortcut.item));
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)));
    // The menu bar lives on the window, so its keys work wherever the focus is in it.
    action->setShortcutContext(Qt::WindowShortcut);
  }

  // The designed area and the menu bar at 100 %: the window is never smaller.
  setMinimumSize(form_->width(), form_->height() + menuBar()->sizeHint().height());
  resize(minimumSize());
}

void MainWindow::RunMenuCommand(MenuCommand command, bool checked) {
  switch (command) {
    case MenuCommand::Load:
      return LoadCommand();
    case MenuCommand::Save:
      return SaveCommand();
    case MenuCommand::End:
      return QuitProgram();
    case MenuCommand::Delete:
      return DeleteFormula();
    case MenuCommand::AllDelete:
      return DeleteAllFormulas();
    case MenuCommand::GraphDisplay:
      return DisplayAll();
    case MenuCommand::Erase:
      return EraseGraph();
    case MenuCommand::Derivation:
      return ChooseDerivation(checked);
    case MenuCommand::Usage:
      return HelpCommand();
    case MenuCommand::About:
      return AboutCommand();
    case MenuCommand::Practice:
      return StartPractice();
    case MenuCommand::PracticeReading:
      return StartReadingPractice();
    case MenuCommand::PracticeShuffle:
      return ChooseShuffle(checked);
    case MenuCommand::PracticeEnd:
      return EndPractice();
    case MenuCommand::ExportImage:
      return paperCommands_->ExportImage();
    case MenuCommand::Print:
      return paperCommands_->PrintGraph();
    case MenuCommand::Worksheet:
      return paperCommands_->MakeWorksheet();
    case MenuCommand::CopyGraph:
      return paperCommands_->CopyGraph();
    // Neither runs anything: a separator, and the zoom levels' own submenu.
    case MenuCommand::None:
    case MenuCommand::Zoom:
      return;
  }
}

void MainWindow::ConnectEvents() {
  auto onClick = [this](QObject* sender, void (MainWindow::*command)()) {
    if (auto* button = qobject_cast<QPushButton*>(sender)) {
      connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    } else if (auto* picture = qobject_cast<ClickableLabel*>(sender)) {
      connect(picture, &ClickableLabel::clicked, this, [this, command] { (this->*command)(); });
    }
  };
  onClick(cmdAllClear_, &MainWindow::DeleteAllFormulas);
  onClick(imgAllClear_, &MainWindow::DeleteAllFormulas);
  onClick(cmdDelete_, &MainWindow::DeleteFormula);
  onClick(cmdHelp_, &MainWindow::HelpCommand);
  onClick(imgHelp_, &MainWindow::HelpCommand);
  onClick(cmdLoad_, &MainWindow::LoadCommand);
  onClick(cmdEnd_, &MainWindow::QuitProgram);
  onClick(imgEnd_, &MainWindow::QuitProgram);
  onClick(cmdSave_, &MainWindow::SaveCommand);
  onClick(cmdDispAll_, &MainWindow::DisplayAll);
  onClick(imgDispAll_, &MainWindow::DisplayAll);
  onClick(cmdSenClear_, &MainWindow::EraseGraph);
  onClick(imgSenClear_, &MainWindow::EraseGraph);
  onClick(imgFish_, &MainWindow::FishClick);
  // The fish stops reacting for good, but keeps its colours: a disabled picture would be grey.
  connect(imgFish_, &ClickableLabel::doubleClicked, this, [this] { fishAsleep_ = true; });

  connect(modeOptions_, &QButtonGroup::idClicked, this,
          [this](int id) { logic_->SelectMode(static_cast<Mode>(id)); });
  const std::pair<ClickableLabel*, QRadioButton*> modeLabels[] = {{lblZeniki_, optZeniki_},
                                                                  {lblChuou_, optChuou_},
                                                                  {lblHanbun_, optHanbun_},
                                                                  {lblChouten_, optChouten_}};
  for (const auto& [label, option] : modeLabels) {
    // The label stands for its option: the mark moves with the mode, so the screen always
    // shows the mode that the next press uses.
    connect(label, &ClickableLabel::clicked, option, &QRadioButton::click);
  }

  connect(pctCood_, &SurfaceWidget::mouseMoved, this, [this](QPointF position) {
    logic_->TrackCursor(static_cast<float>(position.x()), static_cast<float>(position.y()));
  });
  connect(pctCood_, &SurfaceWidget::mousePressed, this, [this] { logic_->GridPress(); });

  lstShikiBox_->onClick = [this] { logic_->ClickFormula(lstShikiBox_->SelectedIndex()); };
  lstShikiBox_->onKeySelect = [this] { logic_->SelectFormula(lstShikiBox_->SelectedIndex()); };
  lstShikiBox_->onKey = [this](const QKeyEvent& key) { return logic_->FormulaListKey(KeyOf(key)); };
  // The list shows no selection now, so the delete command must not find one either.
  lstShikiBox_->onSelectionCleared = [this] { logic_->Formulas().Select(-1); };
  // Wheel, keys, the list's own scroll bar and the program's scrolling all move this bar.
  connect(lstShiki_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { SyncLegendWithList(); });
  lstTangenBox_->onClick = [this] { logic_->ClickUnit(lstTangenBox_->SelectedIndex()); };
  lstTangenBox_->onKey = [this](const QKeyEvent& key) { return logic_->UnitListKey(KeyOf(key)); };
  lstTangenBox_->onKeySelect = [this] { logic_->SelectUnit(lstTangenBox_->SelectedIndex()); };

  connect(hsbShiki_, &QScrollBar::valueChanged, this, [this] {
    ApplyListWidths();
    // The wider list lies over the grid and must stay readable.
    lstShiki_->raise();
  });
  connect(hsbTangen_, &QScrollBar::valueChanged, this, [this] {
    ApplyListWidths();
    lstTangen_->raise();
  });
  connect(timFish_, &QTimer::timeout, this, &MainWindow::MoveFish);
}

}  // namespace kaznel
