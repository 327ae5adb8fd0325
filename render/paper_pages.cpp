#include "render/paper_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/working.h"
#include "render/paper_layout.h"
#include "render/plot_geometry.h"

namespace kaznel {

namespace {

// Rows of a list beside the default graph; worksheets choose larger ones when they fit.
constexpr double kRowMillimetres = 9.0;
constexpr double kGapMillimetres = 8.0;
constexpr const char* kQuestionHeading = "問題";
constexpr const char* kAnswerHeading = "解答";
constexpr const char* kNameLabel = "名前";
constexpr const char* kDateLabel = "日付";

constexpr double kTitleGapMillimetres = 5.0;
constexpr double kTitleLineSpacing = 1.05;

// The headings' face, `heightMm` high, in tenths of a millimetre (the pages' text unit).
PaperFont HeadingFont(double heightMm) {
  return {PaperFace::Mincho, static_cast<int>(std::lround(heightMm * 10.0)), true};
}

constexpr Rgb kBlack{0, 0, 0};

// Paged paper that places things in millimetres from the printable area's top-left corner.
class MillimetrePage {
 public:
  explicit MillimetrePage(PaperPages& pages) : pages_(pages) {}

  bool NewPage() { return pages_.NewPage(); }
  PlotPoint Size() const { return {pages_.WidthMm(), pages_.HeightMm()}; }

  // Runs `draw` with the canvas's unit set to `mmPerUnit` millimetres, origin at `at` (mm).
  template <typename Draw>
  void At(PlotPoint at, double mmPerUnit, Draw draw) {
    PaperCanvas& canvas = pages_.Canvas();
    canvas.Save();
    canvas.Translate(at.x, at.y);
    canvas.Scale(mmPerUnit, mmPerUnit);
    draw(canvas);
    canvas.Restore();
  }

  // The width in millimetres of `text` `heightMm` high.
  double TextWidth(const std::string& text, double heightMm) const {
    return pages_.Canvas().Measure(text, HeadingFont(heightMm)).width / 10.0;
  }

  // Text `heightMm` high (the font's pixel size) with its top-left (or, right-aligned, its
  // top-right) corner at `at`.
  void Text(PlotPoint at, const std::string& text, double heightMm, bool alignRight = false) {
    At(at, 0.1, [&](PaperCanvas& c) {
      const PaperFont font = HeadingFont(heightMm);
      const TextExtent extent = c.Measure(text, font);
      c.DrawText({alignRight ? -extent.width : 0.0, extent.ascent}, text, font, kBlack);
    });
  }

  void Line(PlotPoint from, PlotPoint to, double widthMm) {
    PaperPen pen;
    pen.width = widthMm;
    pages_.Canvas().StrokeLine(from, to, pen);
  }

 private:
  PaperPages& pages_;
};

// The graph centred across the page at `top`; returns the y below it.
double PlaceGraph(MillimetrePage& page, double top, double unitMm,
                  const std::vector<PaperFormula>& formulas, const PaperStyle& style) {
  const double side = 2.0 * kGridHalfExtent * unitMm;
  page.At({(page.Size().x - side) / 2.0, top}, unitMm / kGridPixelsPerUnit, [&](PaperCanvas& c) {
    PaintGraph(c, {0.0, 0.0}, formulas, style);
  });
  return top + side;
}

// The rows' widths in row pixels: with a writing line, each row is as wide as its answer or
// the line, whichever is longer, so that both pages of a worksheet share one layout.
std::vector<double> RowWidths(const TextMeasurer& measurer,
                              const std::vector<PaperFormula>& formulas, const PaperStyle& style,
                              bool withWritingLine) {
  std::vector<double> widths;
  widths.reserve(formulas.size());
  for (const PaperFormula& formula : formulas) {
    double width = FormulaRowWidth(measurer, formula, style, RowContent::Formula);
    if (withWritingLine) {
      width = std::max(width, FormulaRowWidth(measurer, formula, style, RowContent::WritingLine));
    }
    widths.push_back(width);
  }
  return widths;
}

// The list at the places of `layout`, its first page being the current one; false when a new
// page could not be started.
bool PlaceList(MillimetrePage& page, const ListLayout& layout,
               const std::vector<PaperFormula>& formulas, const PaperStyle& style,
               RowContent content) {
  int current = 0;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    const ListRowPlace& place = layout.rows[i];
    for (; current < place.page; ++current) {
      if (!page.NewPage()) return false;
    }
    page.At({place.xMm, place.yMm}, layout.mmPerPixel, [&](PaperCanvas& c) {
      PaintFormulaRow(c, {0.0, 0.0}, formulas[i], style, content, layout.columnPixels);
    });
  }
  return true;
}

ListArea AreaBelow(const MillimetrePage& page, double top) {
  return {page.Size().x, page.Size().y, top};
}

constexpr double kHeaderMillimetres = 24.0;

// Worksheet sizes from the largest: grid unit and row height in millimetres.
constexpr std::pair<double, double> kWorksheetSizes[] = {
    {7.0, 11.0}, {6.0, 10.0}, {5.0, 8.8}, {5.0, 7.5}, {4.5, 7.0}};

double ListTop(double graphTop, double unitMm) {
  return graphTop + 2.0 * kGridHalfExtent * unitMm + kGapMillimetres;
}

// Title, date and name line, with the page's heading (if any) at the top right.
void PlaceHeader(MillimetrePage& page, const std::string& titleText, const std::string& date,
                 const char* heading) {
  const double width = page.Size().x;
  double room = width;
  if (heading != nullptr) {
    page.Text({width, 0.0}, heading, 7.0, true);
    room -= page.TextWidth(heading, 7.0) + kTitleGapMillimetres;
  }
  const TitleLines title = FitTitle(
      titleText, room, [&](const std::string& text, double h) { return page.TextWidth(text, h); });
  for (std::size_t i = 0; i < title.lines.size(); ++i) {
    page.Text({0.0, static_cast<double>(i) * title.heightMm * kTitleLineSpacing}, title.lines[i],
              title.heightMm);
  }
  page.Line({0.0, 10.0}, {width, 10.0}, 0.4);
  page.Text({0.0, 13.0}, std::string(kDateLabel) + "  " + date, 4.5);
  page.Text({width * 0.5, 13.0}, kNameLabel, 4.5);
  page.Line({width * 0.5 + 12.0, 18.5}, {width, 18.5}, 0.3);
}

// The working of every formula after the answer, in two columns of blocks: the formula's
// number and text, then its lines as WorkingText gives them. A block that does not fit the
// rest of a column starts the next one; false when a new page could not be started.
bool PlaceWorkings(MillimetrePage& page, const WorksheetOptions& options,
                   const std::vector<PaperFormula>& formulas) {
  constexpr double kLineMm = 5.5;
  constexpr double kTextMm = 3.8;
  constexpr int kColumns = 2;
  if (!page.NewPage()) return false;
  PlaceHeader(page, options.title, options.date, kAnswerHeading);
  const double top = kHeaderMillimetres;
  const double columnWidth = page.Size().x / kColumns;
  double y = top;
  int column = 0;
  for (const PaperFormula& formula : formulas) {
    const std::string text = WorkingText(BuildWorking(formula.record));
    std::vector<std::string> lines{"(" + std::to_string(formula.index + 1) + ") " + formula.text};
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      lines.push_back("    " + text.substr(start, end - start));
      start = end == std::string::npos ? text.size() : end + 1;
    }
    const double height = static_cast<double>(lines.size()) * kLineMm + kLineMm / 2;
    if (y > top && y + height > page.Size().y) {
      y = top;
      if (++column == kColumns) {
        if (!page.NewPage()) return false;
        column = 0;
      }
    }
    for (const std::string& line : lines) {
      page.Text({column * columnWidth, y}, line, kTextMm);
      y += kLineMm;
    }
    y += kLineMm / 2;
  }
  return true;
}

}  // namespace

std::optional<PaperSize> PaperSizeNamed(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "a4") return PaperSize::A4;
  if (lower == "b5") return PaperSize::B5;
  if (lower == "a3") return PaperSize::A3;
  if (lower == "letter") return PaperSize::Letter;
  return std::nullopt;
}

PaperSheet SheetOf(PaperSize size) {
  switch (size) {
    case PaperSize::A4:
      return {210.0, 297.0};
    case PaperSize::B5:
      return {182.0, 257.0};
    case PaperSize::A3:
      return {297.0, 420.0};
    case PaperSize::Letter:
      return {215.9, 279.4};
  }
  return {210.0, 297.0};
}

double LargestPageUnit(PaperSize size) {
  const PaperSheet sheet = SheetOf(size);
  return LargestGraphUnit(sheet.widthMm - 2.0 * sheet.marginMm,
                          sheet.heightMm - 2.0 * sheet.marginMm,
                          kHeaderMillimetres + kGapMillimetres);
}

bool PaintGraphPage(PaperPages& pages, const std::vector<PaperFormula>& formulas,
                    const GraphPageOptions& options) {
  MillimetrePage page(pages);
  const PaperStyle style = NumberedWhereColoursRepeat(options.style, formulas);
  double top = kGapMillimetres;
  if (!options.title.empty()) {
    PlaceHeader(page, options.title, options.date, nullptr);
    top = kHeaderMillimetres;
  }
  // A unit too large for this paper would cut the graph off: the largest that fits is used.
  const double unit =
      std::min(options.unitMillimetres,
               LargestGraphUnit(page.Size().x, page.Size().y, top + kGapMillimetres));
  const double below = PlaceGraph(page, top, unit, formulas, style);
  if (!options.withList) return true;
  const ListLayout layout = LayOutList(RowWidths(pages.Canvas(), formulas, style, false),
                                       kRowMillimetres, AreaBelow(page, below + kGapMillimetres));
  return PlaceList(page, layout, formulas, style, RowContent::Formula);
}

bool PaintWorksheet(PaperPages& pages, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options) {
  MillimetrePage page(pages);
  PaperStyle style;
  style.blackAndWhite = options.blackAndWhite;
  style.numbered = true;
  // The largest graph and rows with which the whole list still fits below the graph; a list
  // that fits with none of them goes on at the smallest onto further pages.
  const std::vector<double> widths = RowWidths(pages.Canvas(), formulas, style, true);
  const double headerMm = kHeaderMillimetres;
  double unitMm = 0.0;
  ListLayout layout;
  for (const auto& [unit, row] : kWorksheetSizes) {
    unitMm = unit;
    layout = LayOutList(widths, row, AreaBelow(page, ListTop(headerMm, unit)));
    if (layout.pages == 1) break;
  }
  for (const auto& [heading, content] : {std::pair{kQuestionHeading, RowContent::WritingLine},
                                         std::pair{kAnswerHeading, RowContent::Formula}}) {
    if (content == RowContent::Formula && !page.NewPage()) return false;
    PlaceHeader(page, options.title, options.date, heading);
    PlaceGraph(page, headerMm, unitMm, formulas, style);
    if (!PlaceList(page, layout, formulas, style, content)) return false;
  }
  return !options.withWorking || PlaceWorkings(page, options, formulas);
}

}  // namespace kaznel
