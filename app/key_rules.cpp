#include "app/key_rules.h"

namespace kaznel {

namespace {

ListKey Selection(Key key) {
  switch (key) {
    case Key::Up:
      return ListKey::SelectPrevious;
    case Key::Down:
      return ListKey::SelectNext;
    case Key::Home:
      return ListKey::SelectFirst;
    case Key::End:
      return ListKey::SelectLast;
    case Key::Left:
    case Key::Right:
    case Key::Enter:
    case Key::Space:
    case Key::Delete:
    case Key::Escape:
    case Key::Other:
      return ListKey::None;
  }
  return ListKey::None;
}

}  // namespace

ListKey FormulaListKeyRule(Key key) {
  switch (key) {
    case Key::Space:
      return ListKey::Toggle;
    case Key::Delete:
      return ListKey::Delete;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
    case Key::Enter:
    case Key::Escape:
    case Key::Other:
      return Selection(key);
  }
  return ListKey::None;
}

ListKey UnitListKeyRule(Key key) {
  switch (key) {
    case Key::Enter:
    case Key::Space:
      return ListKey::Load;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
    case Key::Delete:
    case Key::Escape:
    case Key::Other:
      return Selection(key);
  }
  return ListKey::None;
}

GridKeyRule GridKeyRuleFor(Key key) {
  using Action = GridKeyRule::Action;
  switch (key) {
    case Key::Left:
      return {Action::Move, CursorKey::Left};
    case Key::Right:
      return {Action::Move, CursorKey::Right};
    case Key::Up:
      return {Action::Move, CursorKey::Up};
    case Key::Down:
      return {Action::Move, CursorKey::Down};
    case Key::Home:
      return {Action::Move, CursorKey::Home};
    case Key::Enter:
    case Key::Space:
      return {Action::Press, CursorKey::Home};
    case Key::End:
    case Key::Delete:
    case Key::Escape:
    case Key::Other:
      return {};
  }
  return {};
}

}  // namespace kaznel
