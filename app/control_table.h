#pragma once

#include <span>

#include "core/palette.h"

namespace kaznel {

// What a control of the main window is, as far as a face must know to build it.
enum class ControlKind {
  Button,
  Label,          // a caption on a coloured ground
  Readout,        // a label that the program writes (the cursor, the count)
  Option,         // a mode's option button: its mark only, the label beside it names it
  Picture,        // a picture that is no button (the fish)
  PictureButton,  // a picture that runs its button's command
  List,
  ScrollBar,
};

// The grounds of the window's labels.
enum class ControlLook {
  Plain,  // the window's own white, black text
  LightGreen,
  LightCyan,
  Dark,  // green with white text
};

struct ScrollRange {
  int minimum;
  int maximum;
  int smallStep;
  int largeStep;
  int value;
};

// One control of the main window (the pictures' boxes, the timer and the teaching panel are
// not here: nothing about them is written by a face).
struct Control {
  const char* name;
  ControlKind kind;
  const char* caption = "";  // a button's or a label's text; a picture's file name
  ControlLook look = ControlLook::Plain;
  bool centred = false;
  const char* labels = nullptr;  // a mode label: the option that it names and clicks
  ScrollRange range{};           // a scroll bar's
};

// The main window's controls in their designed order, then the practice bar's buttons.
std::span<const Control> MainControls();

// The control of that name, or nullptr.
const Control* FindControl(const char* name);

// The colours of the looks: ground, text.
Rgb LookGround(ControlLook look);
Rgb LookText(ControlLook look);

namespace controls {
// The font of every button, label, option and list.
inline constexpr const char* kFont = "ＭＳ Ｐゴシック";
inline constexpr int kFontPoints = 9;
// The fish swims one step a second.
inline constexpr int kFishIntervalMs = 1000;
// The grid's keyboard cursor: a square of this half side in the grid's design pixels, with
// ticks as long again on each side, drawn in this colour with a pen of at least
// kCursorPenWidth device pixels (kCursorPenWidth design pixels when the grid is scaled up).
inline constexpr Rgb kCursorColour{230, 80, 0};
inline constexpr double kCursorHalfSide = 5.0;
inline constexpr double kCursorPenWidth = 2.0;
// The ring around the focused control: wide and dark enough to be seen from the back of a
// classroom on white and on the pale label colours; a colour that no curve uses. Its width
// is in design pixels.
inline constexpr Rgb kFocusRingColour{0, 84, 200};
inline constexpr int kFocusRingWidth = 2;
// A row of the lesson-unit list in design pixels (the formula list shares its height out
// among FormulaList::kVisibleRows rows, so that the legend's bars stand level with them).
inline constexpr int kUnitRowPixels = 15;
}  // namespace controls

}  // namespace kaznel
