// The zoom of the whole program: the 拡大表示 menu and what a change of zoom does to the window.
#include <QActionGroup>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/messages.h"
#include "app/window_layout.h"
#include "render_qt/surface_widget.h"
#include "ui/fixed_row_delegate.h"
#include "ui/main_window.h"
#include "ui/zoom_setting.h"
#include "widgets/picture_button.h"
#include "widgets/window_placement.h"
#include "widgets/window_zoom.h"

namespace kaznel {

namespace {

// The designed area below the menu bar, in pixels at 100 %; the teaching parts below it
// add their height while they are shown (DesignHeight).
constexpr double kDesignWidth = TwipsToPixels(layout::kForm.width);

QString PercentText(double zoom) {
  return QStringLiteral("%1 %").arg(static_cast<int>(std::lround(zoom * 100.0)));
}

// The next level of the menu above (step +1) or below (step -1) `zoom`, which may lie between
// levels; `zoom` itself when there is none.
double NextLevel(double zoom, int step) {
  constexpr double kSame = 1e-9;
  if (step > 0) {
    for (const double level : kZoomLevels) {
      if (level > zoom + kSame) return level;
    }
  } else {
    for (auto level = std::rbegin(kZoomLevels); level != std::rend(kZoomLevels); ++level) {
      if (*level < zoom - kSame) return *level;
    }
  }
  return zoom;
}

int Percent(double zoom) { return static_cast<int>(std::lround(zoom * 100.0)); }

// How much taller than now `bar` is at `zoom`: its items are as tall as their texts in the
// zoomed font, the style's margins stay as they are.
int MenuBarGrowth(const QMenuBar* bar, double zoom) {
  const auto tallest = [bar](const QFontMetrics& metrics) {
    int height = metrics.height();
    for (const QAction* item : bar->actions()) {
      height = std::max(height, metrics.size(Qt::TextShowMnemonic, item->text()).height());
    }
    return height;
  };
  return tallest(QFontMetrics(FontAtZoom(bar, zoom))) - tallest(bar->fontMetrics());
}

}  // namespace

void MainWindow::CreateZoomMenu() {
  windowZoom_ = new WindowZoom(this);
  // The submenu stands where the menu table puts it; its levels depend on the screen.
  auto* menu = menuBar()->findChild<QMenu*>(QStringLiteral("mnuZoom"));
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
  // The screen may have changed since the levels were last looked at.
  connect(menu, &QMenu::aboutToShow, this, [this] { UpdateZoomLevels(); });
}

void MainWindow::ChooseZoom(double zoom) {
  SetZoom(zoom);
  StoreZoom(zoom_);
}

bool MainWindow::ZoomFits(double zoom) const {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return true;
  const QSize area = screen->availableGeometry().size();
  // The frame is known once the window is shown; the menu bar's height follows the zoom.
  const QSize frame = frameGeometry().size() - geometry().size();
  const double menu = menuBar()->sizeHint().height() * zoom / zoom_;
  const double width = kDesignWidth * zoom + frame.width();
  const double height = DesignHeight() * zoom + menu + frame.height();
  return width <= area.width() + 0.5 && height <= area.height() + 0.5;
}

void MainWindow::SetZoom(double zoom) {
  if (!(zoom >= kZoomLevels[0]) || !std::isfinite(zoom)) return;
  if (!ZoomFits(zoom)) {
    double taken = kZoomLevels[0];
    for (const double level : kZoomLevels) {
      if (level < zoom && ZoomFits(level)) taken = level;
    }
    const Message box = messages::ZoomDoesNotFit(Percent(zoom), Percent(taken));
    messages_.ShowMessage(box.text, box.style, box.title);
    zoom = taken;
  }
  if (isMaximized() || isFullScreen()) showNormal();
  if (zoom != zoom_) ApplyZoom(zoom);
  ResizeToZoom();
}

void MainWindow::ResizeToZoom() {
  const QPoint centre = frameGeometry().center();
  sizingWindow_ = true;
  resize(form_->width(), form_->height() + menuBar()->sizeHint().height());
  sizingWindow_ = false;
  if (isVisible()) {
    QRect placed = frameGeometry();
    placed.moveCenter(centre);
    move(placed.topLeft());
    KeepOnScreen(this);
  } else {
    CenterForm(this);
  }
  CentreDesignArea();
}

double MainWindow::DesignHeight() const {
  return TwipsToPixels(layout::kForm.height +
                       TeachingAreaHeight(practiceBarShown_, derivationPanelShown_));
}

void MainWindow::FitToWindow() {
  // A zoom changes the menu bar's height and so the room below it: the zoom taken must fit
  // the room that is left once the menu bar has its new height, or the window's layout would
  // ask for a second zoom at once. The largest zoom that fits where the menu bar has its
  // height at `menuZoom`:
  const auto fits = [this](double menuZoom) {
    const int growth = menuZoom == zoom_ ? 0 : MenuBarGrowth(menuBar(), menuZoom);
    return std::max(kZoomLevels[0], std::min(stage_->width() / kDesignWidth,
                                             (stage_->height() - growth) / DesignHeight()));
  };
  const double now = fits(zoom_);
  const bool smaller = now < zoom_ - 1e-9;
  // A larger zoom must gain more than the rounding of the menu bar's height, or the two
  // would chase each other.
  if (smaller || now > zoom_ * 1.01) {
    // Taken with the menu bar as tall as at a zoom no smaller than itself, a zoom fits.
    const double settled = fits(now);
    const double factor = settled > now ? fits(settled) : settled;
    if (smaller || factor > zoom_ * 1.01) ApplyZoom(factor);
  }
  CentreDesignArea();
}

void MainWindow::CentreDesignArea() {
  form_->move(std::max(0, (stage_->width() - form_->width()) / 2),
              std::max(0, (stage_->height() - form_->height()) / 2));
}

void MainWindow::ApplyZoom(double zoom) {
  const double fishLeft = ToDesign(imgFish_->x());
  zoom_ = zoom;
  windowZoom_->SetZoom(zoom);
  // The window's layout, not the design, places the central widget.
  const QRect stage = stage_->geometry();
  sizingWindow_ = true;
  ZoomWindow(this, zoom);
  stage_->setGeometry(stage);
  sizingWindow_ = false;
  for (SurfaceWidget* box : {pctColor_, pctShiki_, pctCood_}) box->SetZoom(zoom);
  PlaceTeachingArea();

  listRowHeight_ = (lstShiki_->height() - 2 * lstShiki_->frameWidth()) / kLegendRows;
  static_cast<FixedRowDelegate*>(lstShiki_->itemDelegate())->SetRowHeight(listRowHeight_);
  ApplyListWidths();
  imgFish_->move(ToWindow(fishLeft), imgFish_->y());
  DrawColorLegend();
  UpdateZoomLevels();
}

void MainWindow::UpdateZoomLevels() {
  for (QAction* level : menuBar()->findChild<QMenu*>(QStringLiteral("mnuZoom"))->actions()) {
    if (!level->isCheckable()) continue;
    const double value = level->data().toDouble();
    const bool fits = ZoomFits(value);
    level->setEnabled(fits);
    QString text = PercentText(value);
    if (!fits)
      text += QStringLiteral("（%1）").arg(QString::fromStdString(messages::ZoomLevelTooLarge()));
    level->setText(text);
    level->setChecked(std::fabs(value - zoom_) < 1e-9);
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
