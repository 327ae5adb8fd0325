/*
 * Forwards the paper drawing calls to a QPainter, converting paper pens, colours, points and fonts
 * to their Qt forms. QtTextMeasurer measures text with the same fonts. PagedDeviceCanvas owns the
 * painter and opens it on a paged device in Begin. After Begin and after each new page, it resets
 * the painter's transform so that one unit is one millimetre.
 */
#include "render_qt/painter_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPen>

namespace kaznel {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen ToQPen(const PaperPen& pen) {
  Qt::PenCapStyle cap = Qt::SquareCap;
  switch (pen.cap) {
    case PenCap::Flat:
      cap = Qt::FlatCap;
      break;
    case PenCap::Square:
      cap = Qt::SquareCap;
      break;
    case PenCap::Round:
      cap = Qt::RoundCap;
      break;
  }
  QPen result(ToQColor(pen.colour), pen.width, Qt::SolidLine, cap, Qt::RoundJoin);
  if (!pen.dashes.empty())
    result.setDashPattern(QList<qreal>(pen.dashes.begin(), pen.dashes.end()));
  return result;
}

QPointF ToQPoint(PlotPoint point) { return {point.x, point.y}; }

}  // namespace

QFont QtFontOf(const PaperFont& font) {
  QFont result(QString::fromUtf8(FaceFamily(font.face)));
  result.setBold(font.bold);
  result.setPixelSize(font.pixels);
  return result;
}

TextExtent QtTextMeasurer::Measure(const std::string& text, const PaperFont& font) const {
  const QFontMetricsF metrics(QtFontOf(font));
  // Returns the advance, ascent, descent and line spacing, all in the font's pixels.
  return {metrics.horizontalAdvance(QString::fromUtf8(text.c_str())), metrics.ascent(),
          metrics.descent(), metrics.lineSpacing()};
}

TextExtent PainterCanvas::Measure(const std::string& text, const PaperFont& font) const {
  return measurer_.Measure(text, font);
}

void PainterCanvas::StrokeLine(PlotPoint from, PlotPoint to, const PaperPen& pen) {
  painter_.setPen(ToQPen(pen));
  painter_.drawLine(ToQPoint(from), ToQPoint(to));
}

void PainterCanvas::StrokePath(const CurvePiece& path, const PaperPen& pen) {
  QPainterPath painterPath;
  painterPath.moveTo(ToQPoint(path.start));
  for (const QuadSegment& segment : path.segments) {
    painterPath.quadTo(ToQPoint(segment.control), ToQPoint(segment.end));
  }
  painter_.setPen(ToQPen(pen));
  // The brush is cleared because DrawDisc leaves its fill set, and that fill would otherwise fill
  // the path.
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(painterPath);
}

void PainterCanvas::FillRect(PlotPoint topLeft, double width, double height, Rgb colour) {
  // fillRect takes its colour directly and leaves the painter's pen and brush as they were.
  painter_.fillRect(QRectF(topLeft.x, topLeft.y, width, height), ToQColor(colour));
}

void PainterCanvas::DrawDisc(PlotPoint centre, double radius, const PaperPen& outline, Rgb fill) {
  painter_.setPen(ToQPen(outline));
  painter_.setBrush(ToQColor(fill));
  painter_.drawEllipse(ToQPoint(centre), radius, radius);
}

void PainterCanvas::DrawText(PlotPoint baseline, const std::string& text, const PaperFont& font,
                             Rgb colour) {
  painter_.setFont(QtFontOf(font));
  painter_.setPen(ToQColor(colour));
  // The point is the left end of the baseline, which is how QPainter::drawText reads a point.
  painter_.drawText(ToQPoint(baseline), QString::fromUtf8(text.c_str()));
}

PagedDeviceCanvas::PagedDeviceCanvas(QPagedPaintDevice& device)
    : device_(device), canvas_(painter_) {
  // The paint rectangle leaves out the page margins, so these sizes are those of the printable
  // area.
  const QSizeF area = device.pageLayout().paintRect(QPageLayout::Millimeter).size();
  widthMm_ = area.width();
  heightMm_ = area.height();
}

bool PagedDeviceCanvas::Begin() {
  if (!painter_.begin(&device_)) return false;
  ScaleToMillimetres();
  return true;
}

bool PagedDeviceCanvas::NewPage() {
  if (!device_.newPage()) return false;
  ScaleToMillimetres();
  return true;
}

void PagedDeviceCanvas::ScaleToMillimetres() {
  // A 1200 dpi device gives about 47.24 dots a millimetre; the X resolution is used for both axes.
  const double dotsPerMm = device_.logicalDpiX() / 25.4;
  // The reset makes each page start from this scale alone, instead of building on whatever the
  // last page left.
  painter_.resetTransform();
  painter_.scale(dotsPerMm, dotsPerMm);
}

}  // namespace kaznel
