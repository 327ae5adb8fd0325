/*
 * Maps a formula's list index to one of ten fixed paper colours and rates a colour's contrast
 * against white from its relative luminance.
 */
#include "render/paper_palette.h"

#include <array>
#include <cmath>

namespace kaznel {

namespace {

constexpr std::array<Rgb, kPaperPaletteSize> kPaperColours = {{
    {0x00, 0x00, 0x00},  // black
    {0x1f, 0x5f, 0xbf},  // blue
    {0xc8, 0x50, 0x00},  // orange
    {0x1a, 0x80, 0x1a},  // green
    {0x8b, 0x2f, 0xc9},  // purple
    {0x8c, 0x56, 0x4b},  // brown
    {0xc8, 0x30, 0x7f},  // pink
    {0x00, 0x80, 0x8a},  // teal
    {0x6e, 0x6e, 0x00},  // olive
    {0xb0, 0x70, 0x00},  // ochre
}};

// Turns an 8-bit sRGB channel into linear light: a straight segment near black, the 2.4 power
// curve above it.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

Rgb PaperCurveColour(int index) {
  // Indexes wrap around the palette, so index 12 gets entry 2 (orange).
  return kPaperColours[static_cast<std::size_t>(std::abs(index) % kPaperPaletteSize)];
}

double ContrastOnWhite(Rgb colour) {
  const double luminance =
      0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
  // White's luminance is 1, so it rates 1.05 / 1.05 = 1; black's is 0, so it rates 1.05 / 0.05 =
  // 21.
  return 1.05 / (luminance + 0.05);
}

}  // namespace kaznel
