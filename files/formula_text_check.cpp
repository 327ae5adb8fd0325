#include "files/formula_text_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/formula_text.h"
#include "core/number_parse.h"

namespace kaznel {
namespace {

// Markers of the normalised text for the two bound relations.
constexpr char kAtMost = 'L';
constexpr char kAtLeast = 'G';

// The next UTF-8 code point of `text` at `at` (advanced past it); nullopt for a broken
// sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 1;
  char32_t value = lead;
  if (lead >= 0xF0) {
    length = 4;
    value = lead & 0x07u;
  } else if (lead >= 0xE0) {
    length = 3;
    value = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    length = 2;
    value = lead & 0x1Fu;
  } else if (lead >= 0x80) {
    return std::nullopt;
  }
  if (at + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0u) != 0x80u) return std::nullopt;
    value = (value << 6) | (next & 0x3Fu);
  }
  at += static_cast<std::size_t>(length);
  return value;
}

// The text in one spelling: ASCII without blanks, lower-case x and y, "²" as "^2", the bound
// relations as kAtMost and kAtLeast. nullopt when it holds anything else that is not ASCII:
// then it is no formula.
std::optional<std::string> Normalised(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::optional<char32_t> c = NextCodePoint(text, at);
    if (!c) return std::nullopt;
    if (*c >= 0xFF01 && *c <= 0xFF5E) *c -= 0xFEE0;  // full-width ASCII
    switch (*c) {
      case ' ':
      case '\t':
      case 0x3000:  // ideographic space
        continue;
      case 0x2212:  // minus sign
        out += '-';
        continue;
      case 0x00B2:  // superscript two
        out += "^2";
        continue;
      case 0x2264:  // ≤
      case 0x2266:  // ≦
        out += kAtMost;
        continue;
      case 0x2265:  // ≥
      case 0x2267:  // ≧
        out += kAtLeast;
        continue;
      default:
        break;
    }
    if (*c >= 0x80) return std::nullopt;
    char ascii = static_cast<char>(*c);
    if (ascii == 'X' || ascii == 'Y') ascii = static_cast<char>(ascii - 'A' + 'a');
    if ((ascii == '<' || ascii == '>') && at < text.size() && text[at] == '=') ++at;
    if (ascii == '<') ascii = kAtMost;
    if (ascii == '>') ascii = kAtLeast;
    out += ascii;
  }
  return out;
}

// A formula as its text states it.
struct StatedFormula {
  bool negative = false;
  double coefficient = 1.0;
  float vertexX = 0.0f;
  float vertexY = 0.0f;
  float low = kNoLowerBound;
  float high = kNoUpperBound;
};

// Reads the normalised text from its front; every step consumes what it accepts.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }
  bool Take(std::string_view piece) {
    if (!text_.starts_with(piece)) return false;
    text_.remove_prefix(piece.size());
    return true;
  }
  // An unsigned number as FormatTrimmed writes one ("3", ".25", "1.5E+07", "NaN", "Inf").
  std::optional<float> Number() {
    std::size_t length = 0;
    for (const std::string_view word : {"nan", "inf", "NaN", "Inf"}) {
      if (text_.starts_with(word)) length = word.size();
    }
    if (length == 0) {
      while (length < text_.size() && (IsDigit(text_[length]) || text_[length] == '.')) ++length;
      if (length > 0 && length < text_.size() && (text_[length] == 'E' || text_[length] == 'e')) {
        std::size_t end = length + 1;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
        if (end < text_.size() && IsDigit(text_[end])) {
          while (end < text_.size() && IsDigit(text_[end])) ++end;
          length = end;
        }
      }
    }
    if (length == 0) return std::nullopt;
    const std::optional<float> value = ParseFloat(text_.substr(0, length));
    if (value) text_.remove_prefix(length);
    return value;
  }
  // A number with an optional sign of its own.
  std::optional<float> SignedNumber() {
    const bool negative = Take("-");
    if (!negative) Take("+");
    const std::optional<float> value = Number();
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
  }
  std::optional<char> Relation() {
    for (const char relation : {kAtMost, kAtLeast}) {
      if (Take(std::string_view(&relation, 1))) return relation;
    }
    return std::nullopt;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  std::string_view text_;
};

// The bounds inside the brackets: "1≦x≦5", "x≦3", "x≧-2", "-2≦x", "5≧x≧1" and so on.
bool ReadDomain(Reader& reader, StatedFormula& stated) {
  bool lowSet = false;
  bool highSet = false;
  auto setBound = [&](bool lower, float value) {
    bool& set = lower ? lowSet : highSet;
    if (set) return false;
    set = true;
    (lower ? stated.low : stated.high) = value;
    return true;
  };
  if (const std::optional<float> before = reader.SignedNumber()) {
    const std::optional<char> relation = reader.Relation();
    // "a≦x": a is the lower bound; "a≧x": the upper one.
    if (!relation || !setBound(*relation == kAtMost, *before)) return false;
  }
  if (!reader.Take("x")) return false;
  if (const std::optional<char> relation = reader.Relation()) {
    const std::optional<float> after = reader.SignedNumber();
    // "x≦b": b is the upper bound; "x≧b": the lower one.
    if (!after || !setBound(*relation == kAtLeast, *after)) return false;
  }
  return lowSet || highSet;
}

// The formula a normalised text states, or nullopt when it is no formula.
std::optional<StatedFormula> ReadFormulaText(std::string_view text) {
  Reader reader(text);
  StatedFormula stated;
  if (!reader.Take("y=")) return std::nullopt;
  stated.negative = reader.Take("-");
  if (!stated.negative) reader.Take("+");
  if (const std::optional<float> num = reader.Number()) {
    stated.coefficient = *num;
    if (reader.Take("/")) {
      const std::optional<float> den = reader.Number();
      if (!den || *den == 0.0f) return std::nullopt;
      stated.coefficient /= *den;
    }
  }
  if (reader.Take("(x")) {
    const std::optional<float> shift = reader.SignedNumber();
    if (!shift || !reader.Take(")^2")) return std::nullopt;
    stated.vertexX = -*shift;
  } else if (!reader.Take("x^2")) {
    return std::nullopt;
  }
  if (reader.AtEnd()) return stated;
  if (!reader.Take("(")) {
    const std::optional<float> constant = reader.SignedNumber();
    if (!constant) return std::nullopt;
    stated.vertexY = *constant;
    if (reader.AtEnd()) return stated;
    if (!reader.Take("(")) return std::nullopt;
  }
  if (!ReadDomain(reader, stated) || !reader.Take(")") || !reader.AtEnd()) return std::nullopt;
  return stated;
}

// Equal as far as a written float can tell (NaN stated where NaN is held agrees).
bool Agree(double stated, double held) {
  if (std::isnan(stated) || std::isnan(held)) return std::isnan(stated) && std::isnan(held);
  if (stated == held) return true;
  return std::fabs(stated - held) <=
         1e-5 * std::fmax(1.0, std::fmax(std::fabs(stated), std::fabs(held)));
}

}  // namespace

bool FormulaTextContradicts(const std::string& text, const FormulaRecord& record) {
  const std::string built = BuildFormulaText(record);
  if (built.empty() || text == built) return false;
  const std::optional<std::string> normalised = Normalised(text);
  if (!normalised) return false;
  const std::optional<StatedFormula> stated = ReadFormulaText(*normalised);
  if (!stated) return false;

  const TextCoefficient written = CoefficientAsWritten(record);
  const bool sameSize =
      (written.num != 0 && written.den != 0 &&
       Agree(stated->coefficient, static_cast<double>(written.num) / written.den)) ||
      Agree(stated->coefficient, std::fabs(static_cast<double>(Coefficient(record))));
  float low = record.DomainLow;
  float high = record.DomainHigh;
  if (low > high) std::swap(low, high);
  return stated->negative != written.negative || !sameSize ||
         !Agree(stated->vertexX, record.VertexX) || !Agree(stated->vertexY, record.VertexY) ||
         !Agree(stated->low, low) || !Agree(stated->high, high);
}

}  // namespace kaznel
