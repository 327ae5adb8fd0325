#pragma once

#include <cstdint>
#include <string>

#include "core/message_service.h"
#include "core/text_canvas.h"

namespace kaznel {

inline constexpr float kStripFontPoints = 13.5f;
inline constexpr float kRaisedDigitPoints = 9.75f;

// The formula strip pctShiki: prompts, the wait notice and formulas typeset in school
// notation on a grid of cells 8 pixels wide and 16 pixels high.
class FormulaStrip {
 public:
  explicit FormulaStrip(TextCanvas& canvas);

  void PrintAtCell(std::int16_t column, std::int16_t row, const std::string& text);
  void PrintAtPixel(std::int16_t x, std::int16_t y, const std::string& text);

  // Clears the strip and prints CR LF + word + "を指定してください。".
  void ShowPrompt(const std::string& word);
  // Clears the strip and prints "しばらくお待ちください。" at cell (0, 1).
  void ShowPleaseWait();
  // Clears the strip and typesets any text: fractions stacked, "^" raising the next digit.
  void TypesetFormula(const std::string& text);
  // Draws a pending plain number (empty denominator) or fraction at `column`; returns the
  // columns used, 0 when the numerator is empty.
  std::int16_t TypesetNumber(const std::string& numerator, const std::string& denominator,
                             std::int16_t column);

 private:
  TextCanvas& canvas_;
};

}  // namespace kaznel
