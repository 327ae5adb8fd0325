#include "widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

void CenterOnScreen(QWidget* window) { PlaceOnScreen(window, 0); }

}  // namespace kaznel
