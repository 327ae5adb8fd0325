#pragma once

#include <string>

namespace kaznel {

// The empty grid of pctCood (Plotter::DrawGrid) as an SVG picture whose user units are the
// grid surface's design pixels, for a face to show while it cannot yet draw the grid itself.
// Its lines cover the pixels the raster paints; its labels stand at the raster's text
// positions, set in the class "grid-label", whose font the face gives (the device's own).
std::string EmptyGridSvg();

}  // namespace kaznel
