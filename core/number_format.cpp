/*
 * Turns 16- and 32-bit integers and floats into the program's number text, where a leading space
 * marks a non-negative value. A float is first rounded by fmt to seven significant digits in
 * exponent notation. Its digits and decimal exponent are then read out of that text, and the
 * exponent picks the layout: exponent form, a fixed form below one, a whole number padded with
 * zeros, or digits split by the point. The trimmed variants only drop the leading space.
 */
#include "core/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fmt/format.h"

namespace kaznel {

namespace {

constexpr int kSignificantDigits = 7;
// Decimal exponents from which on the fixed form is used, and from which on the exponent
// form takes over again.
constexpr int kLowestFixedExponent = -4;
constexpr int kFirstLargeExponent = 7;

std::string FormatInteger(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (value >= 0) text.insert(text.begin(), ' ');
  return text;
}

std::string DropLeadingSpace(std::string text) {
  if (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

}  // namespace

std::string FormatNumber(std::int16_t value) { return FormatInteger(value); }

std::string FormatNumber(std::int32_t value) { return FormatInteger(value); }

std::string FormatNumber(float value) {
  // NaN is tested first because it fails every comparison below.
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";

  // Negative zero fails value < 0, so it gets the space and gives " 0".
  std::string text(value < 0 ? "-" : " ");
  if (value == 0) return text + "0";

  // fmt rounds the exact binary value to the requested digits, independent of the locale and
  // of printf's rounding mode, on every platform (the standard library's floating to_chars is
  // missing from some): "d.dddddde+XX".
  char buffer[32];
  const auto result =
      fmt::format_to_n(buffer, sizeof buffer, "{:.{}e}", std::fabs(value), kSignificantDigits - 1);
  const std::string_view scientific(buffer, result.size);
  const std::size_t ePos = scientific.find('e');

  std::string digits;
  for (const char c : scientific.substr(0, ePos)) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int exponent = 0;
  const std::string_view exponentText = scientific.substr(ePos + 1);
  // from_chars refuses a leading '+', so it is skipped: "e+06" gives 6.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);

  const int digitCount = static_cast<int>(digits.size());
  if (exponent >= kFirstLargeExponent || exponent < kLowestFixedExponent) {
    text += digits.front();
    if (digitCount > 1) {
      text += '.';
      text.append(digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (exponent < 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else if (digitCount <= exponent + 1) {
    text += digits;
    text.append(static_cast<std::size_t>(exponent + 1 - digitCount), '0');
  } else {
    text.append(digits, 0, static_cast<std::size_t>(exponent + 1));
    text += '.';
    text.append(digits, static_cast<std::size_t>(exponent + 1));
  }
  return text;
}

std::string FormatTrimmed(std::int16_t value) { return DropLeadingSpace(FormatNumber(value)); }

std::string FormatTrimmed(std::int32_t value) { return DropLeadingSpace(FormatNumber(value)); }

std::string FormatTrimmed(float value) { return DropLeadingSpace(FormatNumber(value)); }

}  // namespace kaznel
