#pragma once

#include <string>

namespace kaznel {

// The text operations of a picture surface that the formula strip uses. The full drawing
// surface extends it.
class TextCanvas {
 public:
  virtual ~TextCanvas() = default;

  // Fills the surface with its background colour and moves the current position to (0, 0).
  virtual void Clear() = 0;
  // Sets the current position, in pixels (origin top-left, y downwards).
  virtual void MoveTo(float x, float y) = 0;
  // Prints UTF-8 text with its top-left corner at the current position, glyphs only (no
  // box behind them). A CR LF inside the text, and the end of the text, move the current
  // position to x = 0, one text line lower.
  virtual void PrintText(const std::string& text) = 0;
  // Font size of printed text in points.
  virtual void SetFontSize(float points) = 0;
};

}  // namespace kaznel
