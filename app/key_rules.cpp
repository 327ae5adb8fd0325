/*
 * Answers what a key does on each list and on the grid from one table with a row per key. Each
 * lookup scans for the key's row and returns one column of it.
 */
#include "app/key_rules.h"

#include <array>

namespace kaznel {

namespace {

// One row a key: what it does on each control. The rows are the table the header describes.
struct KeyRow {
  Key key;
  ListKey formulaList;
  ListKey unitList;
  GridKeyRule grid;
};

using Action = GridKeyRule::Action;
// End does nothing on the grid, Enter does nothing on the formula list, and Delete does nothing on
// the unit list. An empty {} means Action::None.
constexpr std::array kKeys = {
    KeyRow{Key::Left, ListKey::None, ListKey::None, {Action::Move, CursorKey::Left}},
    KeyRow{Key::Right, ListKey::None, ListKey::None, {Action::Move, CursorKey::Right}},
    KeyRow{
        Key::Up, ListKey::SelectPrevious, ListKey::SelectPrevious, {Action::Move, CursorKey::Up}},
    KeyRow{Key::Down, ListKey::SelectNext, ListKey::SelectNext, {Action::Move, CursorKey::Down}},
    KeyRow{Key::Home, ListKey::SelectFirst, ListKey::SelectFirst, {Action::Move, CursorKey::Home}},
    KeyRow{Key::End, ListKey::SelectLast, ListKey::SelectLast, {}},
    KeyRow{Key::Enter, ListKey::None, ListKey::Load, {Action::Press}},
    KeyRow{Key::Space, ListKey::Toggle, ListKey::Load, {Action::Press}},
    KeyRow{Key::Delete, ListKey::Delete, ListKey::None, {}},
    KeyRow{Key::Escape, ListKey::None, ListKey::None, {}},
    KeyRow{Key::Other, ListKey::None, ListKey::None, {}},
};

const KeyRow& RowOf(Key key) {
  for (const KeyRow& row : kKeys) {
    if (row.key == key) return row;
  }
  // Every Key has a row, so this fallback only serves a value outside the enum. Such a value acts
  // as Other: nothing on any control.
  return kKeys.back();
}

}  // namespace

ListKey FormulaListKeyRule(Key key) { return RowOf(key).formulaList; }

ListKey UnitListKeyRule(Key key) { return RowOf(key).unitList; }

GridKeyRule GridKeyRuleFor(Key key) { return RowOf(key).grid; }

}  // namespace kaznel
