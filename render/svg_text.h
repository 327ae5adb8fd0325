#pragma once

#include <string>

#include "core/palette.h"

namespace kaznel {

// The pieces of SVG text that every SVG writer of the program spells the same way.

// A length with up to four decimals and no trailing zeros; "0" for what is not finite.
std::string SvgNumber(double value);
// "#rrggbb".
std::string SvgColour(Rgb colour);
// `text` with the characters that XML reserves in text and attributes escaped.
std::string SvgEscaped(const std::string& text);

}  // namespace kaznel
