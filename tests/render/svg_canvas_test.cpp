// The SVG writer of paper read back as a reader of the file would: its elements placed by their
// transforms, its text measured with the measurer it was laid out with.
#include "render/svg_canvas.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/formula_record.h"
#include "render/paper_pages.h"
#include "render_qt/painter_canvas.h"

namespace kaznel {
namespace {

constexpr float kNo = kNoLowerBound;
constexpr float kNoHigh = kNoUpperBound;

// `count` formulas with vertices spread over the grid and texts of different lengths.
std::vector<PaperFormula> Formulas(int count) {
  std::vector<PaperFormula> formulas;
  for (int i = 0; i < count; ++i) {
    const float vx = static_cast<float>(i % 9 - 4);
    const float vy = static_cast<float>(i % 7 - 3);
    const std::string text = "y=" + std::string(i % 2 == 0 ? "" : "-") + "(x-" +
                             std::to_string(i % 9) + ")^2+" + std::to_string(i % 7) +
                             (i % 3 == 0 ? " (-3≦x≦4)" : "");
    const FormulaRecord record = i % 3 == 0 ? FormulaRecord{vx, vy, vx + 1, vy + 1, -3, 4}
                                            : FormulaRecord{vx, vy, vx + 1, vy + 1, kNo, kNoHigh};
    formulas.push_back({text, record, i, true});
  }
  return formulas;
}

struct Box {
  double left, top, right, bottom;
  std::string text;
  bool mincho;
};

struct Transform {
  double sx = 1.0, sy = 1.0, tx = 0.0, ty = 0.0;
};

Transform TransformOf(const QXmlStreamAttributes& attributes) {
  static const QRegularExpression matrix(
      QStringLiteral(R"(matrix\(([-0-9.e]+) 0 0 ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+)\))"));
  const auto match = matrix.match(attributes.value(QStringLiteral("transform")).toString());
  if (!match.hasMatch()) return {};
  return {match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
          match.captured(4).toDouble()};
}

// What one SVG document shows: its text boxes on the sheet, and the x of every vertical line
// drawn in `lineColour`.
struct Reading {
  std::vector<Box> texts;
  std::vector<double> verticalLines;
};

Reading Read(const std::string& svg, const std::string& lineColour) {
  const QtTextMeasurer measurer;
  Reading reading;
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    const Transform t = TransformOf(attributes);
    if (xml.name() == QStringLiteral("text")) {
      const PaperFont font{attributes.value("font-family").contains(QStringLiteral("明朝"))
                               ? PaperFace::Mincho
                               : PaperFace::Gothic,
                           attributes.value("font-size").toInt(), true};
      // The strip sets each character with its space after it: the box is the ink's.
      std::string text = xml.readElementText().toStdString();
      while (!text.empty() && text.back() == ' ') text.pop_back();
      const TextExtent extent = measurer.Measure(text, font);
      const double x = attributes.value("x").toDouble();
      const double y = attributes.value("y").toDouble();
      reading.texts.push_back({t.tx + t.sx * x, t.ty + t.sy * (y - extent.ascent),
                               t.tx + t.sx * (x + extent.width), t.ty + t.sy * (y + extent.descent),
                               text, font.face == PaperFace::Mincho});
    } else if (xml.name() == QStringLiteral("path") &&
               attributes.value("stroke").toString().toStdString() == lineColour) {
      static const QRegularExpression vertical(
          QStringLiteral(R"(^M([-0-9.]+) ([-0-9.]+)L([-0-9.]+) ([-0-9.]+)$)"));
      const auto match = vertical.match(attributes.value("d").toString());
      if (match.hasMatch() && match.captured(1) == match.captured(3) &&
          match.captured(2) != match.captured(4)) {
        reading.verticalLines.push_back(t.tx + t.sx * match.captured(1).toDouble());
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return reading;
}

std::string AllText(const Reading& reading) {
  std::string all;
  for (const Box& box : reading.texts) all += box.text;
  return all;
}

TEST(SvgCanvasTest, GraphPageHasOneGridUnitOfFiveMillimetres) {
  const QtTextMeasurer measurer;
  SvgPages pages(measurer, SheetOf(PaperSize::A4));
  GraphPageOptions options;
  ASSERT_TRUE(PaintGraphPage(pages, Formulas(3), options));
  const std::vector<std::string> svg = pages.TakePages();
  ASSERT_EQ(svg.size(), 1u);
  EXPECT_NE(svg[0].find("width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\""),
            std::string::npos);
  // The grid's lines at +-5 are blue in colour; two of them, ten units apart.
  const Reading reading = Read(svg[0], "#000080");
  ASSERT_EQ(reading.verticalLines.size(), 2u) << svg[0].substr(0, 2000);
  EXPECT_NEAR(std::fabs(reading.verticalLines[1] - reading.verticalLines[0]) / 10.0, 5.0, 1e-3);
  const std::string text = AllText(reading);
  EXPECT_NE(text.find("y=-(x-1)"), std::string::npos) << text;
}

// Each page of the worksheet: its heading, and no two pieces of text on it overlapping, up to
// a full list.
class SvgWorksheetTest : public ::testing::TestWithParam<int> {};

TEST_P(SvgWorksheetTest, TwoPagesWithTheirHeadingsAndNoTextOverprinted) {
  const QtTextMeasurer measurer;
  SvgPages pages(measurer, SheetOf(PaperSize::A4));
  WorksheetOptions options;
  options.title = "二次関数のグラフ";
  options.date = "2026年4月1日";
  ASSERT_TRUE(PaintWorksheet(pages, Formulas(GetParam()), options));
  // A long list goes on onto a further page, for the questions and the answers alike.
  const std::vector<std::string> svg = pages.TakePages();
  const std::size_t pagesEach = GetParam() > 30 ? 2 : 1;
  ASSERT_EQ(svg.size(), 2 * pagesEach);
  for (std::size_t page = 0; page < svg.size(); ++page) {
    const bool answers = page >= pagesEach;
    const Reading reading = Read(svg[page], "#000080");
    const std::string text = AllText(reading);
    if (page % pagesEach == 0) {
      EXPECT_NE(text.find(answers ? "解答" : "問題"), std::string::npos) << "page " << page + 1;
      EXPECT_NE(text.find("二次関数のグラフ"), std::string::npos);
    }
    EXPECT_EQ(text.find("(x-0)") != std::string::npos, answers && page % pagesEach == 0)
        << "page " << page + 1;
    constexpr double kTouch = 1e-3;
    for (std::size_t i = 0; i < reading.texts.size(); ++i) {
      const Box& a = reading.texts[i];
      EXPECT_LE(a.right, 210.0 - 15.0 + kTouch) << a.text;
      for (std::size_t j = i + 1; j < reading.texts.size(); ++j) {
        const Box& b = reading.texts[j];
        // The badges' numbers sit inside their discs, which the badges' own test keeps apart;
        // their font boxes may meet at the corners of two discs that touch.
        if (!a.mincho && !b.mincho) continue;
        const bool overlap = a.left < b.right - kTouch && b.left < a.right - kTouch &&
                             a.top < b.bottom - kTouch && b.top < a.bottom - kTouch;
        EXPECT_FALSE(overlap) << "page " << page + 1 << ": \"" << a.text << "\" and \"" << b.text
                              << "\"";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, SvgWorksheetTest, ::testing::Values(1, 12, 45));

}  // namespace
}  // namespace kaznel
