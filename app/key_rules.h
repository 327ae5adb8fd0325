#pragma once

#include "core/grid_cursor.h"

namespace kaznel {

// What each key does on the main window's controls, written once for both faces: a face names
// the key it received and forwards it to the program's logic, which looks it up here. Keys that
// a control gives no meaning here keep the face's own behaviour (Tab moves the focus, letters
// type, and so on).

// The keys the tables speak of, as each face receives them.
enum class Key { Left, Right, Up, Down, Home, End, Enter, Space, Delete, Escape, Other };

// A key on one of the two lists (WAI-ARIA's listbox): the arrows, Home and End move the
// selection and nothing else; Space or Enter act on the selected entry.
enum class ListKey {
  None,            // the face's own behaviour
  SelectPrevious,  // from no selection: the last entry
  SelectNext,      // from no selection: the first entry
  SelectFirst,
  SelectLast,
  Toggle,  // the formula list: shows or hides the selected formula's curve
  Delete,  // the formula list: as the delete command
  Load,    // the unit list: loads the selected unit, asking first about unsaved formulas
};

// The formula list lstShiki: ↑/↓/Home/End select, Space shows or hides, Delete deletes.
ListKey FormulaListKeyRule(Key key);
// The unit list lstTangen: ↑/↓/Home/End select without loading, Enter or Space loads.
ListKey UnitListKeyRule(Key key);

// A key on the grid pctCood: the arrows and Home move the keyboard cursor (with Shift five
// units), Enter and Space press at it.
struct GridKeyRule {
  enum class Action { None, Move, Press };
  Action action = Action::None;
  CursorKey direction = CursorKey::Home;
};
GridKeyRule GridKeyRuleFor(Key key);

}  // namespace kaznel
