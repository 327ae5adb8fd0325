#include "core/formula_speech.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/number_format.h"

namespace kaznel {

namespace {

constexpr std::string_view kSpokenMinus = "マイナス";
constexpr std::string_view kShownMinus = "−";  // U+2212
constexpr std::string_view kLessOrEqual = "≦";
constexpr std::string_view kGreaterOrEqual = "≧";
constexpr std::string_view kSeparator = "･";  // U+FF65, closes a fraction in formula files
constexpr std::string_view kDomainJoint = "、";

// How a word takes part in the formula: a minus sign after an operand is a subtraction, after
// anything else it belongs to the number that follows.
enum class WordKind { Operand, Operator, Minus };

struct Word {
  std::string text;
  WordKind kind;
  bool number;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool StartsNumber(std::string_view text, std::size_t i) {
  if (IsDigit(text[i])) return true;
  return text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1]);
}

// Length of the unsigned number at text[i] as FormatTrimmed writes it: digits and points,
// then an exponent "E+07" / "E-05" when one follows.
std::size_t NumberLength(std::string_view text, std::size_t i) {
  std::size_t end = i;
  while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
  if (end + 2 < text.size() && text[end] == 'E' && (text[end + 1] == '+' || text[end + 1] == '-') &&
      IsDigit(text[end + 2])) {
    end += 2;
    while (end < text.size() && IsDigit(text[end])) ++end;
  }
  return end - i;
}

// Length in bytes of the UTF-8 character at text[i]; a byte that cannot start one counts as
// one character, so that any text can be walked to its end.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length <= text.size() - i ? length : 1;
}

std::string WithZeroBeforePoint(std::string_view digits) {
  std::string text;
  if (!digits.empty() && digits.front() == '.') text = "0";
  text.append(digits);
  return text;
}

// An unsigned number read aloud: "0.5" for ".5", "1.5 かける 10の7乗" for "1.5E+07".
std::string NumberWords(std::string_view digits) {
  const std::size_t e = digits.find('E');
  if (e == std::string_view::npos) return WithZeroBeforePoint(digits);
  std::string_view exponent = digits.substr(e + 1);
  const bool negative = exponent.front() == '-';
  exponent.remove_prefix(1);
  while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
  std::string text = WithZeroBeforePoint(digits.substr(0, e));
  text += " かける 10の";
  if (negative) text += kSpokenMinus;
  text += exponent;
  text += "乗";
  return text;
}

// Splits a formula text (without its domain suffix) into words.
std::vector<Word> ReadWords(std::string_view text) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (StartsNumber(text, i)) {
      const std::size_t length = NumberLength(text, i);
      std::string number = NumberWords(text.substr(i, length));
      i += length;
      if (i + 1 < text.size() && text[i] == '/' && StartsNumber(text, i + 1)) {
        const std::size_t denominatorLength = NumberLength(text, i + 1);
        std::string fraction = NumberWords(text.substr(i + 1, denominatorLength));
        fraction += "分の";
        fraction += number;
        number = std::move(fraction);
        i += 1 + denominatorLength;
      }
      words.push_back({std::move(number), WordKind::Operand, true});
      continue;
    }
    if (IsLetter(c)) {
      const std::size_t start = i;
      while (i < text.size() && IsLetter(text[i])) ++i;
      words.push_back({std::string(text.substr(start, i - start)), WordKind::Operand, false});
      continue;
    }
    if (c == '^') {
      const std::size_t start = ++i;
      while (i < text.size() && IsDigit(text[i])) ++i;
      // A caret without digits raises nothing and has no reading of its own.
      if (i > start) {
        words.push_back(
            {"の" + std::string(text.substr(start, i - start)) + "乗", WordKind::Operand, false});
      }
      continue;
    }
    const std::string_view rest = text.substr(i);
    const std::size_t length = CharacterLength(text, i);
    i += length;
    if (c == ' ' || rest.starts_with(kSeparator)) continue;
    if (c == '=') {
      words.push_back({"イコール", WordKind::Operator, false});
    } else if (c == '+') {
      words.push_back({"プラス", WordKind::Operator, false});
    } else if (c == '-' || rest.starts_with(kShownMinus)) {
      words.push_back({std::string(kSpokenMinus), WordKind::Minus, false});
    } else if (c == '(') {
      words.push_back({"かっこ", WordKind::Operator, false});
    } else if (c == ')') {
      words.push_back({"かっこ", WordKind::Operand, false});
    } else if (c == '/') {
      words.push_back({"わる", WordKind::Operator, false});
    } else if (rest.starts_with(kLessOrEqual)) {
      words.push_back({"小なりイコール", WordKind::Operator, false});
    } else if (rest.starts_with(kGreaterOrEqual)) {
      words.push_back({"大なりイコール", WordKind::Operator, false});
    } else {
      words.push_back({std::string(rest.substr(0, length)), WordKind::Operand, false});
    }
  }
  return words;
}

// The words joined by single spaces, a sign joined to the number it belongs to.
std::string SpeakTerms(std::string_view text) {
  const std::vector<Word> words = ReadWords(text);
  std::string spoken;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (!spoken.empty()) spoken += ' ';
    spoken += words[k].text;
    const bool signOfNumber = words[k].kind == WordKind::Minus &&
                              (k == 0 || words[k - 1].kind != WordKind::Operand) &&
                              k + 1 < words.size() && words[k + 1].number;
    if (signOfNumber) spoken += words[++k].text;
  }
  return spoken;
}

bool IsBound(std::string_view text) {
  return !text.empty() && text.find_first_of("x( ") == std::string_view::npos &&
         text.find(kLessOrEqual) == std::string_view::npos &&
         text.find(kGreaterOrEqual) == std::string_view::npos;
}

// The inside of a domain suffix, "1≦x≦5", "x≧-2" or "x≦3", as a condition on x; nothing
// when the text has none of these shapes.
std::optional<std::string> SpeakDomain(std::string_view inner) {
  const std::string lowerOnly = std::string("x") + std::string(kGreaterOrEqual);
  const std::string upperOnly = std::string("x") + std::string(kLessOrEqual);
  const std::string between = upperOnly.substr(1) + upperOnly;  // "≦x≦"
  if (inner.starts_with(lowerOnly) && IsBound(inner.substr(lowerOnly.size()))) {
    return "x は " + SpeakTerms(inner.substr(lowerOnly.size())) + " 以上";
  }
  if (inner.starts_with(upperOnly) && IsBound(inner.substr(upperOnly.size()))) {
    return "x は " + SpeakTerms(inner.substr(upperOnly.size())) + " 以下";
  }
  const std::size_t at = inner.find(between);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view low = inner.substr(0, at);
  const std::string_view high = inner.substr(at + between.size());
  if (!IsBound(low) || !IsBound(high)) return std::nullopt;
  return "x は " + SpeakTerms(low) + " 以上 " + SpeakTerms(high) + " 以下";
}

// FormatTrimmed of the value with the sign written as `minus` and a zero before a leading point.
std::string NumberText(float value, std::string_view minus, bool spoken) {
  const std::string trimmed = FormatTrimmed(value);
  std::string_view digits = trimmed;
  std::string text;
  if (digits.starts_with('-')) {
    text = minus;
    digits.remove_prefix(1);
  }
  text += spoken ? NumberWords(digits) : WithZeroBeforePoint(digits);
  return text;
}

std::string PointText(const std::string& x, const std::string& y) {
  return "(" + x + ", " + y + ")";
}

}  // namespace

std::string SpeakFormula(const std::string& formulaText) {
  const std::string_view text = formulaText;
  std::string_view body = text;
  std::optional<std::string> domain;
  const std::size_t open = text.rfind(" (");
  if (open != std::string_view::npos && text.ends_with(')')) {
    domain = SpeakDomain(text.substr(open + 2, text.size() - open - 3));
    if (domain) body = text.substr(0, open);
  }
  std::string spoken = SpeakTerms(body);
  if (domain) {
    if (!spoken.empty()) spoken += kDomainJoint;
    spoken += *domain;
  }
  return spoken;
}

std::string SpeakFormulaEntry(const std::string& formulaText, bool hidden) {
  std::string spoken = SpeakFormula(formulaText);
  if (hidden) spoken += spoken.empty() ? "非表示" : "、非表示";
  return spoken;
}

std::string SpeakNumber(float value) { return NumberText(value, kSpokenMinus, true); }

std::string DisplayNumber(float value) { return NumberText(value, kShownMinus, false); }

std::string SpeakPoint(float x, float y) { return PointText(SpeakNumber(x), SpeakNumber(y)); }

std::string DisplayPoint(float x, float y) { return PointText(DisplayNumber(x), DisplayNumber(y)); }

}  // namespace kaznel
