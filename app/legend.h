#pragma once

#include <vector>

#include "core/formula_list.h"
#include "core/palette.h"

namespace kaznel {

// One bar of the colour legend pctColor beside the formula list: the list row it stands level
// with (0 = the first visible row) and the colour of that row's formula. The bar of a formula
// whose curve the grid does not show is drawn hollow.
struct LegendBar {
  int row;
  Rgb colour;
  bool hidden = false;

  friend bool operator==(const LegendBar&, const LegendBar&) = default;
};

// The bars for the rows the list shows from its top index: one for each formula there, at most
// FormulaList::kVisibleRows, each in ColorForIndex of its list index; hidden where `hidden`
// says so for that list index (an index past its end counts as shown).
std::vector<LegendBar> LegendBars(const FormulaList& formulas,
                                  const std::vector<bool>& hidden = {});

}  // namespace kaznel
