/*
 * Formats the numbers, colours and escaped text that the SVG writers put into attributes and
 * element text.
 */
#include "render/svg_text.h"

#include <cmath>
#include <cstdio>

namespace kaznel {

// A length with up to four decimals and no trailing zeros.
std::string SvgNumber(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  // A tiny negative rounds to "-0.0000", trims to "-0" and is written as "0".
  if (result == "-0") result = "0";
  return result;
}

std::string SvgColour(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

std::string SvgEscaped(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        result += "&amp;";
        break;
      case '<':
        result += "&lt;";
        break;
      case '>':
        result += "&gt;";
        break;
      case '"':
        result += "&quot;";
        break;
      default:
        result += c;
    }
  }
  return result;
}

}  // namespace kaznel
