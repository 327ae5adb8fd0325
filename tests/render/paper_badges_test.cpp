// Where a paper graph's numbered badges go: each nearest its own curve, clear of the other
// badges and the axis labels, and for the shipped units clear of every other curve too.
#include "render/paper_badges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "files/formula_file.h"

namespace kaznel {
namespace {

constexpr double kRadius = 8.0;

struct BadgeCase {
  const char* name;
  std::vector<FormulaRecord> records;
  // In the units another curve at most passes under a badge's rim (where steep curves leave
  // the grid side by side), never under its number, and no line at +-5 does; a full list may
  // make a badge share its place with a crossing curve or line, never with a badge or label.
  bool clearOfCurves;
};

std::vector<FormulaRecord> Unit(const char* name) {
  std::vector<FormulaRecord> records;
  const auto read = ReadFormulaFile(std::string(KAZNEL_DATA_DIR) + "/" + name + ".dat");
  EXPECT_TRUE(read.Ok()) << name;
  if (read.Ok()) {
    for (const Formula& f : read.Value().formulas) records.push_back(f.record);
  }
  return records;
}

// 45 parabolas of both directions with vertices on a 9 by 5 lattice.
std::vector<FormulaRecord> FullList() {
  std::vector<FormulaRecord> records;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    const float vx = static_cast<float>(i % 9 - 4);
    const float vy = static_cast<float>(i / 9 - 2);
    const float dy = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(1 + i % 3);
    records.push_back({vx, vy, vx + 1, vy + dy, kNoLowerBound, kNoUpperBound});
  }
  return records;
}

std::vector<BadgeCase> Cases() {
  std::vector<BadgeCase> cases;
  for (const char* unit :
       {"ax2frac", "ax2minus", "ax2plus", "domain", "halfline", "movex", "movey", "vertex"}) {
    cases.push_back({unit, Unit(unit), true});
  }
  cases.push_back({"full_list", FullList(), false});
  return cases;
}

double DistanceToCurve(PixelPoint c, const std::vector<PixelPoint>& curve) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const PixelPoint& p : curve) nearest = std::min(nearest, std::hypot(p.x - c.x, p.y - c.y));
  return nearest;
}

class PaperBadgesTest : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(PaperBadgesTest, EachBadgeIsNearestItsCurveAndOverlapsNothing) {
  const std::vector<FormulaRecord>& records = GetParam().records;
  const auto places = PlaceBadges(records, kRadius);
  ASSERT_EQ(places.size(), records.size());
  std::vector<std::vector<PixelPoint>> curves;
  for (const FormulaRecord& r : records) curves.push_back(CurvePoints(r, 0.25));
  const std::vector<PixelBox> labels = AxisLabelBoxes(18.0);

  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE("badge " + std::to_string(i + 1));
    ASSERT_EQ(places[i].has_value(), !curves[i].empty());
    if (!places[i]) continue;
    const PixelPoint c = places[i]->centre;
    EXPECT_GE(c.x - kRadius, 0.0);
    EXPECT_LE(c.x + kRadius, 320.0);
    EXPECT_GE(c.y - kRadius, 0.0);
    EXPECT_LE(c.y + kRadius, 320.0);
    const double own = DistanceToCurve(c, curves[i]);
    EXPECT_LE(own, 2.0 * kRadius + 4.5);
    for (std::size_t j = 0; j < records.size(); ++j) {
      if (j == i || curves[j].empty()) continue;
      const double other = DistanceToCurve(c, curves[j]);
      EXPECT_LT(own, other) << "curve " << j + 1 << " is nearer";
      if (GetParam().clearOfCurves) {
        EXPECT_GT(other, 0.55 * kRadius) << "curve " << j + 1 << " crosses its number";
      }
      if (places[j] && j > i) {
        const PixelPoint d = places[j]->centre;
        EXPECT_GE(std::hypot(c.x - d.x, c.y - d.y), 2.0 * kRadius) << "badge " << j + 1;
      }
    }
    for (const PixelBox& box : labels) {
      const double nx = std::clamp(c.x, box.left, box.right);
      const double ny = std::clamp(c.y, box.top, box.bottom);
      EXPECT_GE(std::hypot(c.x - nx, c.y - ny), kRadius) << "covers a label";
    }
    if (GetParam().clearOfCurves) {
      for (const double line : {80.0, 240.0}) {
        EXPECT_GT(std::fabs(c.x - line), kRadius);
        EXPECT_GT(std::fabs(c.y - line), kRadius);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, PaperBadgesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
