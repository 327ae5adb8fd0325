// The zoom of the whole program: the 拡大表示 menu and what a change of zoom does to the window.
#include <QActionGroup>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "render/surface_widget.h"
#include "ui/fixed_row_delegate.h"
#include "ui/main_window.h"
#include "ui/zoom_setting.h"
#include "widgets/picture_button.h"
#include "widgets/window_placement.h"
#include "widgets/window_zoom.h"

namespace kaznel {

namespace {

QString PercentText(double zoom) {
  return QStringLiteral("%1 %").arg(static_cast<int>(std::lround(zoom * 100.0)));
}

// The next level above (step +1) or below (step -1) `zoom`; the same at either end.
double NextLevel(double zoom, int step) {
  const auto levels = std::size(kZoomLevels);
  for (std::size_t i = 0; i < levels; ++i) {
    if (kZoomLevels[i] != zoom) continue;
    if (step > 0 && i + 1 < levels) return kZoomLevels[i + 1];
    if (step < 0 && i > 0) return kZoomLevels[i - 1];
  }
  return zoom;
}

}  // namespace

void MainWindow::CreateZoomMenu() {
  windowZoom_ = new WindowZoom(this);
  auto* display = menuBar()->findChild<QMenu*>(QStringLiteral("mnuDisplay"));
  QMenu* menu = display->addMenu(QString::fromUtf8("拡大表示(&Z)"));
  menu->setObjectName("mnuZoom");
  auto* levels = new QActionGroup(menu);
  for (const double level : kZoomLevels) {
    QAction* action = menu->addAction(PercentText(level));
    action->setObjectName(QStringLiteral("mnuZoom%1").arg(std::lround(level * 100.0)));
    action->setCheckable(true);
    action->setChecked(level == zoom_);
    action->setData(level);
    levels->addAction(action);
    connect(action, &QAction::triggered, this, [this, level] { ChooseZoom(level); });
    if (level == 1.0) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  }
  menu->addSeparator();
  QAction* larger = menu->addAction(QString::fromUtf8("拡大(&I)"));
  larger->setObjectName("mnuZoomIn");
  // Ctrl and "+" as the key is marked, and Ctrl and the key under "+" without Shift.
  larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                        QKeySequence(Qt::CTRL | Qt::Key_Equal),
                        QKeySequence(Qt::CTRL | Qt::Key_Semicolon)});
  connect(larger, &QAction::triggered, this, [this] { ChooseZoom(NextLevel(zoom_, 1)); });
  QAction* smaller = menu->addAction(QString::fromUtf8("縮小(&O)"));
  smaller->setObjectName("mnuZoomOut");
  smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(smaller, &QAction::triggered, this, [this] { ChooseZoom(NextLevel(zoom_, -1)); });
}

void MainWindow::ChooseZoom(double zoom) {
  SetZoom(zoom);
  StoreZoom(zoom);
}

void MainWindow::SetZoom(double zoom) {
  if (std::find(std::begin(kZoomLevels), std::end(kZoomLevels), zoom) == std::end(kZoomLevels)) {
    return;
  }
  if (zoom != zoom_) ApplyZoom(zoom);
  // Too large for the screen: the largest level that fits. The frame of a shown window counts.
  const QScreen* screen = this->screen();
  if (screen != nullptr) {
    const QSize area = screen->availableGeometry().size();
    while (zoom_ > kZoomLevels[0] &&
           (frameGeometry().width() > area.width() || frameGeometry().height() > area.height())) {
      ApplyZoom(NextLevel(zoom_, -1));
    }
  }
  if (isVisible()) KeepOnScreen(this);
}

void MainWindow::ApplyZoom(double zoom) {
  const double fishLeft = ToDesign(imgFish_->x());
  zoom_ = zoom;
  windowZoom_->SetZoom(zoom);
  const QPoint centre = frameGeometry().center();
  ZoomWindow(this, zoom);
  for (SurfaceWidget* box : {pctColor_, pctShiki_, pctCood_}) box->SetZoom(zoom);
  // The menu bar's height follows its font, not the zoom: the window is as large as the
  // designed area at this zoom plus the menu bar.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  LayOutTeachingArea();
  if (isVisible()) {
    QRect placed = frameGeometry();
    placed.moveCenter(centre);
    move(placed.topLeft());
  } else {
    CenterForm(this);
  }

  listRowHeight_ = (lstShiki_->height() - 2 * lstShiki_->frameWidth()) / kLegendRows;
  static_cast<FixedRowDelegate*>(lstShiki_->itemDelegate())->SetRowHeight(listRowHeight_);
  ApplyListWidths();
  imgFish_->move(ToWindow(fishLeft), imgFish_->y());
  DrawColorLegend();
  for (QAction* level : menuBar()->findChild<QMenu*>(QStringLiteral("mnuZoom"))->actions()) {
    if (level->isCheckable()) level->setChecked(level->data().toDouble() == zoom);
  }
}

void MainWindow::ApplyListWidths() {
  lstShiki_->resize(hsbShiki_->width() + ToWindow(hsbShiki_->value()), lstShiki_->height());
  // The value is the designed width of lstTangen in twips: the list widens from 2055 to
  // 2815 twips to the right, over the formula list, so that long unit titles can be read.
  lstTangen_->resize(ToWindow(hsbTangen_->value() / static_cast<double>(kTwipsPerPixel)),
                     lstTangen_->height());
}

int MainWindow::ToWindow(double designPixels) const {
  return static_cast<int>(std::lround(designPixels * zoom_));
}

double MainWindow::ToDesign(int windowPixels) const { return std::round(windowPixels / zoom_); }

}  // namespace kaznel
