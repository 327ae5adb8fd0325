#include "render/paper_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/formula_strip.h"
#include "core/geometry.h"
#include "core/palette.h"
#include "render/paper_badges.h"
#include "render/paper_palette.h"
#include "render/paper_text_canvas.h"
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
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Grey grid for black and white: the axes black, the lines at +-5 dark grey, the rest light.
Rgb GridColour(int i, const PaperStyle& style) {
  if (!style.blackAndWhite) return GridLineColour(i);
  if (i == 10) return kBlack;
  if (i == 5 || i == 15) return Rgb{96, 96, 96};
  return Rgb{192, 192, 192};
}

Rgb CurveColour(int index, const PaperStyle& style) {
  return style.blackAndWhite ? kBlack : PaperCurveColour(index);
}

PaperPen Pen(Rgb colour, double width, PenCap cap = PenCap::Square) {
  PaperPen pen;
  pen.colour = colour;
  pen.width = width;
  pen.cap = cap;
  return pen;
}

// Every formula of a full list gets a pattern of its own: index 0 solid, the others a dash
// of one of five lengths, one of three gaps, followed by none, one or two dots (in pen widths).
// The longest period (a dash of 12, two dots, three gaps of 5: 29 pen widths) fits within a
// legend sample, so that every sample shows its whole pattern.
constexpr double kDashes[] = {2, 4, 6, 9, 12};
constexpr double kGaps[] = {2, 3.5, 5};
static_assert((kDashes[4] + 3 * kGaps[2] + 2) * kCurveWidth <= kSampleWidth);
std::vector<double> DashPattern(int index) {
  if (index <= 0) return {};
  const int m = (index - 1) % 45;
  const double dash = kDashes[(m / 3) % 5];
  const double gap = kGaps[(m / 15) % 3];
  std::vector<double> pattern{dash, gap};
  for (int dot = 0; dot < m % 3; ++dot) {
    pattern.push_back(1);
    pattern.push_back(gap);
  }
  return pattern;
}

PaperPen CurvePen(int index, const PaperStyle& style, double width) {
  PaperPen pen = Pen(CurveColour(index, style), width, PenCap::Flat);
  if (style.blackAndWhite) pen.dashes = DashPattern(index);
  return pen;
}

PaperFont PixelFont(PaperFace face, double pixels) {
  return {face, static_cast<int>(std::lround(pixels)), true};
}

// A white disc with the number centred in it, as a box centres one line of text: the
// advance across, the font's ascent and descent down.
void PaintNumber(PaperCanvas& canvas, PlotPoint centre, int number) {
  canvas.DrawDisc(centre, kNumberRadius, Pen(kBlack, 1.0), kWhite);
  const PaperFont font = PixelFont(PaperFace::Gothic, kNumberPixels);
  const std::string text = std::to_string(number);
  const TextExtent extent = canvas.Measure(text, font);
  canvas.DrawText({centre.x - extent.width / 2.0,
                   centre.y - (extent.ascent + extent.descent) / 2.0 + extent.ascent},
                  text, font, kBlack);
}

bool Numbered(const PaperStyle& style) { return style.numbered || style.blackAndWhite; }

// The strip's typesetting of `text` on `canvas` (column 1 at x 8, row 1 at y 16).
void Typeset(PaperTextCanvas& canvas, const std::string& text) {
  FormulaStrip(canvas).TypesetFormula(text);
}

double TextColumn(const PaperStyle& style) {
  return kSampleWidth + kSampleGap + (Numbered(style) ? kNumberColumn : 0.0);
}

// Outside a bounded domain the parabola goes on, as on the screen, but lightly: a thin dotted
// line in a pale tint of the curve's colour, so that the domain itself stands out.
// A tint of `colour` 60 % of the way to white, rounded as a 16-bit colour channel would be.
Rgb Pale(Rgb colour) {
  const auto tint = [](std::uint8_t c) {
    const double f = 0.6 + 0.4 * (c / 255.0);
    const long wide = std::lround(f * 65535.0);
    return static_cast<std::uint8_t>(wide >> 8);
  };
  return Rgb{tint(colour.r), tint(colour.g), tint(colour.b)};
}

void PaintContinuation(PaperCanvas& canvas, const PaperFormula& formula, const PaperStyle& style) {
  FormulaRecord record = formula.record;
  if (!IsValid(record)) return;
  OrderBounds(record);
  PaperPen pen = Pen(Pale(CurveColour(formula.index, style)), kContinuationWidth, PenCap::Round);
  pen.dashes = {1.0, 2.0};
  if (HasLowerBound(record)) {
    FormulaRecord before = record;
    before.DomainLow = kNoLowerBound;
    before.DomainHigh = record.DomainLow;
    for (const CurvePiece& piece : BuildCurveShape(before).pieces) canvas.StrokePath(piece, pen);
  }
  if (HasUpperBound(record)) {
    FormulaRecord after = record;
    after.DomainLow = record.DomainHigh;
    after.DomainHigh = kNoUpperBound;
    for (const CurvePiece& piece : BuildCurveShape(after).pieces) canvas.StrokePath(piece, pen);
  }
}

}  // namespace

PaperStyle NumberedWhereColoursRepeat(PaperStyle style, const std::vector<PaperFormula>& formulas) {
  for (const PaperFormula& formula : formulas) {
    if (PaperColoursRepeat(formula.index + 1)) style.numbered = true;
  }
  return style;
}

void PaintGraph(PaperCanvas& canvas, PlotPoint origin, const std::vector<PaperFormula>& formulas,
                const PaperStyle& style) {
  canvas.Save();
  canvas.Translate(origin.x, origin.y);
  // Vertical lines first, then the horizontal ones over them, as on the screen.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kGridLineCount; ++i) {
      const PaperPen pen = Pen(GridColour(i, style), kGridLineWidth);
      const double at = kGridPixelsPerUnit * i;
      if (pass == 0) {
        canvas.StrokeLine({at, 0.0}, {at, kGridPixels}, pen);
      } else {
        canvas.StrokeLine({0.0, at}, {kGridPixels, at}, pen);
      }
    }
  }
  const PaperFont labelFont = PixelFont(PaperFace::Gothic, kLabelPixels);
  const double ascent = canvas.Measure("", labelFont).ascent;
  for (const GridLabel& label : GridLabels()) {
    canvas.DrawText({GridToPixelX(label.x), GridToPixelY(label.y) + ascent}, label.text, labelFont,
                    PaletteColor(kGridLabelColour));
  }

  std::vector<FormulaRecord> numbered;
  std::vector<int> numbers;
  for (const PaperFormula& formula : formulas) {
    if (!formula.shown) continue;
    PaintContinuation(canvas, formula, style);
    const CurveShape curve = BuildCurveShape(formula.record);
    const PaperPen pen = CurvePen(formula.index, style, kCurveWidth);
    for (const CurvePiece& piece : curve.pieces) canvas.StrokePath(piece, pen);
    const Rgb colour = CurveColour(formula.index, style);
    for (const PlotPoint& marker : curve.markers) {
      canvas.DrawDisc(marker, kMarkerRadius, Pen(colour, 1.0), colour);
    }
    numbered.push_back(formula.record);
    numbers.push_back(formula.index + 1);
  }
  if (Numbered(style)) {
    const auto places = PlaceBadges(numbered, kNumberRadius);
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (!places[i]) continue;
      const PlotPoint centre{places[i]->centre.x, places[i]->centre.y};
      if (places[i]->leader) {
        // A thin leader from the curve to the badge's rim.
        const PlotPoint from{places[i]->onCurve.x, places[i]->onCurve.y};
        const double length = std::hypot(centre.x - from.x, centre.y - from.y);
        const double reach = 1.0 - kNumberRadius / length;
        canvas.StrokeLine(
            from, {from.x + (centre.x - from.x) * reach, from.y + (centre.y - from.y) * reach},
            Pen(kBlack, 0.75));
      }
      PaintNumber(canvas, centre, numbers[i]);
    }
  }
  canvas.Restore();
}

double FormulaRowWidth(const TextMeasurer& measurer, const PaperFormula& formula,
                       const PaperStyle& style, RowContent content) {
  double text = kWritingLineWidth;
  if (content == RowContent::Formula) {
    PaperTextCanvas measure(nullptr, measurer, PaperFace::Mincho, kStripFontPoints, kBlack);
    Typeset(measure, formula.text);
    text = measure.Right();
  }
  return TextColumn(style) + text;
}

void PaintFormulaRow(PaperCanvas& canvas, PlotPoint at, const PaperFormula& formula,
                     const PaperStyle& style, RowContent content, double columnPixels) {
  canvas.Save();
  canvas.Translate(at.x, at.y);
  const double middle = kPaperRowHeight / 2.0;
  // In colour, the legend bar of the window, three pixels high.
  const PaperPen sample = style.blackAndWhite
                              ? CurvePen(formula.index, style, kCurveWidth)
                              : Pen(CurveColour(formula.index, style), 3.0, PenCap::Flat);
  canvas.StrokeLine({0.0, middle}, {kSampleWidth, middle}, sample);
  if (Numbered(style)) {
    PaintNumber(canvas, {kSampleWidth + kSampleGap + kNumberRadius, middle}, formula.index + 1);
  }
  // The strip's column 1 starts at x 8.
  canvas.Translate(TextColumn(style) - 8.0, 0.0);
  if (content == RowContent::Formula) {
    PaperTextCanvas text(&canvas, canvas, PaperFace::Mincho, kStripFontPoints, kBlack);
    Typeset(text, formula.text);
  } else {
    const double length = std::max(kWritingLineWidth, columnPixels - TextColumn(style));
    canvas.StrokeLine({8.0, kPaperRowHeight - 10.0}, {8.0 + length, kPaperRowHeight - 10.0},
                      Pen(kBlack, 1.0));
  }
  canvas.Restore();
}

GraphLayout LayOutGraph(const TextMeasurer& measurer, const std::vector<PaperFormula>& formulas,
                        const PaperStyle& style, bool withList) {
  GraphLayout layout;
  const double graphSide = kGridInset + kGridPixels + kGridInset;
  layout.size = {graphSide, graphSide};
  layout.gridOrigin = {kGridInset, kGridInset};
  const int count = static_cast<int>(formulas.size());
  if (!withList || count == 0) return layout;

  for (const PaperFormula& formula : formulas) {
    layout.columnWidth =
        std::max(layout.columnWidth,
                 FormulaRowWidth(measurer, formula, style, RowContent::Formula) + kRowGap);
  }
  layout.listOrigin = {graphSide + kMargin, kGridInset};
  // As many columns as give the picture the proportions nearest 3:2, so that a long list is
  // neither a tall strip nor a long band; the graph's height is filled first.
  const int fitting = static_cast<int>((kGridPixels + 1.0) / kPaperRowHeight);
  double bestMisfit = INFINITY;
  for (int columns = 1; columns <= count; ++columns) {
    const int rows = std::max(std::min(fitting, count), (count + columns - 1) / columns);
    const int used = (count + rows - 1) / rows;
    const PictureSize size{
        std::ceil(layout.listOrigin.x + used * layout.columnWidth + kMargin),
        std::ceil(std::max(graphSide, kGridInset + rows * kPaperRowHeight + kGridInset))};
    const double misfit = std::fabs(std::log(size.width / size.height / kListPictureShape));
    if (misfit < bestMisfit - 1e-9) {
      bestMisfit = misfit;
      layout.rowsPerColumn = rows;
      layout.size = size;
    }
  }
  return layout;
}

void PaintGraphPicture(PaperCanvas& canvas, const GraphLayout& layout,
                       const std::vector<PaperFormula>& formulas, const PaperStyle& style) {
  canvas.FillRect({0.0, 0.0}, layout.size.width, layout.size.height, kWhite);
  PaintGraph(canvas, layout.gridOrigin, formulas, style);
  if (layout.rowsPerColumn == 0) return;
  for (int i = 0; i < static_cast<int>(formulas.size()); ++i) {
    const int column = i / layout.rowsPerColumn;
    const int row = i % layout.rowsPerColumn;
    const PlotPoint at{layout.listOrigin.x + column * layout.columnWidth,
                       layout.listOrigin.y + row * kPaperRowHeight};
    PaintFormulaRow(canvas, at, formulas[static_cast<std::size_t>(i)], style, RowContent::Formula);
  }
}

}  // namespace kaznel
