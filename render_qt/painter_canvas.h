#pragma once

#include <QFont>
#include <QPainter>

#include "render/paper_canvas.h"

class QPagedPaintDevice;

namespace kaznel {

// The desktop's font for `font`: its face's family (mapped by the font substitutions), its
// pixel size and weight.
QFont QtFontOf(const PaperFont& font);

// Measures text with the desktop's fonts.
class QtTextMeasurer : public TextMeasurer {
 public:
  TextExtent Measure(const std::string& text, const PaperFont& font) const override;
};

// Paper drawn with a painter, in the painter's current coordinates. The painter's render hints
// are the caller's; the canvas leaves its transform as it found it when every Save is matched.
class PainterCanvas : public PaperCanvas {
 public:
  explicit PainterCanvas(QPainter& painter) : painter_(painter) {}

  TextExtent Measure(const std::string& text, const PaperFont& font) const override;
  void Save() override { painter_.save(); }
  void Restore() override { painter_.restore(); }
  void Translate(double dx, double dy) override { painter_.translate(dx, dy); }
  void Scale(double sx, double sy) override { painter_.scale(sx, sy); }
  void StrokeLine(PlotPoint from, PlotPoint to, const PaperPen& pen) override;
  void StrokePath(const CurvePiece& path, const PaperPen& pen) override;
  void FillRect(PlotPoint topLeft, double width, double height, Rgb colour) override;
  void DrawDisc(PlotPoint centre, double radius, const PaperPen& outline, Rgb fill) override;
  void DrawText(PlotPoint baseline, const std::string& text, const PaperFont& font,
                Rgb colour) override;

 private:
  QPainter& painter_;
  QtTextMeasurer measurer_;
};

// The pages of a paged device (a printer or a PDF writer), each its printable area in
// millimetres. Begin must succeed before anything is drawn.
class PagedDeviceCanvas : public PaperPages {
 public:
  explicit PagedDeviceCanvas(QPagedPaintDevice& device);

  // False when no painter could be opened on the device (an unwritable output file, a printer
  // that refused).
  bool Begin();

  double WidthMm() const override { return widthMm_; }
  double HeightMm() const override { return heightMm_; }
  PaperCanvas& Canvas() override { return canvas_; }
  bool NewPage() override;

 private:
  void ScaleToMillimetres();

  QPagedPaintDevice& device_;
  QPainter painter_;
  PainterCanvas canvas_;
  double widthMm_;
  double heightMm_;
};

}  // namespace kaznel
