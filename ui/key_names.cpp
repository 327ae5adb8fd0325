/*
 * Translates a Qt key event into the key table's Key with one switch on event.key(). Return and
 * the keypad's Enter both give Key::Enter, and every key not listed falls to Key::Other.
 */
#include "ui/key_names.h"

#include <QKeyEvent>

namespace kaznel {

Key KeyOf(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return Key::Other;
  }
  switch (event.key()) {
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Home:
      return Key::Home;
    case Qt::Key_End:
      return Key::End;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Delete:
      return Key::Delete;
    case Qt::Key_Escape:
      return Key::Escape;
    default:
      return Key::Other;
  }
}

}  // namespace kaznel
