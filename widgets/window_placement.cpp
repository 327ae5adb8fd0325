/*
 * Works out where top-level windows go: PlaceOnScreen centres a window's frame on the primary
 * screen's available area, raised by a lift, while PlaceBeside picks a side of an owner window and
 * clamps the result into the screen area.
 */
#include "widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kaznel {

namespace {

// 240 twips.
constexpr int kLiftPixels = 16;

void PlaceOnScreen(QWidget* window, int lift) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (window == nullptr || screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = window->frameGeometry().size();
  // move() places the frame's top-left corner.
  window->move(area.left() + (area.width() - outer.width()) / 2,
               area.top() + (area.height() - outer.height()) / 2 - lift);
}

}  // namespace

void CenterForm(QWidget* window) { PlaceOnScreen(window, kLiftPixels); }

QPoint PlaceBeside(const QRect& owner, const QRect& keepClear, const QSize& size,
                   const QRect& screenArea) {
  int x = 0;
  // QRect::right() is left + width - 1, so with owner right 999 and width 400 the window spans
  // 1000 to 1399 and fits an area whose right is 1399.
  if (owner.right() + size.width() <= screenArea.right()) {
    x = owner.right() + 1;
  } else if (owner.left() - size.width() >= screenArea.left()) {
    x = owner.left() - size.width();
  } else if (keepClear.left() - screenArea.left() >= screenArea.right() - keepClear.right()) {
    x = keepClear.left() - size.width();
  } else {
    x = keepClear.right() + 1;
  }
  // The max keeps the upper bound at or above the left edge, so a window wider than the screen is
  // pinned to the screen's left.
  x = std::clamp(x, screenArea.left(),
                 std::max(screenArea.left(), screenArea.right() + 1 - size.width()));
  const int y = std::clamp(owner.top(), screenArea.top(),
                           std::max(screenArea.top(), screenArea.bottom() + 1 - size.height()));
  return {x, y};
}

void CenterOnScreen(QWidget* window) { PlaceOnScreen(window, 0); }

}  // namespace kaznel
