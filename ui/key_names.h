#pragma once

#include "app/key_rules.h"

class QKeyEvent;

namespace kaznel {

// The key table's name of a key the window received. A key held with Ctrl, Alt or Meta is
// Key::Other: those combinations belong to menus and shortcuts. Shift is left to the caller.
Key KeyOf(const QKeyEvent& event);

}  // namespace kaznel
