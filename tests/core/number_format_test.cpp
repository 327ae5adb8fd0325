/*
 * Checks FormatNumber and FormatTrimmed for int16, int32 and float. FormatNumber starts with a
 * space for a non-negative value and with "-" otherwise; FormatTrimmed gives the same text without
 * the leading space. A float is written with at most seven significant digits, no zero before the
 * point, no trailing zeros after it, and E+NN form at or above 1e7 or below 1e-4. Fixed cases pin
 * exact texts. A property test then compares about 300000 floats with a printf-based reference and
 * reads each text back.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kaznel {
namespace {

// Each case has the value, its FormatNumber text and its FormatTrimmed text.
template <typename T>
struct FormatCase {
  const char* name;
  T value;
  const char* number;
  const char* trimmed;
};

TEST(FormatNumberTest, Int16) {
  const std::vector<FormatCase<std::int16_t>> cases = {
      {"zero", 0, " 0", "0"},
      {"positive", 12, " 12", "12"},
      {"negative", -7, "-7", "-7"},
      {"full list count", 45, " 45", "45"},
      {"largest", 32767, " 32767", "32767"},
      {"smallest", -32768, "-32768", "-32768"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.number) << c.name;
    EXPECT_EQ(FormatTrimmed(c.value), c.trimmed) << c.name;
  }
}

TEST(FormatNumberTest, Int32) {
  const std::vector<FormatCase<std::int32_t>> cases = {
      {"zero", 0, " 0", "0"},
      {"error number", 53, " 53", "53"},
      {"file length beyond 16 bits", 1234567890, " 1234567890", "1234567890"},
      {"negative", -1, "-1", "-1"},
      {"smallest", std::numeric_limits<std::int32_t>::min(), "-2147483648", "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.number) << c.name;
    EXPECT_EQ(FormatTrimmed(c.value), c.trimmed) << c.name;
  }
}

// Rounding to seven digits ties to even: 1234567.5 goes up to 1234568 and 1234568.5 stays at
// 1234568. -0.0 is written like 0, with a space instead of a sign.
TEST(FormatNumberTest, Float) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<FormatCase<float>> cases = {
      {"zero", 0.0f, " 0", "0"},
      {"negative zero is not negative", -0.0f, " 0", "0"},
      {"whole", 5.0f, " 5", "5"},
      {"upper marker", 99.0f, " 99", "99"},
      {"lower marker", -99.0f, "-99", "-99"},
      {"hundred keeps its zeros", 100.0f, " 100", "100"},
      {"half a unit", 2.5f, " 2.5", "2.5"},
      {"no zero before the point", 0.5f, " .5", ".5"},
      {"negative below one", -0.25f, "-.25", "-.25"},
      {"one third", 1.0f / 3.0f, " .3333333", ".3333333"},
      {"two thirds round up", 2.0f / 3.0f, " .6666667", ".6666667"},
      {"one tenth is not 0.1000000015", 0.1f, " .1", ".1"},
      {"pi to 7 digits", 3.14159265f, " 3.141593", "3.141593"},
      {"mixed", -1234.5f, "-1234.5", "-1234.5"},
      {"seven-digit whole", 9999999.0f, " 9999999", "9999999"},
      {"seven-digit whole", 1234567.0f, " 1234567", "1234567"},
      {"exact tie rounds to even (up)", 1234567.5f, " 1234568", "1234568"},
      {"exact tie rounds to even (down)", 1234568.5f, " 1234568", "1234568"},
      {"eight digits", 12345678.0f, " 1.234568E+07", "1.234568E+07"},
      {"ten million", 1e7f, " 1E+07", "1E+07"},
      {"2^24", 16777216.0f, " 1.677722E+07", "1.677722E+07"},
      {"large negative", -1e10f, "-1E+10", "-1E+10"},
      {"largest float", FLT_MAX, " 3.402823E+38", "3.402823E+38"},
      {"smallest fixed form", 1e-4f, " .0001", ".0001"},
      {"seven digits below 1e-3", 0.00012345678f, " .0001234568", ".0001234568"},
      {"just below 1e-4", 9.999999e-5f, " 9.999999E-05", "9.999999E-05"},
      {"small", 1.5e-5f, " 1.5E-05", "1.5E-05"},
      {"tiny negative", -1e-30f, "-1E-30", "-1E-30"},
      {"smallest denormal", std::numeric_limits<float>::denorm_min(), " 1.401298E-45",
       "1.401298E-45"},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), " NaN", "NaN"},
      {"infinity", inf, " Inf", "Inf"},
      {"negative infinity", -inf, "-Inf", "-Inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value), c.number) << c.name;
    EXPECT_EQ(FormatTrimmed(c.value), c.trimmed) << c.name;
  }
}

// The significant digits of a FormatNumber text: those before any "E", without the leading
// zeros of the fixed form.
int SignificantDigits(const std::string& text) {
  std::string digits;
  for (const char c : text.substr(0, text.find('E'))) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? 1 : static_cast<int>(digits.size() - first);
}

// Checks one finite float against the contract; returns an empty text or what went wrong.
std::string CheckFloat(float value) {
  const std::string text = FormatNumber(value);
  if (text.empty()) return "empty text";
  // The sign test uses value < 0, so -0.0 must take the space.
  if (text.front() != (value < 0 ? '-' : ' ')) return "sign: " + text;
  if (text.find_first_not_of(" -+.0123456789E") != std::string::npos) return "chars: " + text;
  // Looks at the two characters after the sign slot.
  if (text.compare(1, 2, "0.") == 0) return "zero before the point: " + text;
  // Trailing zeros are only faulted in fixed form after a point, so "100" passes.
  if (text.find('E') == std::string::npos && text.find('.') != std::string::npos &&
      text.back() == '0') {
    return "trailing zero: " + text;
  }
  if (SignificantDigits(text) > 7) return "more than 7 digits: " + text;

  // printf under the C locale rounds the exact value to 7 digits too; both texts must denote
  // the same decimal number, which strtod distinguishes for 7-digit values.
  char oracle[32];
  // "%.6e" writes 1 + 6 = 7 significant digits, the same precision FormatNumber keeps.
  std::snprintf(oracle, sizeof oracle, "%.6e", static_cast<double>(value));
  const double denoted = std::strtod(oracle, nullptr);
  if (std::strtod(text.c_str(), nullptr) != denoted) return text + " is not " + oracle;

  // The form is judged from the rounded value, so a value that rounds up to 1e7 must take exponent
  // form.
  const bool exponentForm =
      std::fabs(denoted) >= 1e7 || (denoted != 0 && std::fabs(denoted) < 1e-4);
  if (exponentForm != (text.find('E') != std::string::npos)) return "form: " + text;

  // The text must read back to the same float as the reference text, and formatting that float
  // again must give the same text.
  const float parsed = std::strtof(text.c_str(), nullptr);
  if (parsed != std::strtof(oracle, nullptr)) return "reads back wrongly: " + text;
  if (FormatNumber(parsed) != text) return "not stable: " + text;
  // Seven digits are enough for any whole number below 1e7, so such a number must read back
  // exactly.
  if (std::trunc(value) == value && std::fabs(value) < 1e7f && parsed != value) {
    return "whole number not exact: " + text;
  }
  return {};
}

TEST(FormatNumberTest, EveryFiniteFloatKeepsSevenDigitsAndReadsBack) {
  std::vector<float> values = {0.0f,
                               -0.0f,
                               1e-30f,
                               -1e-30f,
                               9999999.0f,
                               -9999999.0f,
                               1e7f,
                               -1e7f,
                               FLT_MAX,
                               -FLT_MAX,
                               FLT_MIN,
                               -FLT_MIN,
                               1e-4f,
                               9.999999e-5f,
                               99.0f,
                               -99.0f,
                               0.5f,
                               16777217.0f,
                               std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::denorm_min(),
                               std::nextafter(FLT_MIN, 0.0f)};
  // Every whole number from -2000 to 2000 is added alongside the edge values above.
  for (int whole = -2000; whole <= 2000; ++whole) values.push_back(static_cast<float>(whole));

  // A fixed seed gives the same random bit patterns on every run. Non-finite patterns are skipped
  // because CheckFloat handles finite values only.
  std::mt19937 random(20240611u);
  while (values.size() < 300000) {
    const std::uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }

  int failures = 0;
  for (const float value : values) {
    const std::string problem = CheckFloat(value);
    // Only the first ten failures are reported; the total is checked at the end.
    if (!problem.empty() && ++failures <= 10) {
      ADD_FAILURE() << "value " << static_cast<double>(value) << ": " << problem;
    }
  }
  EXPECT_EQ(failures, 0);
}

// A float holding a whole number below ten million must be written exactly as the same int32 is,
// and must read back to the same float.
TEST(FormatNumberTest, WholeNumbersBelowTenMillionAreWrittenExactly) {
  std::mt19937 random(7u);
  std::uniform_int_distribution<int> wholes(-9999999, 9999999);
  for (int i = 0; i < 20000; ++i) {
    const int whole = wholes(random);
    const std::string text = FormatNumber(static_cast<float>(whole));
    EXPECT_EQ(text, FormatNumber(static_cast<std::int32_t>(whole)));
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), static_cast<float>(whole)) << text;
  }
}

}  // namespace
}  // namespace kaznel
