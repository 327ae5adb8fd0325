#include "core/grid_cursor.h"

#include <algorithm>
#include <cmath>

#include "core/geometry.h"

namespace kaznel {

namespace {

int ClampToGrid(int value) { return std::clamp(value, -kCursorLimit, kCursorLimit); }

// Nearest grid point of any float, ties to even; clamping in floating point first keeps the
// conversion defined for values far off the grid.
int GridUnit(float value) {
  if (std::isnan(value)) return 0;
  const float limit = static_cast<float>(kCursorLimit);
  return static_cast<int>(std::nearbyint(std::clamp(value, -limit, limit)));
}

}  // namespace

bool GridCursor::Press(CursorKey key, bool fiveUnits) {
  shown_ = true;
  const int step = fiveUnits ? kCursorLongStep : kCursorStep;
  int x = x_;
  int y = y_;
  switch (key) {
    case CursorKey::Left:
      x = ClampToGrid(x - step);
      break;
    case CursorKey::Right:
      x = ClampToGrid(x + step);
      break;
    case CursorKey::Up:
      y = ClampToGrid(y + step);
      break;
    case CursorKey::Down:
      y = ClampToGrid(y - step);
      break;
    case CursorKey::Home:
      x = 0;
      y = 0;
      break;
  }
  const bool moved = x != x_ || y != y_;
  x_ = x;
  y_ = y;
  return moved;
}

void GridCursor::StartFrom(float x, float y) {
  x_ = GridUnit(x);
  y_ = GridUnit(y);
}

float GridCursor::PixelX() const { return static_cast<float>(GridToPixelX(x_)); }

float GridCursor::PixelY() const { return static_cast<float>(GridToPixelY(y_)); }

}  // namespace kaznel
