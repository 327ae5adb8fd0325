#pragma once

#include <string>

#include "core/text_canvas.h"
#include "core/working.h"
#include "render/raster_surface.h"

namespace kaznel {

// The size of the derivation panel pctDerivation in design pixels (its place is in the layout
// table).
inline constexpr int kDerivationPanelWidth = 616;
inline constexpr int kDerivationPanelHeight = 200;

// The panel's surface: the strip's font and colours at the panel's size.
SurfaceSettings DerivationSurfaceSettings();

// Typesets `working` on the panel's canvas, as the formula strip typesets a formula (stacked
// fractions, raised exponents): the steps to a in a column on the left, the domain and the
// range of y in a column to their right. A line with a fraction takes the height of a stacked
// fraction, any other line half of it. Lines that do not fit are left out; the text form
// (WorkingText) always has them all.
void TypesetWorking(TextCanvas& canvas, const Working& working);

// Clears the panel.
void ClearWorking(TextCanvas& canvas);

}  // namespace kaznel
