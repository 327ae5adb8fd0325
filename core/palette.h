#pragma once

#include <cstdint>

namespace kaznel {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One of the 16 fixed colours, 0 <= n <= 15 (other n are taken modulo 16).
Rgb PaletteColor(int n);

// Colour of the formula at list index i >= 0: PaletteColor(i mod 15).
Rgb ColorForIndex(int i);

}  // namespace kaznel
