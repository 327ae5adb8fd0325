#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kaznel {

// Where the rows of a formula list go on paper, worked out from what each row needs once
// typeset, so that no two rows ever share the same room. No drawing library is involved: the
// caller measures each row (in the list's row pixels, a row being `kListRowPixels` high) and
// draws at the places given here. Lengths on the page are millimetres from the printable
// area's top-left corner.

inline constexpr double kListRowPixels = 48.0;
// Room between two columns, and the least a row is ever drawn at (a row of 48 pixels below
// this height is no longer read comfortably on paper).
inline constexpr double kListColumnGapMm = 5.0;
inline constexpr double kSmallestRowMm = 6.0;

// The printable area of one page, and where the list starts on the page that it shares with
// the graph. Further pages carry only the list, from their top.
struct ListArea {
  double widthMm = 0.0;
  double heightMm = 0.0;
  double firstTopMm = 0.0;
};

struct ListRowPlace {
  int page = 0;  // 0 the page shared with the graph, 1 the page after it, ...
  double xMm = 0.0;
  double yMm = 0.0;
};

struct ListLayout {
  double rowMm = 0.0;
  double mmPerPixel = 0.0;  // rowMm / kListRowPixels
  // A column's width without the gap after it, in row pixels: every row of the list may fill
  // it (a line to write on does), none needs more.
  double columnPixels = 0.0;
  int columns = 0;
  int pages = 1;  // pages the list touches, the shared one included
  std::vector<ListRowPlace> rows;
};

// Lays out rows whose widths are `rowPixels` at `rowMm` a row: the columns as wide as the
// widest row, as many side by side as the width holds (at least one), filled top to bottom and
// balanced in length, continued on further pages when the area is full. A row wider than the
// page is drawn smaller, so that it still fits; the rows are never drawn below
// kSmallestRowMm, so a page that cannot hold even one row at that size on the shared page
// starts the list on the next.
ListLayout LayOutList(const std::vector<double>& rowPixels, double rowMm, const ListArea& area);

// The largest grid unit, in steps of half a millimetre, at which the 20-unit graph fits an area
// `widthMm` by `heightMm` once `reservedMm` of its height is taken (a header, the gaps).
double LargestGraphUnit(double widthMm, double heightMm, double reservedMm);

// A worksheet's title fitted into `roomMm` across: on one line at the largest of 7, 6 or 5 mm
// that fits, else on two lines (broken where the title has a line break, else at a space or
// after the last character that fits) at up to 4.5 mm, smaller only as far as needed.
// `measure` gives the width in millimetres of a text `heightMm` high.
struct TitleLines {
  std::vector<std::string> lines;
  double heightMm = 0.0;
};
TitleLines FitTitle(const std::string& title, double roomMm,
                    const std::function<double(const std::string&, double)>& measure);

}  // namespace kaznel
