#include "render/paper_renderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/formula_strip.h"
#include "core/geometry.h"
#include "core/palette.h"
#include "render/painter_text_canvas.h"
#include "render/paper_badges.h"
#include "render/paper_curve.h"
#include "render/paper_palette.h"
#include "render/plot_geometry.h"

namespace kaznel {

namespace {

// Sizes in the grid surface's pixels. The screen draws one-pixel curves with two-pixel
// markers; on paper a curve is a little heavier so that it stands out from the grid lines.
constexpr double kGridPixels = kGridSidePixels;
constexpr double kGridLineWidth = 1.0;
constexpr double kCurveWidth = 2.0;
constexpr double kContinuationWidth = 1.0;
constexpr double kMarkerRadius = 3.0;
constexpr double kLabelPixels = 18.0;  // 13.5 points at 96 dpi, as on the screen
constexpr double kNumberRadius = 8.0;
constexpr double kNumberPixels = 11.0;
// A legend sample: one full period of the longest dash pattern at the curve's pen width.
constexpr double kSampleWidth = 60.0;
constexpr double kSampleGap = 8.0;
constexpr double kNumberColumn = 2.0 * kNumberRadius + 6.0;
constexpr double kWritingLineWidth = 240.0;
constexpr double kRowGap = 16.0;
// Width to height that a picture with its list comes nearest to.
constexpr double kListPictureShape = 1.5;
constexpr double kMargin = 8.0;
// The picture's grid starts half a pixel in, so that at a whole scale every grid line covers
// whole device pixels, as the screen's lines cover whole screen pixels.
constexpr double kGridInset = kMargin + 0.5;
constexpr const char* kLabelFont = "System";
constexpr const char* kFormulaFont = "ＭＳ 明朝";

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Grey grid for black and white: the axes black, the lines at +-5 dark grey, the rest light.
QColor GridColour(int i, const PaperStyle& style) {
  if (!style.blackAndWhite) return ToQColor(GridLineColour(i));
  if (i == 10) return Qt::black;
  if (i == 5 || i == 15) return QColor(96, 96, 96);
  return QColor(192, 192, 192);
}

QColor CurveColour(int index, const PaperStyle& style) {
  return style.blackAndWhite ? QColor(Qt::black) : ToQColor(PaperCurveColour(index));
}

// Every formula of a full list gets a pattern of its own: index 0 solid, the others a dash
// of one of five lengths, one of three gaps, followed by none, one or two dots (in pen widths).
// The longest period (a dash of 12, two dots, three gaps of 5: 29 pen widths) fits within a
// legend sample, so that every sample shows its whole pattern.
constexpr qreal kDashes[] = {2, 4, 6, 9, 12};
constexpr qreal kGaps[] = {2, 3.5, 5};
static_assert((kDashes[4] + 3 * kGaps[2] + 2) * kCurveWidth <= kSampleWidth);
QList<qreal> DashPattern(int index) {
  if (index <= 0) return {};
  const int m = (index - 1) % 45;
  const qreal dash = kDashes[(m / 3) % 5];
  const qreal gap = kGaps[(m / 15) % 3];
  QList<qreal> pattern{dash, gap};
  for (int dot = 0; dot < m % 3; ++dot) pattern << 1 << gap;
  return pattern;
}

QPen CurvePen(int index, const PaperStyle& style, double width) {
  QPen pen(CurveColour(index, style), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  if (style.blackAndWhite) {
    const QList<qreal> pattern = DashPattern(index);
    if (!pattern.isEmpty()) pen.setDashPattern(pattern);
  }
  return pen;
}

QFont PixelFont(const char* family, double pixels) {
  QFont font(QString::fromUtf8(family));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  return font;
}

void PaintNumber(QPainter& painter, QPointF centre, int number) {
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, kNumberRadius, kNumberRadius);
  painter.setFont(PixelFont(kLabelFont, kNumberPixels));
  const QRectF box(centre.x() - kNumberRadius, centre.y() - kNumberRadius, 2 * kNumberRadius,
                   2 * kNumberRadius);
  painter.drawText(box, Qt::AlignCenter, QString::number(number));
}

bool Numbered(const PaperStyle& style) { return style.numbered || style.blackAndWhite; }

// The strip's typesetting of `text` on `canvas` (column 1 at x 8, row 1 at y 16).
void Typeset(PainterTextCanvas& canvas, const std::string& text) {
  FormulaStrip(canvas).TypesetFormula(text);
}

double TextColumn(const PaperStyle& style) {
  return kSampleWidth + kSampleGap + (Numbered(style) ? kNumberColumn : 0.0);
}

// Outside a bounded domain the parabola goes on, as on the screen, but lightly: a thin dotted
// line in a pale tint of the curve's colour, so that the domain itself stands out.
void PaintContinuation(QPainter& painter, const PaperFormula& formula, const PaperStyle& style) {
  FormulaRecord record = formula.record;
  if (!IsValid(record)) return;
  OrderBounds(record);
  QColor pale = CurveColour(formula.index, style);
  pale = QColor::fromRgbF(0.6f + 0.4f * pale.redF(), 0.6f + 0.4f * pale.greenF(),
                          0.6f + 0.4f * pale.blueF());
  painter.setPen(QPen(pale, kContinuationWidth, Qt::DotLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  if (HasLowerBound(record)) {
    FormulaRecord before = record;
    before.DomainLow = kNoLowerBound;
    before.DomainHigh = record.DomainLow;
    for (const QPainterPath& piece : BuildPaperCurve(before).pieces) painter.drawPath(piece);
  }
  if (HasUpperBound(record)) {
    FormulaRecord after = record;
    after.DomainLow = record.DomainHigh;
    after.DomainHigh = kNoUpperBound;
    for (const QPainterPath& piece : BuildPaperCurve(after).pieces) painter.drawPath(piece);
  }
}

}  // namespace

PaperStyle NumberedWhereColoursRepeat(PaperStyle style, const std::vector<PaperFormula>& formulas) {
  for (const PaperFormula& formula : formulas) {
    if (PaperColoursRepeat(formula.index + 1)) style.numbered = true;
  }
  return style;
}

void PaintGraph(QPainter& painter, QPointF origin, const std::vector<PaperFormula>& formulas,
                const PaperStyle& style) {
  painter.save();
  painter.translate(origin);
  painter.setBrush(Qt::NoBrush);
  // Vertical lines first, then the horizontal ones over them, as on the screen.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kGridLineCount; ++i) {
      painter.setPen(QPen(GridColour(i, style), kGridLineWidth, Qt::SolidLine, Qt::SquareCap));
      const double at = kGridPixelsPerUnit * i;
      if (pass == 0) {
        painter.drawLine(QPointF(at, 0.0), QPointF(at, kGridPixels));
      } else {
        painter.drawLine(QPointF(0.0, at), QPointF(kGridPixels, at));
      }
    }
  }
  const QFont labelFont = PixelFont(kLabelFont, kLabelPixels);
  const double ascent = QFontMetricsF(labelFont).ascent();
  painter.setFont(labelFont);
  painter.setPen(ToQColor(PaletteColor(kGridLabelColour)));
  for (const GridLabel& label : GridLabels()) {
    painter.drawText(QPointF(GridToPixelX(label.x), GridToPixelY(label.y) + ascent),
                     QString::fromUtf8(label.text));
  }

  std::vector<FormulaRecord> numbered;
  std::vector<int> numbers;
  for (const PaperFormula& formula : formulas) {
    if (!formula.shown) continue;
    PaintContinuation(painter, formula, style);
    const PaperCurve curve = BuildPaperCurve(formula.record);
    painter.setPen(CurvePen(formula.index, style, kCurveWidth));
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath& piece : curve.pieces) painter.drawPath(piece);
    const QColor colour = CurveColour(formula.index, style);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(colour);
    for (const QPointF& marker : curve.markers) {
      painter.drawEllipse(marker, kMarkerRadius, kMarkerRadius);
    }
    numbered.push_back(formula.record);
    numbers.push_back(formula.index + 1);
  }
  if (Numbered(style)) {
    const auto places = PlaceBadges(numbered, kNumberRadius);
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i]) continue;
      const QPointF centre(places[i]->centre.x, places[i]->centre.y);
      if (places[i]->leader) {
        // A thin leader from the curve to the badge's rim.
        const QPointF from(places[i]->onCurve.x, places[i]->onCurve.y);
        const QLineF toCentre(from, centre);
        painter.setPen(QPen(Qt::black, 0.75));
        painter.drawLine(QLineF(from, toCentre.pointAt(1.0 - kNumberRadius / toCentre.length())));
      }
      PaintNumber(painter, centre, numbers[i]);
    }
  }
  painter.restore();
}

double FormulaRowWidth(const PaperFormula& formula, const PaperStyle& style, RowContent content) {
  double text = kWritingLineWidth;
  if (content == RowContent::Formula) {
    PainterTextCanvas measure(nullptr, kFormulaFont, kStripFontPoints, Qt::black);
    Typeset(measure, formula.text);
    text = measure.Right();
  }
  return TextColumn(style) + text;
}

void PaintFormulaRow(QPainter& painter, QPointF at, const PaperFormula& formula,
                     const PaperStyle& style, RowContent content, double columnPixels) {
  painter.save();
  painter.translate(at);
  const double middle = kPaperRowHeight / 2.0;
  if (style.blackAndWhite) {
    painter.setPen(CurvePen(formula.index, style, kCurveWidth));
  } else {
    // The legend bar of the window, three pixels high.
    painter.setPen(QPen(CurveColour(formula.index, style), 3.0, Qt::SolidLine, Qt::FlatCap));
  }
  painter.drawLine(QPointF(0.0, middle), QPointF(kSampleWidth, middle));
  if (Numbered(style)) {
    PaintNumber(painter, QPointF(kSampleWidth + kSampleGap + kNumberRadius, middle),
                formula.index + 1);
  }
  // The strip's column 1 starts at x 8.
  painter.translate(TextColumn(style) - 8.0, 0.0);
  if (content == RowContent::Formula) {
    PainterTextCanvas canvas(&painter, kFormulaFont, kStripFontPoints, Qt::black);
    Typeset(canvas, formula.text);
  } else {
    painter.setPen(QPen(Qt::black, 1.0));
    const double length = std::max(kWritingLineWidth, columnPixels - TextColumn(style));
    painter.drawLine(QPointF(8.0, kPaperRowHeight - 10.0),
                     QPointF(8.0 + length, kPaperRowHeight - 10.0));
  }
  painter.restore();
}

GraphLayout LayOutGraph(const std::vector<PaperFormula>& formulas, const PaperStyle& style,
                        bool withList) {
  GraphLayout layout;
  const double graphSide = kGridInset + kGridPixels + kGridInset;
  layout.size = QSizeF(graphSide, graphSide);
  layout.gridOrigin = QPointF(kGridInset, kGridInset);
  const int count = static_cast<int>(formulas.size());
  if (!withList || count == 0) return layout;

  for (const PaperFormula& formula : formulas) {
    layout.columnWidth = std::max(layout.columnWidth,
                                  FormulaRowWidth(formula, style, RowContent::Formula) + kRowGap);
  }
  layout.listOrigin = QPointF(graphSide + kMargin, kGridInset);
  // As many columns as give the picture the proportions nearest 3:2, so that a long list is
  // neither a tall strip nor a long band; the graph's height is filled first.
  const int fitting = static_cast<int>((kGridPixels + 1.0) / kPaperRowHeight);
  double bestMisfit = INFINITY;
  for (int columns = 1; columns <= count; ++columns) {
    const int rows = std::max(std::min(fitting, count), (count + columns - 1) / columns);
    const int used = (count + rows - 1) / rows;
    const QSizeF size(
        std::ceil(layout.listOrigin.x() + used * layout.columnWidth + kMargin),
        std::ceil(std::max(graphSide, kGridInset + rows * kPaperRowHeight + kGridInset)));
    const double misfit = std::fabs(std::log(size.width() / size.height() / kListPictureShape));
    if (misfit < bestMisfit - 1e-9) {
      bestMisfit = misfit;
      layout.rowsPerColumn = rows;
      layout.size = size;
    }
  }
  return layout;
}

void PaintGraphPicture(QPainter& painter, const GraphLayout& layout,
                       const std::vector<PaperFormula>& formulas, const PaperStyle& style) {
  painter.fillRect(QRectF(QPointF(0.0, 0.0), layout.size), Qt::white);
  PaintGraph(painter, layout.gridOrigin, formulas, style);
  if (layout.rowsPerColumn == 0) return;
  for (int i = 0; i < static_cast<int>(formulas.size()); ++i) {
    const int column = i / layout.rowsPerColumn;
    const int row = i % layout.rowsPerColumn;
    const QPointF at =
        layout.listOrigin + QPointF(column * layout.columnWidth, row * kPaperRowHeight);
    PaintFormulaRow(painter, at, formulas[static_cast<std::size_t>(i)], style, RowContent::Formula);
  }
}

}  // namespace kaznel
