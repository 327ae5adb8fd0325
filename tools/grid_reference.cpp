// The desktop's picture of the grid after a redraw of two formulas, for the page's test that
// both faces draw the same pixels at a scale of 1. Writes two binary PPM pictures: the grid
// as the desktop shows it, and the same drawing with its text left out, so that the test can
// tell the axis labels (whose fonts differ between the faces) from everything else.
//   grid_reference DESKTOP.ppm WITHOUT_TEXT.ppm
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "render/plotter.h"
#include "render/raster_surface.h"
#include "render_qt/image_surface.h"

namespace {

class NoText final : public kaznel::TextPainter {
 public:
  float LineSpacing(float points) override { return points; }
  void Paint(const kaznel::PixelImage&, long long, long long, float, double, kaznel::Argb,
             const std::string&) override {}
};

// The redraw of the page's test: y=1/4x^2, and y=x^2 on -2..3 with its dotted rest.
void Draw(kaznel::DrawingSurface& surface) {
  kaznel::Plotter plotter(surface);
  plotter.DrawGrid();
  kaznel::FormulaRecord whole{0, 0, 2, 1, kaznel::kNoLowerBound, kaznel::kNoUpperBound};
  kaznel::FormulaRecord domain{0, 0, 1, 1, -2, 3};
  plotter.DrawParabola(whole, 0);
  plotter.DrawParabola(domain, 1);
  plotter.DrawDottedParabola(domain, 1);
}

bool WritePpm(const char* path, const kaznel::RasterSurface& surface) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const int width = surface.DeviceWidth();
  const int height = surface.DeviceHeight();
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  const kaznel::Argb* pixels = surface.Pixels();
  for (int i = 0; i < width * height; ++i) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(pixels[i] >> 16),
                                  static_cast<unsigned char>(pixels[i] >> 8),
                                  static_cast<unsigned char>(pixels[i])};
    std::fwrite(rgb, 1, 3, file);
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grid_reference DESKTOP.ppm WITHOUT_TEXT.ppm\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  kaznel::ImageSurface desktop(kaznel::GridSurfaceSettings());
  Draw(desktop);
  kaznel::RasterSurface withoutText(kaznel::GridSurfaceSettings(), std::make_unique<NoText>());
  Draw(withoutText);
  return WritePpm(argv[1], desktop) && WritePpm(argv[2], withoutText) ? 0 : 1;
}
