/*
 * SvgCanvas turns each drawing call into one SVG element appended to a text body, and gives each
 * element its own matrix attribute from the current scale-and-move transform. Save and Restore
 * keep that transform on a stack. Document wraps the body in an svg root with a viewBox in drawing
 * units and a stated size in millimetres. SvgPages keeps one canvas for each sheet: NewPage closes
 * it into a finished document and starts a fresh canvas whose origin sits at the margin.
 * GraphPictureSvg lays out and paints the graph picture onto a single canvas.
 */
#include "render/svg_canvas.h"

#include <cmath>
#include <cstdio>

#include "render/svg_text.h"

namespace kaznel {

namespace {

std::string Point(PlotPoint point) { return SvgNumber(point.x) + " " + SvgNumber(point.y); }

// The fill (`fill`, or none) and the stroke of `pen`.
std::string PaintAttributes(const PaperPen& pen, const std::string& fill = "none") {
  // This default only applies to a cap value outside the three cases, and it matches the Square
  // case.
  const char* cap = "square";
  switch (pen.cap) {
    case PenCap::Flat:
      cap = "butt";
      break;
    case PenCap::Square:
      cap = "square";
      break;
    case PenCap::Round:
      cap = "round";
      break;
  }
  std::string result = " fill=\"" + fill + "\" stroke=\"" + SvgColour(pen.colour) +
                       "\" stroke-width=\"" + SvgNumber(pen.width) + "\" stroke-linecap=\"" + cap +
                       "\" stroke-linejoin=\"round\"";
  if (!pen.dashes.empty()) {
    result += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < pen.dashes.size(); ++i) {
      if (i > 0) result += ' ';
      // Dash lengths are held in pen widths and written in drawing units, so dashes {2, 1} with
      // width 0.5 give "1 0.5".
      result += SvgNumber(pen.dashes[i] * pen.width);
    }
    result += '"';
  }
  return result;
}

// 5 mm a grid unit of 16 pixels.
constexpr double kMillimetresPerPixel = 5.0 / kGridPixelsPerUnit;

}  // namespace

// A pointer rather than a reference keeps SvgCanvas assignable, which SvgPages::StartPage needs
// when it replaces its canvas; the measurer must outlive the canvas.
SvgCanvas::SvgCanvas(const TextMeasurer& measurer) : measurer_(&measurer) {}

TextExtent SvgCanvas::Measure(const std::string& text, const PaperFont& font) const {
  return measurer_->Measure(text, font);
}

void SvgCanvas::Save() { saved_.push_back(transform_); }

void SvgCanvas::Restore() {
  // A Restore with no matching Save leaves the transform as it is.
  if (saved_.empty()) return;
  transform_ = saved_.back();
  saved_.pop_back();
}

void SvgCanvas::Translate(double dx, double dy) {
  // The move is given in the current units, so it is scaled first: after Scale(2, 2), Translate(3,
  // 0) adds 6 to tx.
  transform_.tx += transform_.sx * dx;
  transform_.ty += transform_.sy * dy;
}

void SvgCanvas::Scale(double sx, double sy) {
  // Scaling leaves tx and ty alone, so the origin stays where earlier moves put it.
  transform_.sx *= sx;
  transform_.sy *= sy;
}

std::string SvgCanvas::TransformAttribute() const {
  const Transform& t = transform_;
  // The exact identity writes no attribute, which keeps elements drawn before any move short.
  if (t.sx == 1.0 && t.sy == 1.0 && t.tx == 0.0 && t.ty == 0.0) return {};
  return " transform=\"matrix(" + SvgNumber(t.sx) + " 0 0 " + SvgNumber(t.sy) + " " +
         SvgNumber(t.tx) + " " + SvgNumber(t.ty) + ")\"";
}

void SvgCanvas::StrokeLine(PlotPoint from, PlotPoint to, const PaperPen& pen) {
  // Each element carries the transform that is current when it is drawn, so later Translate or
  // Scale calls do not move it.
  body_ += "<path d=\"M" + Point(from) + "L" + Point(to) + "\"" + PaintAttributes(pen) +
           TransformAttribute() + "/>\n";
}

void SvgCanvas::StrokePath(const CurvePiece& path, const PaperPen& pen) {
  std::string d = "M" + Point(path.start);
  for (const QuadSegment& segment : path.segments) {
    d += "Q" + Point(segment.control) + " " + Point(segment.end);
  }
  body_ += "<path d=\"" + d + "\"" + PaintAttributes(pen) + TransformAttribute() + "/>\n";
}

// A rectangle is only filled; no stroke attributes are written for it.
void SvgCanvas::FillRect(PlotPoint topLeft, double width, double height, Rgb colour) {
  body_ += "<rect x=\"" + SvgNumber(topLeft.x) + "\" y=\"" + SvgNumber(topLeft.y) + "\" width=\"" +
           SvgNumber(width) + "\" height=\"" + SvgNumber(height) + "\" fill=\"" +
           SvgColour(colour) + "\"" + TransformAttribute() + "/>\n";
}

void SvgCanvas::DrawDisc(PlotPoint centre, double radius, const PaperPen& outline, Rgb fill) {
  // The disc takes the outline pen's stroke, and its fill colour replaces the default none.
  body_ += "<circle cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
           SvgNumber(radius) + "\"" + PaintAttributes(outline, SvgColour(fill)) +
           TransformAttribute() + "/>\n";
}

void SvgCanvas::DrawText(PlotPoint baseline, const std::string& text, const PaperFont& font,
                         Rgb colour) {
  // The font size is the font's whole pixel count. xml:space="preserve" keeps runs of spaces that
  // SVG would otherwise collapse, and the text is escaped before it goes between the tags.
  body_ += "<text x=\"" + SvgNumber(baseline.x) + "\" y=\"" + SvgNumber(baseline.y) +
           "\" font-family=\"" + CssFontFamilies(font.face) + "\" font-size=\"" +
           std::to_string(font.pixels) + "\" font-weight=\"" + (font.bold ? "bold" : "normal") +
           "\" fill=\"" + SvgColour(colour) + "\" xml:space=\"preserve\"" + TransformAttribute() +
           ">" + SvgEscaped(text) + "</text>\n";
}

std::string SvgCanvas::Document(double width, double height, double widthMm,
                                double heightMm) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         SvgNumber(widthMm) + "mm\" height=\"" + SvgNumber(heightMm) + "mm\" viewBox=\"0 0 " +
         SvgNumber(width) + " " + SvgNumber(height) + "\">\n<title>Kaznel</title>\n" + body_ +
         "</svg>\n";
}

SvgPages::SvgPages(const TextMeasurer& measurer, PaperSheet sheet)
    : measurer_(measurer), sheet_(sheet), canvas_(measurer) {
  StartPage();
}

double SvgPages::WidthMm() const { return sheet_.widthMm - 2.0 * sheet_.marginMm; }
double SvgPages::HeightMm() const { return sheet_.heightMm - 2.0 * sheet_.marginMm; }

void SvgPages::StartPage() {
  // The assignment drops the previous page's body and its saved transforms. The white sheet is
  // drawn before the margin move so that it also covers the margins.
  canvas_ = SvgCanvas(measurer_);
  canvas_.FillRect({0.0, 0.0}, sheet_.widthMm, sheet_.heightMm, Rgb{255, 255, 255});
  canvas_.Translate(sheet_.marginMm, sheet_.marginMm);
}

bool SvgPages::NewPage() {
  pages_.push_back(
      canvas_.Document(sheet_.widthMm, sheet_.heightMm, sheet_.widthMm, sheet_.heightMm));
  StartPage();
  return true;
}

std::vector<std::string> SvgPages::TakePages() {
  // The page being drawn is closed too, even when nothing was drawn on it, so it comes last in the
  // result. A fresh empty page is then open.
  NewPage();
  std::vector<std::string> pages = std::move(pages_);
  // A moved-from vector is valid but unspecified, so it is cleared to leave no pages behind.
  pages_.clear();
  return pages;
}

std::string GraphPictureSvg(const TextMeasurer& measurer, const std::vector<PaperFormula>& formulas,
                            bool withList, const PaperStyle& requested) {
  // The adjusted style is used for both the layout and the painting, so the two agree.
  const PaperStyle style = NumberedWhereColoursRepeat(requested, formulas);
  const GraphLayout layout = LayOutGraph(measurer, formulas, style, withList);
  SvgCanvas canvas(measurer);
  PaintGraphPicture(canvas, layout, formulas, style);
  return canvas.Document(layout.size.width, layout.size.height,
                         layout.size.width * kMillimetresPerPixel,
                         layout.size.height * kMillimetresPerPixel);
}

}  // namespace kaznel
