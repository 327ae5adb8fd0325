// What a reader of an exported file sees: the pixels of a PNG and of a PDF page, the paths of
// an SVG, the text of the worksheet pages.
#include "render_qt/paper_export.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "render/paper_layout.h"
#include "render/paper_palette.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::PdfPage;
using testing::PdfText;
using testing::TempDir;
using testing::WriteBytes;

constexpr float kNo = kNoLowerBound;
constexpr float kNoHigh = kNoUpperBound;

// Index 0 black, index 1 blue; index 2 is hidden, as after a click on its entry.
std::vector<PaperFormula> SmallList() {
  return {
      {"y=x^2", {0, 0, 1, 1, kNo, kNoHigh}, 0, true},
      {"y=-(x-2)^2+3", {2, 3, 3, 2, kNo, kNoHigh}, 1, true},
      {"y=1/2x^2 (-4≦x≦2)", {0, 0, 2, 2, -4, 2}, 2, false},
  };
}

QColor Pixel(const QImage& image, double x, double y) {
  return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

// The device position of grid point (x, y) in a picture drawn at `scale` device pixels per
// screen pixel: the grid's corner is 8.5 screen pixels in, 16 screen pixels a unit.
QPointF Device(QPointF corner, double x, double y, double scale) {
  return corner + QPointF((160.0 + 16.0 * x) * scale, (160.0 - 16.0 * y) * scale);
}

// The checks that a PNG and a PDF page share: axes, the +-5 lines, two curves where they
// belong, and nothing of the hidden one. A page placed on paper may sit a fraction of a
// millimetre off its nominal place: `slack` device pixels around each point are searched.
void ExpectSmallListPicture(const QImage& image, QPointF corner, double scale, int tolerance,
                            int slack = 0) {
  auto near = [tolerance](QColor actual, QColor expected) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
  };
  const struct {
    const char* what;
    double x;
    double y;
    QColor colour;
  } rows[] = {
      {"x axis", -7.5, 0.0, QColor(255, 0, 0)},
      {"y axis", 0.0, -7.5, QColor(255, 0, 0)},
      {"line x = -5", -5.0, -7.5, QColor(0, 0, 128)},
      {"line y = 5", -7.5, 5.0, QColor(0, 0, 128)},
      {"minor line x = -8", -8.0, -2.5, QColor(192, 192, 192)},
      {"y=x^2 at x = 1.5", 1.5, 2.25, QColor(0, 0, 0)},
      {"y=-(x-2)^2+3 at x = 0.5", 0.5, 0.75, QColor(0x1f, 0x5f, 0xbf)},
      {"beside y=x^2", 1.5, 3.4, QColor(255, 255, 255)},
      {"hidden curve at x = -2.5", -2.5, 3.125, QColor(255, 255, 255)},
  };
  for (const auto& row : rows) {
    const QPointF at = Device(corner, row.x, row.y, scale);
    QColor actual = Pixel(image, at.x(), at.y());
    for (int dy = -slack; dy <= slack; ++dy) {
      for (int dx = -slack; dx <= slack; ++dx) {
        const QColor c = Pixel(image, at.x() + dx, at.y() + dy);
        // Paper must be clear all round; ink is found anywhere within reach.
        const bool white = row.colour == QColor(255, 255, 255);
        if (white ? !near(c, row.colour) : near(c, row.colour)) actual = c;
      }
    }
    EXPECT_TRUE(near(actual, row.colour))
        << row.what << ": " << actual.name().toStdString() << " at " << at.x() << ", " << at.y();
  }
}

TEST(PaperExportTest, PngAtScaleThreeShowsGridAndCurvesInTheirColours) {
  ExportOptions options;
  options.scale = 3;
  const QImage image = QImage::fromData(ExportGraph(SmallList(), options), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(3 * 337, 3 * 337));
  ExpectSmallListPicture(image, QPointF(8.5, 8.5) * 3.0, 3.0, 0);
}

TEST(PaperExportTest, PngWithListIsWiderAndScaleIsClamped) {
  ExportOptions options;
  options.scale = 12;
  options.withList = true;
  const QImage image = QImage::fromData(ExportGraph(SmallList(), options), "PNG");
  EXPECT_EQ(image.height(), 8 * 337);
  EXPECT_GT(image.width(), 8 * 337 + 8 * 200);
}

// A reader of the files learns their true size: the PNG's resolution makes a grid unit 5 mm,
// the SVG states millimetres at 5 mm a unit, and its fonts fall back to a generic family.
TEST(PaperExportTest, FilesStateTheirPrintedSize) {
  for (const int scale : {1, 4}) {
    ExportOptions options;
    options.scale = scale;
    const QImage image = QImage::fromData(ExportGraph(SmallList(), options), "PNG");
    // PNG stores whole dots per metre: 81.28 dpi a scale step is 3200 of them.
    EXPECT_EQ(image.dotsPerMeterX(), 3200 * scale);
    EXPECT_EQ(image.dotsPerMeterY(), 3200 * scale);
  }
  ExportOptions options;
  options.format = PaperFormat::Svg;
  const QString svg = QString::fromUtf8(ExportGraph(SmallList(), options));
  // 337 pixels at 5/16 mm each: 105.3125 mm.
  EXPECT_TRUE(svg.contains(R"re(width="105.3125mm" height="105.3125mm")re"))
      << svg.left(200).toStdString();
  const QRegularExpression family(R"re(font-family="([^"]*)")re");
  int lists = 0;
  for (auto it = family.globalMatch(svg); it.hasNext(); ++lists) {
    const QString list = it.next().captured(1);
    EXPECT_TRUE(list.endsWith(", serif") || list.endsWith("sans-serif")) << list.toStdString();
  }
  EXPECT_GT(lists, 0);
}

// Stroke colour and dash pattern of every curve: a <path> of quadratic pieces (the grid's
// lines are straight), with what it takes from its enclosing groups.
struct SvgPath {
  std::string stroke;
  std::string dashes;
};

std::vector<SvgPath> SvgPaths(const QByteArray& svg) {
  std::vector<SvgPath> paths;
  std::vector<SvgPath> groups{{}};
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      SvgPath inherited = groups.back();
      const auto attributes = xml.attributes();
      if (attributes.hasAttribute("stroke"))
        inherited.stroke = attributes.value("stroke").toString().toStdString();
      if (attributes.hasAttribute("stroke-dasharray")) {
        inherited.dashes = attributes.value("stroke-dasharray").toString().toStdString();
      }
      if (xml.name() == QLatin1String("path") && attributes.value("d").contains(u'Q')) {
        paths.push_back(inherited);
      }
      groups.push_back(inherited);
    } else if (xml.isEndElement()) {
      groups.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return paths;
}

TEST(PaperExportTest, SvgHasOnePathPerShownCurveInItsColour) {
  ExportOptions options;
  options.format = PaperFormat::Svg;
  options.withList = true;
  std::multiset<std::string> strokes;
  for (const SvgPath& path : SvgPaths(ExportGraph(SmallList(), options))) {
    strokes.insert(path.stroke);
  }
  EXPECT_EQ(strokes, (std::multiset<std::string>{"#000000", "#1f5fbf"}));
}

TEST(PaperExportTest, BlackAndWhiteHasNoColourAndADashPatternPerFormula) {
  std::vector<PaperFormula> full;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    const float vx = static_cast<float>(i % 9 - 4);
    const float vy = static_cast<float>(i / 9 - 2);
    full.push_back({"y=x^2", {vx, vy, vx + 1, vy + 1, kNo, kNoHigh}, i, true});
  }
  ExportOptions options;
  options.style.blackAndWhite = true;
  options.withList = true;
  options.scale = 2;
  const QImage image = QImage::fromData(ExportGraph(full, options), "PNG");
  ASSERT_FALSE(image.isNull());
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++coloured;
    }
  }
  EXPECT_EQ(coloured, 0);

  options.format = PaperFormat::Svg;
  std::set<std::string> patterns;
  int curves = 0;
  for (const SvgPath& path : SvgPaths(ExportGraph(full, options))) {
    EXPECT_EQ(path.stroke, "#000000");
    patterns.insert(path.dashes);
    ++curves;
  }
  // Some of these curves leave and re-enter the grid: count the formulas, not the pieces.
  EXPECT_GE(curves, kFormulaCapacity);
  EXPECT_EQ(patterns.size(), static_cast<std::size_t>(kFormulaCapacity));
}

// What a reader compares in the legend: each sample, read along its middle as ink and paper,
// shows a whole pattern, and no two of the 45 look alike.
TEST(PaperExportTest, BlackAndWhiteLegendSamplesAllDiffer) {
  std::vector<PaperFormula> full;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    full.push_back({"y=x^2", {0, 0, 1, 1, kNo, kNoHigh}, i, true});
  }
  PaperStyle style;
  style.blackAndWhite = true;
  constexpr int kScale = 2;
  const GraphLayout layout = LayOutGraph(full, style, true);
  const QImage image = RenderGraphImage(full, kScale, true, style);
  std::set<std::string> samples;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    const QPointF at = QPointF(layout.listOrigin.x, layout.listOrigin.y) +
                       QPointF((i / layout.rowsPerColumn) * layout.columnWidth,
                               (i % layout.rowsPerColumn) * kPaperRowHeight);
    std::string ink;
    for (int x = 0; x < 60 * kScale; ++x) {
      const QColor c = Pixel(image, at.x() * kScale + x, (at.y() + kPaperRowHeight / 2) * kScale);
      ink += c.lightness() < 128 ? '#' : '.';
    }
    // A whole period: the sample ends with ink again after its first gap.
    const auto gap = ink.find('.');
    if (i > 0) {
      ASSERT_NE(gap, std::string::npos) << "sample " << i + 1;
      EXPECT_NE(ink.find('#', gap), std::string::npos) << "sample " << i + 1 << ": " << ink;
    }
    EXPECT_TRUE(samples.insert(ink).second) << "sample " << i + 1 << " repeats " << ink;
  }
}

// Every paper colour reads on white and differs from the grid's grey, the axes' red and the
// navy of the lines at +-5; a list whose colours repeat carries numbers even in colour.
TEST(PaperExportTest, PaperColoursStandApartAndRepeatOnlyWithNumbers) {
  const Rgb grid[] = {{192, 192, 192}, {255, 0, 0}, {0, 0, 128}};
  std::set<std::tuple<int, int, int>> seen;
  for (int i = 0; i < kPaperPaletteSize; ++i) {
    const Rgb c = PaperCurveColour(i);
    EXPECT_GE(ContrastOnWhite(c), 4.0) << "colour " << i;
    for (const Rgb g : grid) {
      EXPECT_GT(std::abs(c.r - g.r) + std::abs(c.g - g.g) + std::abs(c.b - g.b), 120)
          << "colour " << i;
    }
    EXPECT_TRUE(seen.insert({c.r, c.g, c.b}).second) << "colour " << i;
  }

  TempDir dir;
  for (const int count : {kPaperPaletteSize, kPaperPaletteSize + 1}) {
    std::vector<PaperFormula> list;
    for (int i = 0; i < count; ++i) {
      const float vx = static_cast<float>(i - 5);
      list.push_back({"y=x^2", {vx, 0, vx + 1, 1, kNo, kNoHigh}, i, true});
    }
    ExportOptions options;
    options.format = PaperFormat::Pdf;
    WriteBytes(dir.File("g.pdf"), ExportGraph(list, options).toStdString());
    const QString text = PdfText(dir.File("g.pdf"), 1);
    const bool numbered = text.contains(QRegularExpression("\\b11\\b"));
    EXPECT_EQ(numbered, count > kPaperPaletteSize) << count << ": " << text.toStdString();
  }
}

TEST(PaperExportTest, PdfPageShowsWhatThePngShows) {
  TempDir dir;
  ExportOptions options;
  options.format = PaperFormat::Pdf;
  const QByteArray pdf = ExportGraph(SmallList(), options);
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  WriteBytes(dir.File("graph.pdf"), pdf.toStdString());
  // 5/16 mm a screen pixel: 288 dpi gives 3.543 device pixels to one.
  const double dpi = 288.0;
  const QImage page = PdfPage(dir.File("graph.pdf"), 1, static_cast<int>(dpi));
  ASSERT_FALSE(page.isNull());
  // On A4 inside 15 mm margins, the 100 mm graph is centred 8 mm below the top margin.
  const double dotsPerMm = dpi / 25.4;
  ExpectSmallListPicture(page, QPointF(55.0, 23.0) * dotsPerMm, dotsPerMm * 5.0 / 16.0, 40, 3);
}

TEST(PaperExportTest, WorksheetAsksOnPageOneAndAnswersOnPageTwo) {
  TempDir dir;
  WorksheetOptions options;
  options.title = "二次関数のグラフ";
  options.date = "2026年4月1日";
  const QByteArray pdf = ExportWorksheet(SmallList(), options);
  WriteBytes(dir.File("sheet.pdf"), pdf.toStdString());
  const QString info = QString::fromUtf8(
      testing::RunTool("pdfinfo", {QString::fromStdString(dir.File("sheet.pdf"))}));
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
  auto squeezed = [&](int page) {
    return PdfText(dir.File("sheet.pdf"), page).remove(QRegularExpression("\\s"));
  };
  const QString question = squeezed(1);
  const QString answer = squeezed(2);
  for (const QString& page : {question, answer}) {
    EXPECT_TRUE(page.contains("二次関数のグラフ")) << page.toStdString();
    EXPECT_TRUE(page.contains("2026年4月1日"));
    EXPECT_TRUE(page.contains("名前"));
  }
  EXPECT_TRUE(question.contains("問題"));
  EXPECT_TRUE(answer.contains("解答"));
  // Typeset, "^" raises the digit and is not drawn.
  EXPECT_TRUE(answer.contains("y=x2")) << answer.toStdString();
  EXPECT_TRUE(answer.contains("y=-(x-2)2+3")) << answer.toStdString();
  EXPECT_FALSE(question.contains("y=")) << question.toStdString();
}

TEST(PaperExportTest, PdfIsOnTheChosenPaper) {
  TempDir dir;
  const struct {
    PaperSize paper;
    const char* pdfinfo;
  } rows[] = {{PaperSize::A4, "(A4)"},
              {PaperSize::B5, "516 x 729 pts"},
              {PaperSize::A3, "(A3)"},
              {PaperSize::Letter, "(letter)"}};
  for (const auto& row : rows) {
    ExportOptions options;
    options.format = PaperFormat::Pdf;
    options.withList = true;
    options.paper = row.paper;
    WriteBytes(dir.File("g.pdf"), ExportGraph(SmallList(), options).toStdString());
    const QString info =
        QString::fromUtf8(testing::RunTool("pdfinfo", {QString::fromStdString(dir.File("g.pdf"))}));
    EXPECT_TRUE(info.contains(row.pdfinfo)) << info.toStdString();
    EXPECT_TRUE(PdfText(dir.File("g.pdf"), 1).remove(QRegularExpression("\\s")).contains("y=x2"));
  }
  EXPECT_EQ(PaperSizeNamed("letter"), PaperSize::Letter);
  EXPECT_EQ(PaperSizeNamed("a3"), PaperSize::A3);
  EXPECT_EQ(PaperSizeNamed("b5"), PaperSize::B5);
  EXPECT_EQ(PaperSizeNamed("B4"), std::nullopt);
}

// A picture with a long list keeps proportions near 3:2: the list in columns beside the graph.
TEST(PaperExportTest, PngWithALongListIsBalanced) {
  for (const char* text : {"y=x^2", "y=-13/12(x-10/7)^2+20/11 (-10/3≦x≦25/4)"}) {
    std::vector<PaperFormula> full;
    for (int i = 0; i < kFormulaCapacity; ++i) {
      full.push_back({text, {0, 0, 1, 1, kNo, kNoHigh}, i, true});
    }
    const QImage image = RenderGraphImage(full, 1, true, PaperStyle{});
    const double shape = static_cast<double>(image.width()) / image.height();
    EXPECT_GT(shape, 1.0) << text;
    EXPECT_LT(shape, 2.2) << text;
  }
}

// A page printed from the window is headed as a worksheet is.
TEST(PaperExportTest, PrintedPageCarriesTheWorksheetHeader) {
  TempDir dir;
  const QString path = QString::fromStdString(dir.File("printed.pdf"));
  {
    QPdfWriter pdf(path);
    GraphPageOptions options;
    options.title = "二次関数のグラフ";
    options.date = "2026年4月1日";
    ASSERT_TRUE(PaintGraphPage(pdf, SmallList(), options));
  }
  const QString text = PdfText(path.toStdString(), 1).remove(QRegularExpression("\\s"));
  for (const char* part : {"二次関数のグラフ", "2026年4月1日", "名前", "y=x2"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << ": " << text.toStdString();
  }
}

// A unit too large for the paper is brought down to the largest that fits, so that the graph
// is never cut off at the paper's edge; the dialog offers no more than A4 portrait holds.
TEST(PaperExportTest, PrintedGraphNeverRunsOffThePaper) {
  EXPECT_EQ(LargestGraphUnit(180.0, 267.0, 32.0), 9.0);
  EXPECT_EQ(LargestGraphUnit(267.0, 390.0, 32.0), 13.0);
  EXPECT_EQ(LargestGraphUnit(180.0, 100.0, 8.0), 4.5);
  TempDir dir;
  const QString path = QString::fromStdString(dir.File("big.pdf"));
  {
    QPdfWriter pdf(path);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    GraphPageOptions options;
    options.unitMillimetres = 12.0;
    options.title = "二次関数のグラフ";
    ASSERT_TRUE(PaintGraphPage(pdf, SmallList(), options));
  }
  constexpr int kDpi = 50;
  const QImage page = PdfPage(path.toStdString(), 1, kDpi);
  ASSERT_FALSE(page.isNull());
  const int margin = static_cast<int>(10.0 / 25.4 * kDpi);
  for (int y = 0; y < page.height(); ++y) {
    for (int x = page.width() - margin; x < page.width(); ++x) {
      ASSERT_GT(page.pixelColor(x, y).lightness(), 240) << "ink at " << x << ", " << y;
    }
  }
}

// Outside its domain a curve goes on as a pale dotted line: lighter than the curve, not white
// all along, and never in the curve's full colour.
TEST(PaperExportTest, ContinuationOutsideTheDomainIsLight) {
  const std::vector<PaperFormula> list = {{"y=x^2 (-1≦x≦1)", {0, 0, 1, 1, -1, 1}, 0, true}};
  ExportOptions options;
  options.scale = 4;
  const QImage image = QImage::fromData(ExportGraph(list, options), "PNG");
  ASSERT_FALSE(image.isNull());
  // Along y = x^2 from x = 1.5 to 2.5, where only the continuation runs, away from grid lines.
  int darkest = 255;
  int inked = 0;
  for (double x = 1.5; x <= 2.5; x += 0.01) {
    const double y = x * x;
    if (std::fabs(x - std::round(x)) < 0.15 || std::fabs(y - std::round(y)) < 0.3) continue;
    const QPointF at = Device(QPointF(8.5, 8.5) * 4.0, x, x * x, 4.0);
    const int lightness = Pixel(image, at.x(), at.y()).lightness();
    darkest = std::min(darkest, lightness);
    if (lightness < 250) ++inked;
  }
  EXPECT_GT(inked, 10);
  EXPECT_GT(darkest, 120);
  // Inside the domain the curve is drawn black.
  const QPointF inside = Device(QPointF(8.5, 8.5) * 4.0, 0.5, 0.25, 4.0);
  EXPECT_LT(Pixel(image, inside.x(), inside.y()).lightness(), 60);
}

TEST(PaperExportTest, FormatFollowsTheExtension) {
  const struct {
    const char* path;
    std::optional<PaperFormat> format;
  } rows[] = {
      {"a.png", PaperFormat::Png}, {"dir/B.SVG", PaperFormat::Svg}, {"c.Pdf", PaperFormat::Pdf},
      {"d.bmp", std::nullopt},     {"png", std::nullopt},           {"dir.png/file", std::nullopt},
      {"e.png.txt", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(PaperFormatForPath(row.path), row.format) << row.path;
}

}  // namespace
}  // namespace kaznel
