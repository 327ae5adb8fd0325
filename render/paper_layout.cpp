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

}  // namespace kaznel
