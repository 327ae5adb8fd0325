// Writes a picture of what the grid and the formula strip show, drawn by the program's own
// surfaces, plotter and typesetter: render_sample [output.png]
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "core/formula_record.h"
#include "core/formula_strip.h"
#include "core/message_service.h"
#include "render/plotter.h"
#include "render_qt/fonts.h"
#include "render_qt/image_surface.h"

namespace {

// Draws the surface's image at (x, y) inside a one-pixel frame, as a picture box shows it.
void PlaceFramed(QPainter& painter, int x, int y, const kaznel::ImageSurface& surface) {
  const int frame = kaznel::kSurfaceFrameWidth;
  painter.setPen(QColor(0, 0, 0));
  painter.drawRect(x, y, surface.Width() + 2 * frame - 1, surface.Height() + 2 * frame - 1);
  painter.drawImage(x + frame, y + frame, surface.Image());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  kaznel::InstallFontSubstitutions();
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "render_sample.png";

  kaznel::ImageSurface grid(kaznel::GridSurfaceSettings());
  kaznel::Plotter plotter(grid);
  plotter.DrawGrid();

  using kaznel::FormulaRecord;
  constexpr float kOpen = kaznel::kNoLowerBound;
  constexpr float kOpenHigh = kaznel::kNoUpperBound;
  FormulaRecord records[] = {
      {0, 0, 1, 1, kOpen, kOpenHigh},     // y=x^2
      {-3, 0, -1, -2, kOpen, kOpenHigh},  // y=-1/2(x+3)^2
      {0, 0, 2, 1, -2, kOpenHigh},        // y=1/4x^2 (x≧-2)
      {3, 2, 4, 0, 5, 1},                 // y=-2(x-3)^2+2 (1≦x≦5), bounds stored in reverse
      {0, -3, 1, -2, kOpen, kOpenHigh},   // y=x^2-3
  };
  for (int i = 0; i < 5; ++i) plotter.DrawParabola(records[i], i);
  // A domain input in progress: the whole parabola dotted, then the first bound's marker.
  const FormulaRecord pending{0, 0, 2, -1, -6, kOpenHigh};
  plotter.DrawDottedParabola(pending, 5);
  plotter.DrawEndMarker(-0.25f, -6.0f, pending, 5);
  // A vertex waiting for its passing point.
  plotter.ToggleVertexMarker(-7, 3);

  kaznel::ImageSurface strip(kaznel::StripSurfaceSettings());
  kaznel::FormulaStrip typesetter(strip);
  typesetter.TypesetFormula("y=-1/2(x+3)^2");
  kaznel::ImageSurface secondStrip(kaznel::StripSurfaceSettings());
  kaznel::FormulaStrip secondTypesetter(secondStrip);
  secondTypesetter.TypesetFormula("y=1/4x^2 (x≧-2)");
  kaznel::ImageSurface promptStrip(kaznel::StripSurfaceSettings());
  kaznel::FormulaStrip prompter(promptStrip);
  prompter.ShowPrompt("変域");

  const int gap = 6;
  const int stripHeight = strip.Height() + 2 * kaznel::kSurfaceFrameWidth;
  const int gridHeight = grid.Height() + 2 * kaznel::kSurfaceFrameWidth;
  QImage sheet(strip.Width() + 2 * kaznel::kSurfaceFrameWidth + 2 * gap,
               3 * stripHeight + gridHeight + 5 * gap, QImage::Format_RGB32);
  sheet.fill(QColor(192, 192, 192));
  {
    QPainter painter(&sheet);
    int y = gap;
    PlaceFramed(painter, gap, y, strip);
    y += stripHeight + gap;
    PlaceFramed(painter, gap, y, grid);
    y += gridHeight + gap;
    PlaceFramed(painter, gap, y, secondStrip);
    y += stripHeight + gap;
    PlaceFramed(painter, gap, y, promptStrip);
  }
  if (!sheet.save(output)) {
    std::fprintf(stderr, "cannot write %s\n", output.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
