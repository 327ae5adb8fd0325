#include "core/formula_strip.h"

#include <algorithm>
#include <limits>

namespace kaznel {

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr std::int16_t kFormulaRow = 1;
constexpr std::int16_t kFirstColumn = 1;
constexpr int kNumeratorTop = 4;
constexpr int kBarTop = 16;
constexpr int kDenominatorTop = 28;
constexpr const char* kLineBreak = "\r\n";
constexpr const char* kBarPiece = "―";   // U+2015, two columns wide
constexpr const char* kSeparator = "･";  // U+FF65
constexpr const char* kPromptTail = "を指定してください。";
constexpr const char* kPleaseWait = "しばらくお待ちください。";

// The last column whose pixel position 8 * column still fits the 16-bit positions; everything
// from there on lies far beyond the strip's right edge.
constexpr int kLastColumn = std::numeric_limits<std::int16_t>::max() / kCellWidth;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length in bytes of the UTF-8 character that starts at text[i]; a stray byte counts as one
// character, so any text can be walked.
std::size_t CharacterLength(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = lead < 0xF0 ? 3 : 1;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  std::size_t have = 1;
  while (have < length && i + have < text.size() &&
         (static_cast<unsigned char>(text[i + have]) & 0xC0) == 0x80) {
    ++have;
  }
  return have;
}

std::int16_t ToColumns(std::size_t columns) {
  return static_cast<std::int16_t>(
      std::min<std::size_t>(columns, std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

FormulaStrip::FormulaStrip(TextCanvas& canvas) : canvas_(canvas) {}

void FormulaStrip::PrintAtCell(std::int16_t column, std::int16_t row, const std::string& text) {
  canvas_.MoveTo(static_cast<float>(kCellWidth * column), static_cast<float>(kCellHeight * row));
  canvas_.PrintText(text);
}

void FormulaStrip::PrintAtPixel(std::int16_t x, std::int16_t y, const std::string& text) {
  canvas_.MoveTo(static_cast<float>(x), static_cast<float>(y));
  canvas_.PrintText(text);
}

void FormulaStrip::ShowPrompt(const std::string& word) {
  canvas_.Clear();
  const std::string prompt = word + kPromptTail;
  // A line holds 18 characters of the strip's font: a longer prompt takes both lines, its word
  // and particle on the first, so that nothing is cut off at the strip's edge.
  constexpr std::size_t kCharactersPerLine = 18;
  const auto characters =
      static_cast<std::size_t>(std::count_if(prompt.begin(), prompt.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
  if (characters <= kCharactersPerLine) {
    canvas_.PrintText(kLineBreak + prompt);
    return;
  }
  const std::string particle = "を";
  canvas_.PrintText(word + particle + kLineBreak + prompt.substr(word.size() + particle.size()));
}

void FormulaStrip::ShowPleaseWait() {
  canvas_.Clear();
  PrintAtCell(0, kFormulaRow, kPleaseWait);
}

std::int16_t FormulaStrip::TypesetNumber(const std::string& numerator,
                                         const std::string& denominator, std::int16_t column) {
  if (numerator.empty()) return 0;
  if (denominator.empty()) {
    PrintAtCell(column, kFormulaRow, numerator);
    return ToColumns(numerator.size() + 1);
  }
  const std::size_t b = numerator.size();
  const std::size_t c = denominator.size();
  const std::size_t m = std::max(b, c);
  const std::size_t d = m + (m % 2);
  const long long x0 = static_cast<long long>(kCellWidth) * column;
  const long long numeratorX = x0 + 4 * static_cast<long long>(d - b);
  const long long denominatorX = x0 + 4 * static_cast<long long>(d - c);
  // Parts whose position no longer fits 16 bits start beyond the strip's right edge.
  const auto print = [this](long long x, int y, const std::string& text) {
    if (x <= std::numeric_limits<std::int16_t>::max()) {
      PrintAtPixel(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), text);
    }
  };
  print(numeratorX, kNumeratorTop, numerator);
  std::string bar;
  for (std::size_t i = 0; i < d / 2; ++i) bar += kBarPiece;
  print(x0, kBarTop, bar);
  print(denominatorX, kDenominatorTop, denominator);
  return ToColumns(d + 1);
}

void FormulaStrip::TypesetFormula(const std::string& text) {
  canvas_.Clear();
  int column = kFirstColumn;
  std::string digits;
  std::string numerator;
  bool fractionOpen = false;
  bool raiseNextDigit = false;

  const auto finishNumber = [&] {
    const std::int16_t col = static_cast<std::int16_t>(column);
    column += fractionOpen ? TypesetNumber(numerator, digits, col) : TypesetNumber(digits, {}, col);
    digits.clear();
    numerator.clear();
    fractionOpen = false;
  };

  std::size_t i = 0;
  while (i < text.size() && column <= kLastColumn) {
    const std::size_t length = CharacterLength(text, i);
    const std::string character = text.substr(i, length);
    i += length;
    if (character == "^") {
      raiseNextDigit = true;
    } else if (length == 1 && IsDigit(character[0])) {
      if (raiseNextDigit) {
        canvas_.SetFontSize(kRaisedDigitPoints);
        PrintAtCell(static_cast<std::int16_t>(column), kFormulaRow, character);
        canvas_.SetFontSize(kStripFontPoints);
        raiseNextDigit = false;
        column += 1;
      } else {
        digits += character;
      }
    } else if (character == "/") {
      numerator = digits;
      digits.clear();
      fractionOpen = true;
    } else if (character == kSeparator) {
      // Digits collected with no fraction open are shown as a plain number rather than
      // silently dropped.
      finishNumber();
    } else {
      finishNumber();
      if (column > kLastColumn) break;
      PrintAtCell(static_cast<std::int16_t>(column), kFormulaRow, character + " ");
      column += 2;
    }
  }
  if (column <= kLastColumn) finishNumber();
}

}  // namespace kaznel
