#pragma once

#include <cstdint>
#include <random>

namespace kaznel {

// The fish decoration's tag: which way it swims; None until it first turns.
enum class FishTag { None, Left, Right };

// The uniform pseudo-random sequence of the fish, in [0, 1). Its seed is fixed, so the
// sequence repeats from one run of the program to the next.
class FishRandom {
 public:
  double Next();

 private:
  std::minstd_rand engine_{1};
};

// Which of the seven fish pictures r in [0, 1) picks: the integer part of 7r, 0..6.
int FishKindFor(double r);

// One tick of the fish timer, in the main window's pixels.
struct FishMove {
  bool turnLeft = false;   // show the left-facing picture, tag Left, then pick a new fish
  bool turnRight = false;  // show the right-facing picture, tag Right
  int left = 0;            // the fish's new left edge
};

// Turns the fish near the legend's left edge (legendLeft - 100) and far left of it
// (legendLeft - 1100), then moves it 100 pixels the way it faces.
FishMove NextFishMove(int left, FishTag tag, int legendLeft);

}  // namespace kaznel
