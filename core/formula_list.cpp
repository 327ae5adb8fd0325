/*
 * Keeps the formula list's entries, selection and first visible row consistent, and tells the
 * observer, if one is set, after each change which kind it was. Remove and Replace drop the
 * selection and bring the top index back into range, and Select scrolls the chosen row into view.
 * AddFormula is the path a completed input takes: append, show the count, select the new entry,
 * mark the shared state.
 */
#include "core/formula_list.h"

#include <algorithm>

#include "core/number_format.h"

namespace kaznel {

bool FormulaList::Add(Formula formula) {
  if (Full()) return false;
  entries_.push_back(std::move(formula));
  Notify(FormulaListObserver::Change::Entries);
  return true;
}

void FormulaList::Remove(int index) {
  entries_.erase(entries_.begin() + index);
  selected_ = -1;
  // After an erase the old top may lie past the last full page: 20 entries with top 5 become 19,
  // so top is clamped to 19 - 15 = 4.
  top_ = std::clamp(top_, 0, std::max(0, Count() - kVisibleRows));
  Notify(FormulaListObserver::Change::Entries);
}

void FormulaList::Clear() { Replace({}); }

void FormulaList::Replace(std::vector<Formula> entries) {
  if (entries.size() > static_cast<size_t>(kFormulaCapacity)) entries.resize(kFormulaCapacity);
  entries_ = std::move(entries);
  selected_ = -1;
  top_ = 0;
  Notify(FormulaListObserver::Change::Entries);
}

void FormulaList::Select(int index) {
  // Any out-of-range index, -1 included, clears the selection.
  selected_ = index >= 0 && index < Count() ? index : -1;
  // A list box scrolls the selected row into view.
  if (selected_ >= 0 && selected_ < top_) {
    top_ = selected_;
  } else if (selected_ >= top_ + kVisibleRows) {
    // Selecting row 20 while top is 0 sets top to 20 - 15 + 1 = 6, making it the last visible row.
    top_ = selected_ - kVisibleRows + 1;
  }
  Notify(FormulaListObserver::Change::Selection);
}

void FormulaList::SetTopIndex(int index) {
  const int top = std::clamp(index, 0, std::max(0, Count() - kVisibleRows));
  if (top == top_) return;
  top_ = top;
  Notify(FormulaListObserver::Change::TopIndex);
}

void FormulaList::Notify(FormulaListObserver::Change change) {
  if (observer_ != nullptr) observer_->FormulaListChanged(change);
}

void AddFormula(SharedState& state, FormulaList& formulas, TextLabel& lblNline,
                const std::string& text, const FormulaRecord& record) {
  if (!formulas.Add({text, record})) return;
  const int count = formulas.Count();
  lblNline.SetText(FormatNumber(static_cast<std::int16_t>(count)));
  formulas.Select(count - 1);
  state.ListClickEnabled = true;
  state.Modified = true;
}

}  // namespace kaznel
