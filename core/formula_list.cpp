#include "core/formula_list.h"

#include "core/number_format.h"

namespace kaznel {

void AddFormula(SharedState& state, ListBox& lstShiki, TextLabel& lblNline, const std::string& text,
                const FormulaRecord& record) {
  const int n = lstShiki.Count();
  if (n > kFormulaCapacity - 1) return;
  lstShiki.Append(text);
  state.FormulaStore[static_cast<std::size_t>(n)] = record;
  lblNline.SetText(FormatNumber(static_cast<std::int16_t>(n + 1)));
  state.ListClickEnabled = false;
  lstShiki.Select(n);
  state.ListClickEnabled = true;
  state.Modified = true;
}

}  // namespace kaznel
