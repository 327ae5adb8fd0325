#pragma once

namespace kaznel {

// How far the grid reaches from the origin in each direction, in grid units.
inline constexpr int kCursorLimit = 10;
// Grid units that an arrow key moves the cursor, without and with Shift.
inline constexpr int kCursorStep = 1;
inline constexpr int kCursorLongStep = 5;

// The keys that move the grid's keyboard cursor.
enum class CursorKey { Left, Right, Up, Down, Home };

// The keyboard cursor of the grid: one grid point (x and y in -10..10, y upwards) that the
// arrow keys move and at which Enter or Space press. Plain state without drawing: the window
// draws the cursor at PixelX/PixelY and gives that position to ClickSequencer::TrackCursor
// before HandleGridClick, so that a key press runs through the same snapping and the same
// checks as a click at that grid point.
class GridCursor {
 public:
  // Applies one key. An arrow moves one grid unit, five when `fiveUnits` is set, and stops
  // at the edge of the grid; Home returns to the origin and ignores `fiveUnits`. Every key
  // shows the cursor. Returns whether the point changed.
  bool Press(CursorKey key, bool fiveUnits);

  // Moves the cursor to the point of the last press on the grid, by key or by pointer, so
  // that the next arrow key starts there. Call it after each press with CursorX/CursorY.
  // The point is rounded to the nearest grid point (ties to even) and kept on the grid; NaN
  // counts as 0. Does not show or hide the cursor.
  void StartFrom(float x, float y);

  // Hides the cursor, for example when the pointer takes over; its point is kept.
  void Hide() { shown_ = false; }

  int X() const { return x_; }
  int Y() const { return y_; }
  bool Shown() const { return shown_; }

  // The cursor's pixel on the grid surface (GridToPixelX/GridToPixelY), the position that
  // TrackCursor snaps back to exactly this grid point.
  float PixelX() const;
  float PixelY() const;

 private:
  int x_ = 0;
  int y_ = 0;
  bool shown_ = false;
};

}  // namespace kaznel
