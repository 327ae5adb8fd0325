#include "app/legend.h"

#include <algorithm>

namespace kaznel {

std::vector<LegendBar> LegendBars(const FormulaList& formulas) {
  const int top = formulas.TopIndex();
  const int end = std::min(formulas.Count(), top + FormulaList::kVisibleRows);
  std::vector<LegendBar> bars;
  for (int i = top; i < end; ++i) bars.push_back({i - top, ColorForIndex(i)});
  return bars;
}

}  // namespace kaznel
