#include "core/palette.h"

#include <array>

namespace kaznel {

namespace {

constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// Palette entry 15 is the white of the empty grid, so formulas cycle through 15 colours.
constexpr int kFormulaColourCount = 15;

int PositiveModulo(int value, int divisor) {
  const int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace

Rgb PaletteColor(int n) { return kPalette[static_cast<std::size_t>(PositiveModulo(n, 16))]; }

Rgb ColorForIndex(int i) { return PaletteColor(PositiveModulo(i, kFormulaColourCount)); }

}  // namespace kaznel
