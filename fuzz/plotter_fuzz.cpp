// The plotter drawing an arbitrary record (any floats, NaN and infinities included) onto the
// recording surface and onto the image surface. Every drawing ends after a bounded number of
// surface calls, and the drawings that invert pixels restore the image when made twice.

#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/formula_record.h"
#include "fuzz_support.h"
#include "render/plotter.h"
#include "render_qt/fonts.h"
#include "render_qt/image_surface.h"
#include "support/recording_surface.h"

namespace {

using namespace kaznel;
using fuzz::Check;

// The plotter samples at most 2 * 4096 points a curve; the rest are a few settings and
// markers.
constexpr std::size_t kMaxCallsPerDrawing = 2 * 4096 + 32;

struct Drawing {
  FormulaRecord record;
  int index = 0;
  float markerX = 0.0f;
  float markerY = 0.0f;
  int labelColour = 0;
  std::string label;
};

// Runs each of the plotter's drawings on `surface`; `afterEach` sees the surface after each.
template <typename Surface, typename Step>
void DrawAll(Surface& surface, const Drawing& d, Step afterEach) {
  Plotter plotter(surface);
  FormulaRecord record = d.record;
  const float drawn = plotter.DrawParabola(record, d.index);
  afterEach("DrawParabola");
  Check(IsValid(d.record) || drawn == 0.0f, "an invalid record draws nothing and gives 0");
  const float a = IsValid(d.record) ? Coefficient(d.record) : 0.0f;
  plotter.DrawEndMarker(a, d.markerX, d.record, d.index);
  afterEach("DrawEndMarker");
  surface.SetRasterMode(RasterMode::NotXorPen);
  plotter.DrawDottedParabola(d.record, d.index);
  afterEach("DrawDottedParabola");
  plotter.ToggleVertexMarker(d.markerX, d.markerY);
  afterEach("ToggleVertexMarker");
  plotter.PrintOnGrid(d.markerX, d.markerY, d.label, d.labelColour);
  afterEach("PrintOnGrid");
}

void DrawOnRecordingSurface(const Drawing& d) {
  // One surface for every input, so that its record keeps its capacity; it is reset to the
  // settings of a new surface each time.
  static testing::RecordingSurface surface;
  surface.SetRasterMode(RasterMode::CopyPen);
  surface.SetPenWidth(1);
  surface.SetFillStyle(FillStyle::Transparent);
  surface.calls.clear();
  std::size_t before = 0;
  DrawAll(surface, d, [&](const char*) {
    Check(surface.calls.size() - before <= kMaxCallsPerDrawing, "a drawing is bounded");
    before = surface.calls.size();
  });
}

void DrawOnImageSurface(const Drawing& d) {
  ImageSurface surface(GridSurfaceSettings());
  Plotter plotter(surface);
  DrawAll(surface, d, [](const char*) {});

  // Inverting drawings made twice leave every pixel as it was.
  const QImage before = surface.Image().copy();
  surface.SetRasterMode(RasterMode::NotXorPen);
  plotter.DrawDottedParabola(d.record, d.index);
  surface.SetRasterMode(RasterMode::NotXorPen);
  plotter.DrawDottedParabola(d.record, d.index);
  Check(surface.Image() == before, "a dotted parabola drawn twice in NOT-XOR leaves no trace");
  plotter.ToggleVertexMarker(d.markerX, d.markerY);
  plotter.ToggleVertexMarker(d.markerX, d.markerY);
  Check(surface.Image() == before, "the vertex marker toggled twice leaves no trace");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Text is drawn with Qt's fonts, which need a GUI application; no screen is used.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  InstallFontSubstitutions();
  // The grid with its labels, once: Qt's font caches are filled before the first input.
  ImageSurface surface(GridSurfaceSettings());
  Plotter(surface).DrawGrid();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputCursor input(data, size);
  Drawing d;
  for (float* field : {&d.record.VertexX, &d.record.VertexY, &d.record.PointX, &d.record.PointY,
                       &d.record.DomainLow, &d.record.DomainHigh}) {
    *field = input.Float();
  }
  d.index = input.Byte();
  d.markerX = input.Float();
  d.markerY = input.Float();
  d.labelColour = static_cast<std::int32_t>(input.Bits());
  d.label = input.Rest();
  DrawOnRecordingSurface(d);
  DrawOnImageSurface(d);
  return 0;
}
