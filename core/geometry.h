#pragma once

namespace kaznel {

// Grid coordinate (-10..10, y upwards) to pixel on the grid surface (16 pixels a unit,
// origin at pixel 160, 160, y downwards). Defined for any real value.
constexpr double GridToPixelX(double x) { return 16.0 * (x - 1.0) + 176.0; }
constexpr double GridToPixelY(double y) { return 176.0 - 16.0 * (y + 1.0); }

}  // namespace kaznel
