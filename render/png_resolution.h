#pragma once

#include <string>

namespace kaznel {

// Dots per metre of a paper picture at scale 1: a grid unit (16 pixels) prints 5 mm, 81.28 dpi.
inline constexpr int kPaperDotsPerMetrePerScale = 3200;

// `png` (a whole PNG file) stating `dotsPerMetre` across and down: its physical size chunk
// (pHYs) replaced, or added after the header. Bytes that are not a PNG come back unchanged.
std::string WithPngResolution(const std::string& png, int dotsPerMetre);

}  // namespace kaznel
