#include "app/fish.h"

namespace kaznel {

double FishRandom::Next() {
  // Computed from the engine's raw output (not a library distribution) so that the numbers
  // are the same with every standard library.
  const double span = static_cast<double>(engine_.max() - engine_.min()) + 1.0;
  return static_cast<double>(engine_() - engine_.min()) / span;
}

int FishKindFor(double r) { return static_cast<int>(7.0 * r); }

FishMove NextFishMove(int left, FishTag tag, int legendLeft) {
  FishMove move;
  if (left > legendLeft - 100) {
    move.turnLeft = true;
    tag = FishTag::Left;
  } else if (left < legendLeft - 1100) {
    move.turnRight = true;
    tag = FishTag::Right;
  }
  move.left = tag == FishTag::Right ? left + 100 : left - 100;
  return move;
}

}  // namespace kaznel
