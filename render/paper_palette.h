#pragma once

#include "core/palette.h"

namespace kaznel {

// The curve colours of paper. The screen's sixteen colours include the grid's grey, the axes'
// red and a yellow that white paper all but hides; paper uses ten colours of its own instead,
// each at least 4:1 against white and none near a grid line's colour. A list longer than the
// palette repeats colours, so its curves must then carry numbers.
inline constexpr int kPaperPaletteSize = 10;

// Colour of the formula at list index i >= 0.
Rgb PaperCurveColour(int index);

// Whether a list of `count` formulas repeats a colour.
inline bool PaperColoursRepeat(int count) { return count > kPaperPaletteSize; }

// The contrast ratio of `colour` against white, from 1 (white) to 21 (black), as the web's
// accessibility guidelines define it.
double ContrastOnWhite(Rgb colour);

}  // namespace kaznel
