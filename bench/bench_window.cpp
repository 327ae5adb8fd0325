// The main window resized with a full list: what a drag of the window's edge or a maximise
// costs, the zoom of every control and the three pictures drawn again at the new resolution.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "quiet_window.h"
#include "render_qt/fonts.h"
#include "render_qt/image_surface.h"
#include "ui/main_window.h"
#include "ui/window_actions.h"

namespace {

using kaznel::bench::NoBoxes;
using kaznel::bench::NoWindows;

// 45 formulas of every kind, drawn.
void FillList(kaznel::MainWindow& window) {
  for (int i = 0; i < kaznel::kFormulaCapacity; ++i) {
    const float vx = static_cast<float>(i % 7 - 3);
    const float vy = static_cast<float>(i % 5 - 2);
    const float dx = static_cast<float>(1 + i % 4);
    const float dy = static_cast<float>((i % 2 == 0 ? 1 : -1) * (1 + i % 6));
    const float low = i % 3 == 0 ? kaznel::kNoLowerBound : vx - 3.0f;
    const float high = i % 3 == 1 ? vx + 3.0f : kaznel::kNoUpperBound;
    window.Logic().Formulas().Add({"y=x^2", {vx, vy, vx + dx, vy + dy, low, high}});
  }
  window.DisplayAll();
}

// Alternates between two window sizes, as a drag of the edge does; the argument is the larger
// width (the height follows a 16:9 screen less its task bar).
void BM_ResizeWith45Formulas(benchmark::State& state) {
  QTemporaryDir folder;
  NoBoxes boxes;
  NoWindows windows;
  kaznel::MainWindow window(boxes, windows, folder.path().toStdString());
  window.show();
  FillList(window);
  const auto width = static_cast<int>(state.range(0));
  const QSize sizes[] = {QSize(width, width * 9 / 16 - 40),
                         QSize(width * 9 / 10, width * 9 / 10 * 9 / 16 - 40)};
  int turn = 0;
  for (auto _ : state) {
    window.resize(sizes[turn++ % 2]);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.GridSurface().Image().constBits());
  }
  state.counters["zoom"] = window.Zoom();
}
BENCHMARK(BM_ResizeWith45Formulas)
    ->ArgName("width")
    ->Arg(1280)
    ->Arg(1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  kaznel::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
