#include "core/number_parse.h"

#include <cmath>
#include <system_error>

#include "fast_float/fast_float.h"

namespace kaznel {

namespace {

// Whether the significand (the part before any exponent) has a digit other than 0.
bool HasNonZeroDigit(std::string_view text) {
  for (const char c : text) {
    if (c == 'e' || c == 'E') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

bool IsInfinityText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && (text.front() == 'i' || text.front() == 'I');
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto result = fast_float::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  // fast_float gives the nearest float for any magnitude; a value that overflowed to infinity
  // or vanished to zero is out of range, as the standard library's parser reports it.
  if (std::isinf(value) && !IsInfinityText(text)) return std::nullopt;
  if (value == 0.0f && HasNonZeroDigit(text)) return std::nullopt;
  return value;
}

}  // namespace kaznel
