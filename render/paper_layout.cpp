#include "render/paper_layout.h"

#include <algorithm>
#include <cmath>

namespace kaznel {

namespace {

// Allowance for rounding, so that a row that fits exactly is not pushed on.
constexpr double kSlackMm = 1e-6;

int RowsIn(double heightMm, double rowMm) {
  return std::max(0, static_cast<int>(std::floor((heightMm + kSlackMm) / rowMm)));
}

}  // namespace

ListLayout LayOutList(const std::vector<double>& rowPixels, double rowMm, const ListArea& area) {
  ListLayout layout;
  const double widest =
      rowPixels.empty() ? 0.0 : *std::max_element(rowPixels.begin(), rowPixels.end());
  layout.mmPerPixel = rowMm / kListRowPixels;
  if (widest * layout.mmPerPixel > area.widthMm) {
    layout.mmPerPixel = std::max(area.widthMm / widest, kSmallestRowMm / kListRowPixels);
  }
  layout.rowMm = layout.mmPerPixel * kListRowPixels;
  const double columnMm = widest * layout.mmPerPixel;
  layout.columns =
      std::max(1, static_cast<int>(std::floor((area.widthMm + kListColumnGapMm + kSlackMm) /
                                              (columnMm + kListColumnGapMm))));
  // Spread the width left over between the columns, so that a writing line may use it.
  const double pitchMm =
      layout.columns == 1 ? area.widthMm : (area.widthMm + kListColumnGapMm) / layout.columns;
  layout.columnPixels = std::max(
      widest, (pitchMm - (layout.columns == 1 ? 0.0 : kListColumnGapMm)) / layout.mmPerPixel);

  const int count = static_cast<int>(rowPixels.size());
  const int firstRows = RowsIn(area.heightMm - area.firstTopMm, layout.rowMm);
  const int pageRows = std::max(1, RowsIn(area.heightMm, layout.rowMm));
  int placed = 0;
  for (int page = 0; placed < count; ++page) {
    const double top = page == 0 ? area.firstTopMm : 0.0;
    const int capacity = page == 0 ? firstRows : pageRows;
    if (capacity == 0) continue;
    const int here = std::min(count - placed, capacity * layout.columns);
    // Balanced columns: as few rows in each as hold this page's share.
    const int rowsPerColumn = (here + layout.columns - 1) / layout.columns;
    for (int i = 0; i < here; ++i) {
      layout.rows.push_back(
          {page, (i / rowsPerColumn) * pitchMm, top + (i % rowsPerColumn) * layout.rowMm});
    }
    placed += here;
    layout.pages = page + 1;
  }
  return layout;
}

double LargestGraphUnit(double widthMm, double heightMm, double reservedMm) {
  const double side = std::min(widthMm, heightMm - reservedMm);
  return std::max(0.5, std::floor(side / 20.0 * 2.0 + 1e-9) / 2.0);
}

namespace {

constexpr double kSingleLineHeights[] = {7.0, 6.0, 5.0};
constexpr double kTwoLineHeight = 4.5;
constexpr double kSmallestTitleMm = 2.5;
constexpr double kTitleStepMm = 0.25;

// Byte offsets where a UTF-8 character starts, past the first, and the end.
std::vector<std::size_t> Breaks(const std::string& text) {
  std::vector<std::size_t> breaks;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      breaks.push_back(i);
    }
  }
  return breaks;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `text` broken in two at `heightMm`, both halves within `roomMm`; empty when it cannot be.
std::vector<std::string> BreakInTwo(
    const std::string& text, double roomMm, double heightMm,
    const std::function<double(const std::string&, double)>& measure) {
  std::size_t fits = 0;
  std::size_t space = 0;
  for (const std::size_t at : Breaks(text)) {
    if (measure(text.substr(0, at), heightMm) > roomMm) break;
    fits = at;
    if (at < text.size() && text[at] == ' ') space = at;
  }
  if (fits == 0) return {};
  const std::size_t cut = space > 0 && fits < text.size() ? space : fits;
  std::vector<std::string> lines{Trimmed(text.substr(0, cut)), Trimmed(text.substr(cut))};
  if (measure(lines[1], heightMm) > roomMm) return {};
  return lines;
}

}  // namespace

TitleLines FitTitle(const std::string& title, double roomMm,
                    const std::function<double(const std::string&, double)>& measure) {
  // A typed line break is kept; a third line joins the second.
  std::vector<std::string> given;
  std::string current;
  for (const char c : title) {
    if (c == '\r') continue;
    if (c == '\n' && given.empty()) {
      given.push_back(current);
      current.clear();
    } else {
      current += c == '\n' ? ' ' : c;
    }
  }
  given.push_back(current);

  if (given.size() == 1) {
    for (const double height : kSingleLineHeights) {
      if (measure(title, height) <= roomMm) return {{title}, height};
    }
  }
  for (double height = kTwoLineHeight; height >= kSmallestTitleMm - 1e-9; height -= kTitleStepMm) {
    if (given.size() == 2) {
      if (measure(given[0], height) <= roomMm && measure(given[1], height) <= roomMm) {
        return {given, height};
      }
    } else if (auto lines = BreakInTwo(title, roomMm, height, measure); !lines.empty()) {
      return {lines, height};
    }
  }
  // Too long for two lines even at the smallest size: as much as two lines hold.
  return {given.size() == 2 ? given : std::vector<std::string>{title}, kSmallestTitleMm};
}

}  // namespace kaznel
