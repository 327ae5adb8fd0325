#pragma once

#include <span>

namespace kaznel {

// The main window's stops for the Tab key, by control name, in order: the grid first (it has
// the focus at start), then the modes, the strip and the formula list, the commands and the
// lesson units. Both faces follow it.
std::span<const char* const> TabOrderNames();

// A control's name for screen readers where its own caption does not say what it does: the
// pictures by their commands, the lists, the grid, the legend, the mode options by their
// labels' texts.
struct ControlName {
  const char* control;
  const char* name;
};
std::span<const ControlName> ControlNames();

}  // namespace kaznel
