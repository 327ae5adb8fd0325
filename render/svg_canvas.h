#pragma once

#include <string>
#include <vector>

#include "render/paper_canvas.h"
#include "render/paper_pages.h"
#include "render/paper_renderer.h"

namespace kaznel {

// Paper written as SVG elements as it is drawn. Text is laid out with the measurer given (the
// page measures with its browser's fonts), and is written as text in the face's CSS font list.
class SvgCanvas : public PaperCanvas {
 public:
  explicit SvgCanvas(const TextMeasurer& measurer);

  TextExtent Measure(const std::string& text, const PaperFont& font) const override;
  void Save() override;
  void Restore() override;
  void Translate(double dx, double dy) override;
  void Scale(double sx, double sy) override;
  void StrokeLine(PlotPoint from, PlotPoint to, const PaperPen& pen) override;
  void StrokePath(const CurvePiece& path, const PaperPen& pen) override;
  void FillRect(PlotPoint topLeft, double width, double height, Rgb colour) override;
  void DrawDisc(PlotPoint centre, double radius, const PaperPen& outline, Rgb fill) override;
  void DrawText(PlotPoint baseline, const std::string& text, const PaperFont& font,
                Rgb colour) override;

  // The whole document: a drawing `width` by `height` in the canvas's units, stated on paper
  // as `widthMm` by `heightMm`.
  std::string Document(double width, double height, double widthMm, double heightMm) const;

 private:
  // The current transform: x' = sx x + tx, y' = sy y + ty.
  struct Transform {
    double sx = 1.0;
    double sy = 1.0;
    double tx = 0.0;
    double ty = 0.0;
  };
  // The transform attribute of the current transform, empty for none.
  std::string TransformAttribute() const;

  const TextMeasurer* measurer_;
  Transform transform_;
  std::vector<Transform> saved_;
  std::string body_;
};

// Paged paper as one SVG document a page, each the whole sheet in millimetres with the drawing
// inside its margins, ready to print at true size.
class SvgPages : public PaperPages {
 public:
  SvgPages(const TextMeasurer& measurer, PaperSheet sheet);

  double WidthMm() const override;
  double HeightMm() const override;
  PaperCanvas& Canvas() override { return canvas_; }
  bool NewPage() override;

  // The pages drawn, the current one last; the pages are left empty.
  std::vector<std::string> TakePages();

 private:
  void StartPage();

  const TextMeasurer& measurer_;
  PaperSheet sheet_;
  SvgCanvas canvas_;
  std::vector<std::string> pages_;
};

// The graph (and the list) as an SVG document in the grid surface's pixels, sized on paper
// at 5 mm a grid unit.
std::string GraphPictureSvg(const TextMeasurer& measurer, const std::vector<PaperFormula>& formulas,
                            bool withList, const PaperStyle& style);

}  // namespace kaznel
