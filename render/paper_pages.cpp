#include "render/paper_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/working.h"
#include "render/plot_geometry.h"

namespace kaznel {

namespace {

// Rows of a list beside the default graph; worksheets choose larger ones when they fit.
constexpr double kRowMillimetres = 9.0;
constexpr int kListColumns = 3;
constexpr double kGapMillimetres = 8.0;
constexpr const char* kHeadingFont = "ＭＳ 明朝";
constexpr const char* kQuestionHeading = "問題";
constexpr const char* kAnswerHeading = "解答";
constexpr const char* kNameLabel = "名前";
constexpr const char* kDateLabel = "日付";

// A painter on a paged device that places things in millimetres from the printable area's
// top-left corner.
class MillimetrePage {
 public:
  explicit MillimetrePage(QPagedPaintDevice& device)
      : device_(device), dotsPerMm_(device.logicalDpiX() / 25.4) {
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    size_ = area.size();
  }

  bool Begin() { return painter_.begin(&device_); }
  bool NewPage() { return device_.newPage(); }
  QPainter& Painter() { return painter_; }
  QSizeF Size() const { return size_; }

  // Runs `draw` with the painter's unit set to `mmPerUnit` millimetres, origin at `at` (mm).
  template <typename Draw>
  void At(QPointF at, double mmPerUnit, Draw draw) {
    painter_.save();
    painter_.translate(at * dotsPerMm_);
    painter_.scale(dotsPerMm_ * mmPerUnit, dotsPerMm_ * mmPerUnit);
    draw(painter_);
    painter_.restore();
  }

  // Text `heightMm` high (the font's pixel size) with its top-left (or, right-aligned, its
  // top-right) corner at `at`.
  void Text(QPointF at, const std::string& text, double heightMm, bool alignRight = false) {
    At(at, 0.1, [&](QPainter& p) {
      QFont font(QString::fromUtf8(kHeadingFont));
      font.setBold(true);
      font.setPixelSize(static_cast<int>(std::lround(heightMm * 10.0)));
      const QFontMetricsF metrics(font);
      const QString line = QString::fromUtf8(text.c_str());
      const double x = alignRight ? -metrics.horizontalAdvance(line) : 0.0;
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(QPointF(x, metrics.ascent()), line);
    });
  }

  void Line(QPointF from, QPointF to, double widthMm) {
    At({0.0, 0.0}, 1.0, [&](QPainter& p) {
      p.setPen(QPen(Qt::black, widthMm));
      p.drawLine(from, to);
    });
  }

 private:
  QPagedPaintDevice& device_;
  QPainter painter_;
  double dotsPerMm_;
  QSizeF size_;
};

// The graph centred across the page at `top`; returns the y below it.
double PlaceGraph(MillimetrePage& page, double top, double unitMm,
                  const std::vector<PaperFormula>& formulas, const PaperStyle& style) {
  const double side = 2.0 * kGridHalfExtent * unitMm;
  const QPointF at((page.Size().width() - side) / 2.0, top);
  page.At(at, unitMm / kGridPixelsPerUnit,
          [&](QPainter& p) { PaintGraph(p, QPointF(0.0, 0.0), formulas, style); });
  return top + side;
}

// The list in up to three columns from `top`, continued on new pages; false when a new page
// could not be started.
bool PlaceList(MillimetrePage& page, double top, double rowMm,
               const std::vector<PaperFormula>& formulas, const PaperStyle& style,
               RowContent content) {
  const double columnWidth = page.Size().width() / kListColumns;
  const double mmPerPixel = rowMm / kPaperRowHeight;
  double y = top;
  int column = 0;
  for (const PaperFormula& formula : formulas) {
    if (y + rowMm > page.Size().height() + 1e-6) {
      y = top;
      if (++column == kListColumns) {
        if (!page.NewPage()) return false;
        column = 0;
        y = top = 0.0;
      }
    }
    page.At(QPointF(column * columnWidth, y), mmPerPixel,
            [&](QPainter& p) { PaintFormulaRow(p, QPointF(0.0, 0.0), formula, style, content); });
    y += rowMm;
  }
  return true;
}

// Title, date and name line, with the page's heading at the top right; returns the y below.
double PlaceHeader(MillimetrePage& page, const WorksheetOptions& options, const char* heading) {
  const double width = page.Size().width();
  page.Text({0.0, 0.0}, options.title, 7.0);
  page.Text({width, 0.0}, heading, 7.0, true);
  page.Line({0.0, 10.0}, {width, 10.0}, 0.4);
  page.Text({0.0, 13.0}, std::string(kDateLabel) + "  " + options.date, 4.5);
  page.Text({width * 0.5, 13.0}, kNameLabel, 4.5);
  page.Line({width * 0.5 + 12.0, 18.5}, {width, 18.5}, 0.3);
  return 24.0;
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
  const double top = PlaceHeader(page, options, kAnswerHeading);
  const double columnWidth = page.Size().width() / kColumns;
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
    if (y > top && y + height > page.Size().height()) {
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

bool PaintGraphPage(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const GraphPageOptions& options) {
  MillimetrePage page(device);
  if (!page.Begin()) return false;
  const double below =
      PlaceGraph(page, kGapMillimetres, options.unitMillimetres, formulas, options.style);
  if (!options.withList) return true;
  return PlaceList(page, below + kGapMillimetres, kRowMillimetres, formulas, options.style,
                   RowContent::Formula);
}

bool PaintWorksheet(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options) {
  MillimetrePage page(device);
  if (!page.Begin()) return false;
  // Up to 24 formulas (eight rows of three) fit beside a 7 mm graph on A4; a full list of 45
  // needs the room of a 5 mm graph and smaller rows.
  const bool shortList = formulas.size() <= 24;
  const double unitMm = shortList ? 7.0 : 5.0;
  const double rowMm = shortList ? 11.0 : 8.8;
  PaperStyle style;
  style.blackAndWhite = options.blackAndWhite;
  style.numbered = true;
  for (const auto& [heading, content] : {std::pair{kQuestionHeading, RowContent::WritingLine},
                                         std::pair{kAnswerHeading, RowContent::Formula}}) {
    if (content == RowContent::Formula && !page.NewPage()) return false;
    const double top = PlaceHeader(page, options, heading);
    const double below = PlaceGraph(page, top, unitMm, formulas, style);
    if (!PlaceList(page, below + kGapMillimetres, rowMm, formulas, style, content)) return false;
  }
  return !options.withWorking || PlaceWorkings(page, options, formulas);
}

}  // namespace kaznel
