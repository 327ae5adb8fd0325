// Drawing benchmarks on the real QImage surface: the full redraw of 45 formulas and records
// with extreme coefficients from files; and the paper exports of a full list.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <limits>
#include <vector>

#include "core/formula_record.h"
#include "core/message_service.h"
#include "render/plotter.h"
#include "render_qt/fonts.h"
#include "render_qt/image_surface.h"
#include "render_qt/paper_export.h"
#include "render_qt/png_encoder.h"
#include "render_qt/smooth_grid.h"

namespace {

using kaznel::FormulaRecord;
using kaznel::kNoLowerBound;
using kaznel::kNoUpperBound;

// 45 formulas as clicks make them: whole parabolas, closed domains and half-lines, steep and
// flat, with vertices across the grid.
std::vector<FormulaRecord> ClickFormulas() {
  std::vector<FormulaRecord> records;
  for (int i = 0; i < kaznel::kFormulaCapacity; ++i) {
    const float vx = static_cast<float>(i % 7 - 3);
    const float vy = static_cast<float>(i % 5 - 2);
    const float dx = static_cast<float>(1 + i % 4);
    const float dy = static_cast<float>((i % 2 == 0 ? 1 : -1) * (1 + i % 6));
    float low = kNoLowerBound;
    float high = kNoUpperBound;
    if (i % 3 == 1) {
      low = vx - 4.0f;
      high = vx + 3.0f;
    } else if (i % 3 == 2) {
      low = vx - 2.0f;
    }
    records.push_back({vx, vy, vx + dx, vy + dy, low, high});
  }
  return records;
}

// DisplayAll's drawing: the grid, every curve, and the dotted parabola of each bounded entry.
void DrawAll(kaznel::Plotter& plotter, std::vector<FormulaRecord> records) {
  plotter.DrawGrid();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    FormulaRecord& record = records[static_cast<std::size_t>(i)];
    plotter.DrawParabola(record, i);
    if (kaznel::HasLowerBound(record) || kaznel::HasUpperBound(record)) {
      plotter.DrawDottedParabola(record, i);
    }
  }
}

// The argument is the zoom in percent: 200 draws every design pixel as 2 x 2 device pixels.
void BM_DisplayAll45(benchmark::State& state) {
  kaznel::ImageSurface surface(kaznel::GridSurfaceSettings());
  surface.SetScale(static_cast<double>(state.range(0)) / 100.0);
  kaznel::Plotter plotter(surface);
  const std::vector<FormulaRecord> records = ClickFormulas();
  for (auto _ : state) {
    DrawAll(plotter, records);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_DisplayAll45)
    ->ArgName("zoom")
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond);

// A zoom change: the image made anew and the log of a full redraw drawn on it again.
void BM_Rescale45(benchmark::State& state) {
  kaznel::ImageSurface surface(kaznel::GridSurfaceSettings());
  kaznel::Plotter plotter(surface);
  DrawAll(plotter, ClickFormulas());
  bool large = false;
  for (auto _ : state) {
    large = !large;
    surface.SetScale(large ? 2.0 : 1.0);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_Rescale45)->Unit(benchmark::kMicrosecond);

// The most samples that clicks can ask for: 45 whole parabolas with |a| = 1/400.
void BM_DisplayAll45Flattest(benchmark::State& state) {
  kaznel::ImageSurface surface(kaznel::GridSurfaceSettings());
  kaznel::Plotter plotter(surface);
  const std::vector<FormulaRecord> records(
      kaznel::kFormulaCapacity, FormulaRecord{10, -10, -10, -9, kNoLowerBound, kNoUpperBound});
  for (auto _ : state) {
    DrawAll(plotter, records);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_DisplayAll45Flattest)->Unit(benchmark::kMicrosecond);

void BM_DrawGrid(benchmark::State& state) {
  kaznel::ImageSurface surface(kaznel::GridSurfaceSettings());
  kaznel::Plotter plotter(surface);
  for (auto _ : state) {
    plotter.DrawGrid();
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_DrawGrid)->Unit(benchmark::kMicrosecond);

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const std::array<FormulaRecord, 6> kExtremeRecords = {{
    {0, 0, 1e18f, 1, kNoLowerBound, kNoUpperBound},       // tiny a
    {0, 0, 1e-10f, 1e10f, kNoLowerBound, kNoUpperBound},  // huge a
    {0, 0, 1e-30f, 1, kNoLowerBound, kNoUpperBound},      // a overflows to infinity
    {kNaN, 0, 1, 1, kNoLowerBound, kNoUpperBound},
    {0, 0, 1, 1, -kInf, kInf},
    {0, 0, 1, 1, -1e6f, 1e6f},
}};

// One curve and one dotted parabola of an extreme record from a file.
void BM_ExtremeRecord(benchmark::State& state) {
  kaznel::ImageSurface surface(kaznel::GridSurfaceSettings());
  kaznel::Plotter plotter(surface);
  plotter.DrawGrid();
  const FormulaRecord source = kExtremeRecords[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    FormulaRecord record = source;
    benchmark::DoNotOptimize(plotter.DrawParabola(record, 1));
    benchmark::DoNotOptimize(plotter.DrawDottedParabola(record, 1));
  }
}
BENCHMARK(BM_ExtremeRecord)
    ->ArgName("record")
    ->DenseRange(0, static_cast<int>(kExtremeRecords.size()) - 1)
    ->Unit(benchmark::kMicrosecond);

// A full list on paper: every curve, the list beside the graph, as a teacher exports it.
std::vector<kaznel::PaperFormula> PaperList() {
  std::vector<kaznel::PaperFormula> formulas;
  const std::vector<FormulaRecord> records = ClickFormulas();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    formulas.push_back({i % 2 == 0 ? "y=-1/2(x+3)^2+2" : "y=2x^2 (1≦x≦5)",
                        records[static_cast<std::size_t>(i)], i, true});
  }
  return formulas;
}

void BM_ExportPaper45(benchmark::State& state) {
  const std::vector<kaznel::PaperFormula> formulas = PaperList();
  kaznel::ExportOptions options;
  options.format = static_cast<kaznel::PaperFormat>(state.range(0));
  options.scale = 4;
  options.withList = state.range(1) != 0;
  for (auto _ : state) {
    const QByteArray bytes = kaznel::ExportGraph(formulas, options);
    benchmark::DoNotOptimize(bytes.constData());
  }
}
// format 0 PNG at 4x, 1 SVG, 2 PDF; list 0 the graph alone, 1 with the formula list beside it.
BENCHMARK(BM_ExportPaper45)
    ->ArgNames({"format", "list"})
    ->ArgsProduct({{static_cast<int>(kaznel::PaperFormat::Png),
                    static_cast<int>(kaznel::PaperFormat::Svg),
                    static_cast<int>(kaznel::PaperFormat::Pdf)},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The encoding alone of the 4x picture with its list, by libpng: its row filter, zlib's level
// and zlib's strategy; the file size is a counter. The export uses ExportPngEncoding().
void BM_EncodePng45(benchmark::State& state) {
  const QImage image = kaznel::RenderGraphImage(PaperList(), 4, true, kaznel::PaperStyle{});
  const kaznel::PngEncoding encoding{static_cast<int>(state.range(0)),
                                     static_cast<int>(state.range(1)),
                                     static_cast<int>(state.range(2))};
  qint64 size = 0;
  for (auto _ : state) {
    const QByteArray bytes = kaznel::EncodePng(image, encoding);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.constData());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodePng45)
    ->ArgNames({"filter", "level", "strategy"})
    ->ArgsProduct({{PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_ALL_FILTERS},
                   {1, 2, 3, 6},
                   {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_RLE}})
    ->Unit(benchmark::kMillisecond);

// Qt's writer at the quality the export used before, for comparison.
void BM_EncodePng45Qt(benchmark::State& state) {
  const QImage image = kaznel::RenderGraphImage(PaperList(), 4, true, kaznel::PaperStyle{});
  qint64 size = 0;
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 80);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.constData());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodePng45Qt)->Unit(benchmark::kMillisecond);

// The drawing alone of the 4x picture with its list.
void BM_RenderGraphImage45(benchmark::State& state) {
  const std::vector<kaznel::PaperFormula> formulas = PaperList();
  QSize size;
  for (auto _ : state) {
    const QImage image = kaznel::RenderGraphImage(formulas, 4, true, kaznel::PaperStyle{});
    size = image.size();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["width"] = size.width();
  state.counters["height"] = size.height();
}
BENCHMARK(BM_RenderGraphImage45)->Unit(benchmark::kMillisecond);

void BM_Worksheet45(benchmark::State& state) {
  const std::vector<kaznel::PaperFormula> formulas = PaperList();
  kaznel::WorksheetOptions options;
  options.title = "二次関数のグラフ";
  options.date = "2026年4月1日";
  for (auto _ : state) {
    const QByteArray bytes = kaznel::ExportWorksheet(formulas, options);
    benchmark::DoNotOptimize(bytes.constData());
  }
}
BENCHMARK(BM_Worksheet45)->Unit(benchmark::kMillisecond);

// The grid's smooth picture of 45 formulas, as the window paints it at a zoom: every curve,
// and the dotted parabola of each bounded entry. The argument is the scale in percent.
void BM_SmoothPicture45(benchmark::State& state) {
  kaznel::GridPicture picture;
  const std::vector<FormulaRecord> records = ClickFormulas();
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    const FormulaRecord& record = records[static_cast<std::size_t>(i)];
    picture.curves.push_back({kaznel::BuildCurveShape(record), kaznel::ColorForIndex(i), false});
    if (kaznel::HasLowerBound(record) || kaznel::HasUpperBound(record)) {
      picture.curves.push_back(
          {kaznel::BuildWholeCurveShape(record), kaznel::ColorForIndex(i), true});
    }
  }
  const double scale = static_cast<double>(state.range(0)) / 100.0;
  const int side = static_cast<int>(321 * scale);
  QImage image(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(kaznel::kSmoothPixelCentre, kaznel::kSmoothPixelCentre);
    kaznel::PaintGridPicture(painter, picture);
  }
}
BENCHMARK(BM_SmoothPicture45)->Arg(150)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  kaznel::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
