/*
 * Tests that ParseFloat accepts a text only when the whole of it is one float and rejects it
 * otherwise, including a leading plus, spaces, a comma and values beyond the float range either
 * way. A table of fixed texts runs through one parameterised test. NaN gets its own test because
 * NaN never compares equal. A seeded random sweep checks that what FormatTrimmed writes reads back
 * exactly as strtof reads it.
 */
#include "core/number_parse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "core/number_format.h"

namespace kaznel {
namespace {

struct ParseCase {
  const char* text;
  std::optional<float> value;
};

class ParseFloatTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseFloatTest, ReadsWholeTextOrNothing) {
  const ParseCase& c = GetParam();
  const std::optional<float> value = ParseFloat(c.text);
  // Presence is asserted first so the dereference below is only reached when both sides hold a
  // value.
  ASSERT_EQ(value.has_value(), c.value.has_value());
  if (value) {
    EXPECT_EQ(*value, *c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseFloatTest,
    testing::Values(
        ParseCase{"3", 3.0f}, ParseCase{"-3", -3.0f}, ParseCase{".5", 0.5f},
        ParseCase{"-.25", -0.25f}, ParseCase{"1.234568E+07", 1.234568e7f},
        ParseCase{"-1.5e-08", -1.5e-8f}, ParseCase{"Inf", INFINITY},
        ParseCase{"-INFINITY", -INFINITY}, ParseCase{"0", 0.0f}, ParseCase{"0.000E+99", 0.0f},
        // The smallest denormal and the largest float still fit.
        ParseCase{"1.401298E-45", 1.401298e-45f}, ParseCase{"3.402823E+38", 3.402823e38f},
        // Halfway between 1 and the next float: ties go to even.
        ParseCase{"1.00000005960464477539062500", 1.0f},
        // Out of range either way.
        ParseCase{"1E+50", std::nullopt}, ParseCase{"-3.5E+38", std::nullopt},
        ParseCase{"1E-50", std::nullopt},
        // Not wholly a number.
        ParseCase{"", std::nullopt}, ParseCase{" 3", std::nullopt}, ParseCase{"3 ", std::nullopt},
        ParseCase{"+3", std::nullopt}, ParseCase{"1x", std::nullopt}, ParseCase{"-", std::nullopt},
        ParseCase{"E5", std::nullopt}, ParseCase{"0,5", std::nullopt}));

// NaN sits outside the table because EXPECT_EQ would fail on NaN == NaN; std::isnan is the only
// check that holds.
TEST(ParseFloatTest, NanReadsAsNan) {
  const std::optional<float> value = ParseFloat("NaN");
  ASSERT_TRUE(value.has_value());
  EXPECT_TRUE(std::isnan(*value));
}

// What FormatNumber writes reads back as strtof reads it, over floats of every magnitude.
TEST(ParseFloatTest, AgreesWithStrtofOnFormattedNumbers) {
  // A fixed seed makes any failing text come back on the next run.
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFFu);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t pattern = bits(random);
    float source = 0.0f;
    // memcpy reinterprets the drawn bits as a float without breaking aliasing rules, and drawing
    // bit patterns instead of float values spreads the samples across exponents, tiny values
    // included.
    std::memcpy(&source, &pattern, sizeof source);
    if (i % 2 == 1) source = -source;
    const std::string text = FormatTrimmed(source);
    const std::optional<float> value = ParseFloat(text);
    ASSERT_TRUE(value.has_value()) << text;
    // strtof is the reference, and the streamed text names the formatted number that disagreed.
    EXPECT_EQ(*value, std::strtof(text.c_str(), nullptr)) << text;
  }
}

}  // namespace
}  // namespace kaznel
