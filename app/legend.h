#pragma once

#include <vector>

#include "core/formula_list.h"
#include "core/palette.h"

namespace kaznel {

// One bar of the colour legend pctColor beside the formula list: the list row it stands level
// with (0 = the first visible row) and the colour of that row's formula.
struct LegendBar {
  int row;
  Rgb colour;

  friend bool operator==(const LegendBar&, const LegendBar&) = default;
};

// The bars for the rows the list shows from its top index: one for each formula there, at most
// FormulaList::kVisibleRows, each in ColorForIndex of its list index.
std::vector<LegendBar> LegendBars(const FormulaList& formulas);

}  // namespace kaznel
