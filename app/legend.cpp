/*
 * Builds the legend bars for the formulas in view, each placed by its visible row.
 */
#include "app/legend.h"

#include <algorithm>

namespace kaznel {

std::vector<LegendBar> LegendBars(const FormulaList& formulas, const std::vector<bool>& hidden) {
  const int top = formulas.TopIndex();
  // With 5 formulas and top index 3, bars come only for formulas 3 and 4, at rows 0 and 1, given
  // at least two visible rows; a top at or past the count gives none.
  const int end = std::min(formulas.Count(), top + FormulaList::kVisibleRows);
  std::vector<LegendBar> bars;
  for (int i = top; i < end; ++i) {
    const auto at = static_cast<std::size_t>(i);
    bars.push_back({i - top, ColorForIndex(i), at < hidden.size() && hidden[at]});
  }
  return bars;
}

}  // namespace kaznel
