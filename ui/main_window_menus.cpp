// The menus, and what each click on the window's controls runs.
#include <QButtonGroup>
#include <QKeySequence>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "render_qt/surface_widget.h"
#include "ui/main_window.h"
#include "ui/qt_list_box.h"
#include "widgets/picture_button.h"
#include "widgets/window_placement.h"

namespace kaznel {

void MainWindow::CreateMenus() {
  struct Item {
    const char* name;
    const char* caption;
    void (MainWindow::*command)();
    // The command's key, the same on every desktop (a classroom's written instructions name it),
    // or none.
    const char* key = nullptr;
  };
  auto addMenu = [this](const char* name, const char* caption, std::initializer_list<Item> items) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    for (const Item& item : items) {
      if (item.command == nullptr) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(item.name);
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(item.name);
      if (item.key != nullptr) {
        action->setShortcut(QKeySequence(QString::fromLatin1(item.key)));
        // The menu bar lives on the window, so its keys work wherever the focus is in it.
        action->setShortcutContext(Qt::WindowShortcut);
      }
      // A menu item runs its command directly, whether or not the button is enabled.
      connect(action, &QAction::triggered, this,
              [this, command = item.command] { (this->*command)(); });
    }
  };
  addMenu("mnuFile", "ﾌｧｲﾙ(&F)",
          {{"mnuRead", "読み込み(&R)", &MainWindow::LoadCommand, "Ctrl+O"},
           {"mnuSave", "保存(&S)", &MainWindow::SaveCommand, "Ctrl+S"},
           {"mnuSpace", "-", nullptr},
           {"mnuEnd", "終了(&X)", &MainWindow::QuitProgram, "Ctrl+Q"}});
  addMenu("mnuEdit", "編集(&E)",
          {{"mnuDelete", "削除(&D)", &MainWindow::DeleteFormula},
           {"mnuAllDelete", "全削除(&A)", &MainWindow::DeleteAllFormulas}});
  addMenu("mnuDisplay", "表示(&V)",
          {{"mnuGraphDisplay", "グラフ表示(&D)", &MainWindow::DisplayAll},
           {"mnuErace", "消去(&E)", &MainWindow::EraseGraph}});
  addMenu("mnuHelp", "ヘルプ(&H)",
          {{"mnuUsage", "使い方(&U)", &MainWindow::HelpCommand, "F1"},
           {"mnuAbout", "バージョン情報(&A)", &MainWindow::AboutCommand}});

  // The designed area and the menu bar at 100 %: the window is never smaller.
  setMinimumSize(form_->width(), form_->height() + menuBar()->sizeHint().height());
  resize(minimumSize());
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
  lstShikiBox_->onToggle = [this] { logic_->ToggleFormula(lstShikiBox_->SelectedIndex()); };
  // The list shows no selection now, so the delete command must not find one either.
  lstShikiBox_->onSelectionCleared = [this] { logic_->Formulas().Select(-1); };
  // Wheel, keys, the list's own scroll bar and the program's scrolling all move this bar.
  connect(lstShiki_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { SyncLegendWithList(); });
  lstTangenBox_->onClick = [this] { logic_->ClickUnit(lstTangenBox_->SelectedIndex()); };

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
