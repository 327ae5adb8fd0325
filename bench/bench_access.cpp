// A key on the grid as a keyboard or screen-reader user presses it: the key event through the
// window, the logic's answer (the cursor moved, lblCood and the announcement updated), and
// the cursor painted over the grid. The window is on the offscreen platform; painting is
// forced with repaint() so that the drawing is part of what is measured.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>

#include "quiet_window.h"
#include "ui/main_window.h"
#include "ui/window_actions.h"

namespace {

using kaznel::bench::NoBoxes;
using kaznel::bench::NoWindows;

struct Window {
  Window() : window(boxes, windows, std::filesystem::temp_directory_path().string()) {
    window.show();
    QApplication::processEvents();
    grid = window.findChild<QWidget*>(QStringLiteral("pctCood"));
    grid->setFocus();
    // As with a screen reader running: every announcement goes out as an event.
    QAccessible::setActive(true);
  }
  NoBoxes boxes;
  NoWindows windows;
  kaznel::MainWindow window;
  QWidget* grid = nullptr;
};

// Alternating right and left arrows: every key moves the cursor, so every key repaints.
void BM_ArrowKeyOnTheGrid(benchmark::State& state) {
  static Window* window = new Window;
  bool right = true;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(window->grid, &press);
    window->grid->repaint();
    right = !right;
  }
}
BENCHMARK(BM_ArrowKeyOnTheGrid)->Unit(benchmark::kMicrosecond);

// A formula of the whole domain entered at the cursor, then deleted again, so that the list
// stays short: Enter through the click sequencer, the curve drawn, the reading composed.
void BM_EnterOnTheGrid(benchmark::State& state) {
  static Window* window = new Window;
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(window->grid, &up);
  QApplication::sendEvent(window->grid, &right);
  for (auto _ : state) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window->grid, &enter);
    window->grid->repaint();
    state.PauseTiming();
    window->window.Logic().Formulas().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterOnTheGrid)->Unit(benchmark::kMicrosecond);

// The same press by the mouse, for comparison: the work behind Enter is a click's work.
void BM_ClickOnTheGrid(benchmark::State& state) {
  static Window* window = new Window;
  // Grid point (1, 5), inside the one-pixel frame.
  const QPointF at(1 + 160 + 16, 1 + 160 - 80);
  QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window->grid, &move);
  for (auto _ : state) {
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window->grid, &press);
    window->grid->repaint();
    state.PauseTiming();
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(window->grid, &release);
    window->window.Logic().Formulas().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClickOnTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
