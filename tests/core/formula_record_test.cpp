/*
 * Checks the pure helpers for formula records, the 16-colour palette and the grid-to-pixel
 * mapping. A record is valid only when its point differs from its vertex on both axes. A point a
 * denormal away still counts, NaN coordinates count as different, and the bounds play no part. The
 * coefficient is computed in single precision from the two differences. Bound markers of exactly
 * -99 and 99 mean an open side, and any other value, even 99 used as a lower bound, is a real
 * bound.
 */
#include "core/formula_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/geometry.h"
#include "core/palette.h"

namespace kaznel {
namespace {

TEST(FormulaRecordTest, Validity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    FormulaRecord record;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"whole domain", {0, 0, 2, 1, -99, 99}, true},
      {"PointX = VertexX", {3, 1, 3, 7, -99, 99}, false},
      {"PointY = VertexY", {3, 1, 5, 1, -99, 99}, false},
      {"bounds play no part", {0, 0, 1, 1, 5, 5}, true},
      {"difference that underflows to zero is still different points",
       {0, 0, 1e-45f, 1, 0, 0},
       true},
      {"all zero", {}, false},
      {"NaN differences are not zero", {0, 0, nan, nan, -99, 99}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValid(c.record), c.valid) << c.name;
}

TEST(FormulaRecordTest, CoefficientIsSinglePrecision) {
  // The expected values are DeltaY over DeltaX squared: in the second case dx 2 and dy -8 give -8
  // / 4 = -2.
  EXPECT_EQ(Coefficient({0, 0, 2, 1, -99, 99}), 0.25f);
  EXPECT_EQ(Coefficient({3, 2, 5, -6, -99, 99}), -2.0f);
  // 1/9 has no exact float, so the result is pinned to the float quotient.
  EXPECT_EQ(Coefficient({0, 0, 3, 1, -99, 99}), 1.0f / 9.0f);
  EXPECT_EQ(DeltaX({1, 0, 4, 2, 0, 0}), 3.0f);
  EXPECT_EQ(DeltaY({1, 5, 4, 2, 0, 0}), -3.0f);
}

TEST(FormulaRecordTest, OnlyExactMarkersLiftABound) {
  struct Case {
    const char* name;
    float low, high;
    bool lower, upper;
  };
  const std::vector<Case> cases = {
      {"both markers", -99, 99, false, false},
      {"-99.5 is a bound", -99.5f, 99, true, false},
      {"-100 is a bound", -100, 99, true, false},
      {"nearest float above -99 is a bound", std::nextafter(-99.0f, 0.0f), 99, true, false},
      {"99 as lower bound is a bound", 99, -99, true, true},
      {"grid bounds", -2, 3, true, true},
  };
  for (const auto& c : cases) {
    // Only the bounds vary; the point is fixed at a valid one.
    const FormulaRecord record{0, 0, 1, 1, c.low, c.high};
    EXPECT_EQ(HasLowerBound(record), c.lower) << c.name;
    EXPECT_EQ(HasUpperBound(record), c.upper) << c.name;
  }
}

TEST(PaletteTest, Colours) {
  const std::vector<Rgb> expected = {
      {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
      {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
      {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
  for (int n = 0; n < 16; ++n) EXPECT_EQ(PaletteColor(n), expected[n]) << "entry " << n;
}

TEST(PaletteTest, FormulaColoursRepeatEveryFifteen) {
  // Formula colours cycle through palette entries 0 to 14 by index modulo 15, so 44 maps to entry
  // 14 and white, entry 15, is never used for a curve.
  EXPECT_EQ(ColorForIndex(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(ColorForIndex(15), (Rgb{0, 0, 0}));
  EXPECT_EQ(ColorForIndex(30), (Rgb{0, 0, 0}));
  EXPECT_EQ(ColorForIndex(14), (Rgb{255, 255, 0}));
  EXPECT_EQ(ColorForIndex(16), (Rgb{0, 0, 128}));
  EXPECT_EQ(ColorForIndex(44), (Rgb{255, 255, 0}));
  for (int i = 0; i < 45; ++i) EXPECT_NE(ColorForIndex(i), PaletteColor(15)) << "index " << i;
}

TEST(GeometryTest, GridToPixel) {
  // One grid unit is 16 pixels with the origin at pixel 160, so 0.5 lands on 168; y runs downward,
  // so +10 is pixel 0.
  EXPECT_EQ(GridToPixelX(-10), 0);
  EXPECT_EQ(GridToPixelX(0), 160);
  EXPECT_EQ(GridToPixelX(10), 320);
  EXPECT_EQ(GridToPixelX(0.5), 168);
  EXPECT_EQ(GridToPixelY(10), 0);
  EXPECT_EQ(GridToPixelY(0), 160);
  EXPECT_EQ(GridToPixelY(-10), 320);
}

}  // namespace
}  // namespace kaznel
