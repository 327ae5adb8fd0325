// The number and formula text builders with the strip typesetter. A formatted number read
// back and formatted again gives the same text; every formula text can be saved (it encodes
// as Shift-JIS); the typesetter lays out any text at positions the strip can address.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/formula_record.h"
#include "core/formula_strip.h"
#include "core/formula_text.h"
#include "core/number_format.h"
#include "core/text_canvas.h"
#include "files/text_codec.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

// Checks every position the typesetter moves to; draws nothing.
class CheckingCanvas final : public TextCanvas {
 public:
  void Clear() override {}
  // Any position outside these bounds aborts the run, so whatever text it is given, the typesetter
  // has to stay between 0 and 32767 across and inside the strip's 49 rows down.
  void MoveTo(float x, float y) override {
    Check(x >= 0.0f && x <= std::numeric_limits<std::int16_t>::max(),
          "the typesetter stays at 16-bit pixel positions");
    Check(y >= 0.0f && y < 49.0f, "the typesetter stays inside the strip's height");
  }
  void PrintText(const std::string& text) override { printed += text.size(); }
  void SetFontSize(float points) override {
    // The sizes are compared exactly, so any scaled or rounded size fails here.
    Check(points == kStripFontPoints || points == kRaisedDigitPoints, "one of the two sizes");
  }
  std::size_t printed = 0;
};

// The float comes from raw bits, so NaN and the infinities reach here too. Whatever text
// FormatNumber gives must parse to its end with strtof and format back to itself.
void CheckFloatText(float value) {
  const std::string text = FormatNumber(value);
  Check(text.size() >= 2 && (text[0] == ' ' || text[0] == '-'), "a sign column comes first");
  // For example, a text " 2.5" must trim to "2.5", while "-2.5" stays the same in both forms.
  Check(FormatTrimmed(value) == (text[0] == ' ' ? text.substr(1) : text),
        "the trimmed text drops only the leading space");
  char* end = nullptr;
  const float back = std::strtof(text.c_str(), &end);
  Check(end == text.c_str() + text.size(), "the whole text is a number");
  // Texts are compared rather than floats, so rounding in the printed form is allowed as long as
  // printing the read value lands on the same text.
  Check(FormatNumber(back) == text, "formatting a formatted number gives the same text");
}

template <typename Int>
void CheckIntegerText(Int value) {
  // from_chars takes no leading space or plus sign, so the trimmed text must be bare digits with
  // an optional minus.
  const std::string text = FormatTrimmed(value);
  Int back = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
  Check(ec == std::errc() && end == text.data() + text.size() && back == value,
        "a whole number reads back to itself");
  // For example, 5 trims to "5" and formats as " 5", while -5 gives "-5" both ways.
  Check(FormatNumber(value) == (value < 0 ? text : " " + text), "a space stands for the sign");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputCursor input(data, size);
  const FormulaRecord record = fuzz::ReadRecord(input);
  for (const float field : {record.VertexX, record.VertexY, record.PointX, record.PointY,
                            record.DomainLow, record.DomainHigh}) {
    CheckFloatText(field);
  }
  // One 32-bit draw is checked at full width and again cut to 16 bits, where for instance 65535
  // becomes -1.
  const auto whole = static_cast<std::int32_t>(input.Bits());
  CheckIntegerText(whole);
  CheckIntegerText(static_cast<std::int16_t>(whole));

  const std::string formula = BuildFormulaText(record);
  // An invalid record gives the empty text, and a valid one never does.
  Check(formula.empty() == !IsValid(record), "exactly a valid record has a formula text");
  Check(formula.empty() || formula.starts_with("y="), "a formula starts with y=");
  Check(Utf8ToCp932(formula).has_value(), "every formula text can be saved");

  CheckingCanvas canvas;
  FormulaStrip strip(canvas);
  // The built formula is typeset first, then the rest of the input as arbitrary text. Both pass
  // through the same canvas checks.
  strip.TypesetFormula(formula);
  strip.TypesetFormula(input.Rest());
  return 0;
}
