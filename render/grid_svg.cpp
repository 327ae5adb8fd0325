#include "render/grid_svg.h"

#include <cmath>

#include "render/drawing_surface.h"
#include "render/plotter.h"
#include "render/raster_surface.h"
#include "render/svg_text.h"

namespace kaznel {

namespace {

// Writes what is drawn as SVG elements. Each pixel the raster would paint is a unit square of
// the picture. Only the copy pen is meant (the grid's drawing): the other pens combine with
// the pixels under them, which a picture of shapes has not got.
class SvgRecordingSurface final : public DrawingSurface {
 public:
  explicit SvgRecordingSurface(const SurfaceSettings& settings) : settings_(settings) {
    fore_ = settings.fore;
    fontPoints_ = settings.fontPoints;
  }

  std::string Document() {
    EndPath();
    const std::string width = std::to_string(settings_.width);
    const std::string height = std::to_string(settings_.height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " + height +
           "\" preserveAspectRatio=\"none\">" + body_ + "</svg>";
  }

  void Clear() override {
    path_.clear();
    body_ = "<rect width=\"" + std::to_string(settings_.width) + "\" height=\"" +
            std::to_string(settings_.height) + "\" fill=\"" + SvgColour(settings_.background) +
            "\"/>";
    x_ = 0.0f;
    y_ = 0.0f;
  }
  void MoveTo(float x, float y) override {
    x_ = x;
    y_ = y;
  }
  // The raster sets text with the top of its font box at the position; the picture's text
  // hangs from the same line.
  void PrintText(const std::string& text) override {
    EndPath();
    body_ += "<text class=\"grid-label\" x=\"" + SvgNumber(std::round(x_)) + "\" y=\"" +
             SvgNumber(std::round(y_)) + "\" font-size=\"" +
             std::to_string(DesignPixelSize(fontPoints_)) + "\"" +
             (settings_.bold ? " font-weight=\"bold\"" : "") + " fill=\"" + SvgColour(fore_) +
             "\" dominant-baseline=\"text-before-edge\">" + SvgEscaped(text) + "</text>";
  }
  void SetFontSize(float points) override { fontPoints_ = points; }

  void SetRasterMode(RasterMode mode) override { mode_ = mode; }
  RasterMode GetRasterMode() const override { return mode_; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  int PenWidth() const override { return penWidth_; }
  void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
  FillStyle GetFillStyle() const override { return fillStyle_; }
  void SetFillColor(Rgb colour) override { fill_ = colour; }
  void SetForeColor(Rgb colour) override { fore_ = colour; }

  void PlotPoint(float x, float y, Rgb colour) override {
    EndPath();
    body_ += "<rect x=\"" + SvgNumber(std::round(x)) + "\" y=\"" + SvgNumber(std::round(y)) +
             "\" width=\"1\" height=\"1\" fill=\"" + SvgColour(colour) + "\"/>";
    MoveTo(x, y);
  }
  // The line through the pixels' centres, as wide as the pen; its end pixel is left out as the
  // raster leaves it. Lines drawn one after another with the same pen make one path.
  void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) override {
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length > 0.0) {
      const std::string stroke = " stroke=\"" + SvgColour(colour) + "\" stroke-width=\"" +
                                 std::to_string(penWidth_) + "\"";
      if (stroke != pathStroke_) EndPath();
      pathStroke_ = stroke;
      const double dx = (x2 - x1) / length;
      const double dy = (y2 - y1) / length;
      path_ += "M" + SvgNumber(x1 + 0.5) + " " + SvgNumber(y1 + 0.5) + "L" +
               SvgNumber(x2 + 0.5 - dx) + " " + SvgNumber(y2 + 0.5 - dy);
    }
    MoveTo(x2, y2);
  }
  void DrawLineTo(float x, float y, Rgb colour) override { DrawLine(x_, y_, x, y, colour); }
  void DrawCircle(float x, float y, float r, Rgb colour) override {
    EndPath();
    body_ += "<circle cx=\"" + SvgNumber(x + 0.5) + "\" cy=\"" + SvgNumber(y + 0.5) + "\" r=\"" +
             SvgNumber(r) + "\" stroke=\"" + SvgColour(colour) + "\" stroke-width=\"" +
             std::to_string(penWidth_) + "\" fill=\"" +
             (fillStyle_ == FillStyle::Solid ? SvgColour(fill_) : std::string("none")) + "\"/>";
  }

  int Width() const override { return settings_.width; }
  int Height() const override { return settings_.height; }

 private:
  // Writes out the lines gathered into the path.
  void EndPath() {
    if (path_.empty()) return;
    body_ += "<path d=\"" + path_ + "\"" + pathStroke_ +
             " stroke-linecap=\"square\" shape-rendering=\"crispEdges\"/>";
    path_.clear();
  }

  SurfaceSettings settings_;
  std::string body_;
  // Lines not yet written, and their stroke's attributes.
  std::string path_;
  std::string pathStroke_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  Rgb fore_;
  float fontPoints_;
  RasterMode mode_ = RasterMode::CopyPen;
  int penWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Rgb fill_;
};

}  // namespace

std::string EmptyGridSvg() {
  SvgRecordingSurface surface(GridSurfaceSettings());
  Plotter(surface).DrawGrid();
  return surface.Document();
}

}  // namespace kaznel
