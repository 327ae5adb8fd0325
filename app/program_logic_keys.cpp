// The main window's keys, as the key table gives them meaning: the grid, the formula list and
// the unit list.
#include <algorithm>

#include "app/program_logic.h"

namespace kaznel {

namespace {

// The entry a selection key moves to in a list of `count` entries with `selected` selected
// (-1: none); -1 when the list is empty or the key selects nothing.
int SelectionAfter(ListKey rule, int selected, int count) {
  if (count == 0) return -1;
  switch (rule) {
    case ListKey::SelectPrevious:
      return selected < 0 ? count - 1 : std::max(0, selected - 1);
    case ListKey::SelectNext:
      return selected < 0 ? 0 : std::min(count - 1, selected + 1);
    case ListKey::SelectFirst:
      return 0;
    case ListKey::SelectLast:
      return count - 1;
    case ListKey::None:
    case ListKey::Toggle:
    case ListKey::Delete:
    case ListKey::Load:
      return -1;
  }
  return -1;
}

}  // namespace

bool ProgramLogic::GridKeyInput(Key key, bool shift, bool repeated) {
  const GridKeyRule rule = GridKeyRuleFor(key);
  switch (rule.action) {
    case GridKeyRule::Action::None:
      return false;
    case GridKeyRule::Action::Move:
      GridKey(rule.direction, shift);
      return true;
    case GridKeyRule::Action::Press:
      if (!repeated) GridPressAtCursor();
      return true;
  }
  return false;
}

bool ProgramLogic::FormulaListKey(Key key) {
  const ListKey rule = FormulaListKeyRule(key);
  switch (rule) {
    case ListKey::None:
    case ListKey::Load:
      return false;
    case ListKey::Toggle:
      ToggleFormula(formulas_.Selected());
      return true;
    case ListKey::Delete:
      DeleteFormula();
      return true;
    case ListKey::SelectPrevious:
    case ListKey::SelectNext:
    case ListKey::SelectFirst:
    case ListKey::SelectLast:
      SelectFormula(SelectionAfter(rule, formulas_.Selected(), formulas_.Count()));
      return true;
  }
  return false;
}

void ProgramLogic::SelectUnit(int index) {
  if (index < 0 || index >= static_cast<int>(unitFiles_.size())) return;
  selectedUnit_ = index;
  face_.view.ShowUnitSelection(index);
}

bool ProgramLogic::UnitListKey(Key key) {
  const ListKey rule = UnitListKeyRule(key);
  switch (rule) {
    case ListKey::None:
    case ListKey::Toggle:
    case ListKey::Delete:
      return false;
    case ListKey::Load:
      ClickUnit(selectedUnit_);
      return true;
    case ListKey::SelectPrevious:
    case ListKey::SelectNext:
    case ListKey::SelectFirst:
    case ListKey::SelectLast:
      SelectUnit(SelectionAfter(rule, selectedUnit_, static_cast<int>(unitFiles_.size())));
      return true;
  }
  return false;
}

}  // namespace kaznel
