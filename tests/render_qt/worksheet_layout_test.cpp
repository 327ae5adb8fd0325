// What a reader of a worksheet sees: every word stands clear of every other word and of every
// line, bar and badge, on both pages, for the shipped units and for long mixed lists.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "files/formula_file.h"
#include "render_qt/paper_export.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::RunTool;
using testing::TempDir;
using testing::WriteBytes;

struct Word {
  QString text;
  double left, top, right, bottom;  // points
};

struct PageWords {
  double width = 0.0;
  double height = 0.0;
  std::vector<Word> words;
};

// The words of page `page` with their boxes, as pdftotext -bbox reads them.
PageWords ReadWords(const std::string& pdf, int page) {
  const QString html = QString::fromUtf8(
      RunTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                            QString::fromStdString(pdf), "-"}));
  PageWords result;
  const QRegularExpression pageTag(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
  const auto size = pageTag.match(html);
  if (size.hasMatch()) {
    result.width = size.captured(1).toDouble();
    result.height = size.captured(2).toDouble();
  }
  const QRegularExpression wordTag(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = wordTag.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    result.words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return result;
}

// The middle half of a word's height, where its ink is: a fraction's numerator, bar and
// denominator are stacked closer than their whole line heights, without touching.
double CoreTop(const Word& w) { return w.top + (w.bottom - w.top) * 0.25; }
double CoreBottom(const Word& w) { return w.bottom - (w.bottom - w.top) * 0.25; }

std::string Describe(const Word& w) {
  return w.text.toStdString() + " at " + std::to_string(w.left) + "," + std::to_string(w.top) +
         "-" + std::to_string(w.right) + "," + std::to_string(w.bottom);
}

void ExpectNoWordsOverlap(const PageWords& page, int number) {
  for (std::size_t i = 0; i < page.words.size(); ++i) {
    const Word& a = page.words[i];
    EXPECT_LE(a.right, page.width + 0.01) << "page " << number << ": " << Describe(a);
    for (std::size_t j = i + 1; j < page.words.size(); ++j) {
      const Word& b = page.words[j];
      // A tenth of a point of contact is rounding, not overprint.
      const bool across = a.left < b.right - 0.1 && b.left < a.right - 0.1;
      const bool down = CoreTop(a) < CoreBottom(b) && CoreTop(b) < CoreBottom(a);
      EXPECT_FALSE(across && down)
          << "page " << number << ": " << Describe(a) << " overlaps " << Describe(b);
    }
  }
}

// The graph's height on the page, found from its axis labels: "ｙ" stands at the grid's top,
// "ｘ" half a unit above its middle. The grid lines run through the labels by design.
std::pair<double, double> GraphRows(const PageWords& page) {
  const Word* x = nullptr;
  const Word* y = nullptr;
  for (const Word& w : page.words) {
    if (w.text == QStringLiteral("ｘ")) x = &w;
    if (w.text == QStringLiteral("ｙ")) y = &w;
  }
  if (x == nullptr || y == nullptr) return {0.0, 0.0};
  const double unit = (x->top - y->top) / 9.5;
  return {y->top - unit, y->top + 20.5 * unit};
}

// A line, bar or badge that crosses a word outside the graph must enter its box from the side:
// just outside the box's left and right edges, level with its ink, the page is blank unless
// another word stands there.
void ExpectNothingCrossesWords(const std::string& pdf, const PageWords& page, int number) {
  const auto [graphTop, graphBottom] = GraphRows(page);
  constexpr int kDpi = 150;
  const QImage image = testing::PdfPage(pdf, number, kDpi);
  ASSERT_FALSE(image.isNull());
  const double scale = kDpi / 72.0;
  auto insideAWord = [&](double x, double y) {
    for (const Word& w : page.words) {
      if (x >= w.left - 1.0 && x <= w.right + 1.0 && y >= w.top && y <= w.bottom) return true;
    }
    return false;
  };
  auto inked = [&](double x, double y) {
    return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).lightness() <
           200;
  };
  for (const Word& w : page.words) {
    // A badge's number sits in a circle 16/11 of its text's size: the circle is part of the
    // badge, and must itself stay clear of every other word.
    const double cx = (w.left + w.right) / 2.0;
    const double cy = (w.top + w.bottom) / 2.0;
    const double r = 0.73 * (w.bottom - w.top);
    bool badge = true;
    for (const auto& [dx, dy] : {std::pair{0.0, -1.0}, {0.0, 1.0}, {-1.0, 0.0}, {1.0, 0.0}}) {
      bool rim = false;
      for (double f = 0.85; f <= 1.15; f += 0.05)
        rim = rim || inked(cx + dx * r * f, cy + dy * r * f);
      badge = badge && rim;
    }
    if (badge) {
      for (const Word& other : page.words) {
        if (&other == &w) continue;
        const double nx = std::clamp(cx, other.left, other.right);
        const double ny = std::clamp(cy, CoreTop(other), CoreBottom(other));
        const bool meets = std::hypot(cx - nx, cy - ny) < r;
        EXPECT_FALSE(meets) << "page " << number << ": the badge of " << Describe(w) << " covers "
                            << Describe(other);
      }
      continue;
    }
    if (w.bottom > graphTop && w.top < graphBottom) continue;
    for (const double x : {w.left - 1.5, w.right + 1.5}) {
      if (insideAWord(x, (CoreTop(w) + CoreBottom(w)) / 2.0)) continue;
      int crossings = 0;
      for (double y = CoreTop(w); y <= CoreBottom(w); y += 1.0 / scale) {
        if (inked(x, y)) ++crossings;
      }
      EXPECT_EQ(crossings, 0) << "page " << number << ": something crosses " << Describe(w)
                              << " at x " << x;
    }
  }
}

struct SheetCase {
  const char* name;
  std::vector<PaperFormula> formulas;
  bool blackAndWhite = false;
};

std::vector<PaperFormula> FromFile(const std::string& path) {
  std::vector<PaperFormula> formulas;
  const auto read = ReadFormulaFile(path);
  EXPECT_TRUE(read.Ok()) << path;
  if (!read.Ok()) return formulas;
  for (const Formula& f : read.Value().formulas) {
    formulas.push_back({f.text, f.record, static_cast<int>(formulas.size()), true});
  }
  return formulas;
}

// `count` formulas in the longest forms a pupil writes: fractions with a domain, or plain.
std::vector<PaperFormula> Mix(int count, bool fractions) {
  std::vector<PaperFormula> formulas;
  for (int i = 0; i < count; ++i) {
    const int p = i % 9 - 4;
    const int q = i / 9 - 2;
    std::string text = fractions ? "y=-13/12(x-" + std::to_string(p + 10) + "/7)^2+" +
                                       std::to_string(q + 20) + "/11 (-10/3≦x≦25/4)"
                                 : "y=(x-" + std::to_string(p + 5) + ")^2+" + std::to_string(q + 5);
    const float vx = static_cast<float>(p);
    const float vy = static_cast<float>(q);
    const FormulaRecord record{vx,
                               vy,
                               vx + 1,
                               vy + (fractions ? -1.0f : 1.0f),
                               fractions ? -3.3f : kNoLowerBound,
                               fractions ? 6.25f : kNoUpperBound};
    formulas.push_back({text, record, i, true});
  }
  return formulas;
}

std::vector<SheetCase> Cases() {
  std::vector<SheetCase> cases;
  static const char* const units[] = {"ax2frac",  "ax2minus", "ax2plus", "domain",
                                      "halfline", "movex",    "movey",   "vertex"};
  for (const char* unit : units) {
    cases.push_back({unit, FromFile(std::string(KAZNEL_DATA_DIR) + "/" + unit + ".dat")});
  }
  cases.push_back({"nine_fractions", Mix(9, true)});
  cases.push_back({"twenty_four_fractions", Mix(24, true)});
  cases.push_back({"thirty_fractions", Mix(30, true)});
  cases.push_back({"forty_five_plain_bw", Mix(45, false), true});
  cases.push_back({"forty_five_fractions_bw", Mix(45, true), true});
  return cases;
}

class WorksheetLayoutTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(WorksheetLayoutTest, NoWordIsOverprintedOrCrossed) {
  TempDir dir;
  WorksheetOptions options;
  options.title = "二次関数のグラフ";
  options.date = "2026年4月1日";
  options.blackAndWhite = GetParam().blackAndWhite;
  const QByteArray bytes = ExportWorksheet(GetParam().formulas, options);
  ASSERT_FALSE(bytes.isEmpty());
  const std::string pdf = dir.File("sheet.pdf");
  WriteBytes(pdf, bytes.toStdString());
  const QString info = QString::fromUtf8(RunTool("pdfinfo", {QString::fromStdString(pdf)}));
  const auto pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
  ASSERT_TRUE(pages.hasMatch());
  for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
    const PageWords words = ReadWords(pdf, page);
    ASSERT_GT(words.words.size(), 3u) << "page " << page;
    ExpectNoWordsOverlap(words, page);
    ExpectNothingCrossesWords(pdf, words, page);
  }
}

// A long title shrinks, then takes two lines, and never runs into the page's heading; a typed
// line break is kept; characters no face prints are named rather than printed as boxes.
TEST(WorksheetTitleTest, LongTitlesFitAndUnprintableOnesAreNamed) {
  const struct {
    const char* title;
    std::vector<const char*> lines;  // the title's words as read back, line by line
  } rows[] = {
      {"二次関数のグラフ", {"二次関数のグラフ"}},
      {"二次関数のグラフと変域・平行移動のまとめ問題集（第３回）",
       {"二次関数のグラフと変域・平行移動のまとめ問題集（第３回）"}},
      {"二次関数のグラフと変域・平行移動のまとめ問題集（第３回）二次関数のグラフと変域・平行移動",
       {"二次関数のグラフと変域・平行移動のまとめ問題集（第３回）二次関数のグラフと変域・平行移"
        "動"}},
      {"第３回\n平行移動", {"第３回", "平行移動"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    TempDir dir;
    WorksheetOptions options;
    options.title = row.title;
    options.date = "2026年4月1日";
    const std::string pdf = dir.File("sheet.pdf");
    WriteBytes(pdf, ExportWorksheet(Mix(3, false), options).toStdString());
    const PageWords page = ReadWords(pdf, 1);
    ExpectNoWordsOverlap(page, 1);
    // The title's words: those above the date line, beside the heading.
    const Word* heading = nullptr;
    const Word* date = nullptr;
    for (const Word& w : page.words) {
      if (w.text == QStringLiteral("問題")) heading = &w;
      if (w.text == QStringLiteral("日付")) date = &w;
    }
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(date, nullptr);
    std::map<int, QString> lines;
    for (const Word& w : page.words) {
      if (&w == heading || w.top >= date->top) continue;
      EXPECT_LT(w.right, heading->left) << Describe(w);
      lines[static_cast<int>(w.top)] += w.text;
    }
    QString read;
    for (const auto& [top, text] : lines) read += text + QLatin1Char('|');
    QString expected;
    for (const char* line : row.lines) expected += QString::fromUtf8(line);
    EXPECT_EQ(QString(read).remove('|'), expected) << read.toStdString();
    if (row.lines.size() == 2) {
      EXPECT_EQ(static_cast<int>(lines.size()), 2) << read.toStdString();
    }
  }
  EXPECT_EQ(UnprintableCharacters("二次関数のグラフ (a>0)"), "");
  // A private-use character no installed face draws, twice: named once.
  EXPECT_EQ(UnprintableCharacters("グラフ\uF8FFと\uF8FF"), "\uF8FF");
}

INSTANTIATE_TEST_SUITE_P(Lists, WorksheetLayoutTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
