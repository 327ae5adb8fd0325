// The curve paper draws: where its pieces start and end, and which markers it keeps.
#include "render_qt/paper_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kaznel {
namespace {

constexpr float kNo = kNoLowerBound;
constexpr float kNoHigh = kNoUpperBound;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Grid x of a pixel position, and the pixel of a grid point.
double GridX(QPointF p) { return (p.x() - 160.0) / 16.0; }
QPointF Px(double x, double y) { return {160.0 + 16.0 * x, 160.0 - 16.0 * y}; }

struct Row {
  const char* name;
  FormulaRecord record;
  // The grid x where each piece starts and ends.
  std::vector<std::pair<double, double>> pieces;
  std::vector<QPointF> markers;
};

class PaperCurveTest : public ::testing::TestWithParam<Row> {};

TEST_P(PaperCurveTest, PiecesAndMarkers) {
  const Row& row = GetParam();
  const PaperCurve curve = BuildPaperCurve(row.record);
  ASSERT_EQ(curve.pieces.size(), row.pieces.size());
  for (std::size_t i = 0; i < row.pieces.size(); ++i) {
    const QPainterPath& path = curve.pieces[i];
    EXPECT_NEAR(GridX(path.pointAtPercent(0.0)), row.pieces[i].first, 1e-4) << i;
    EXPECT_NEAR(GridX(path.pointAtPercent(1.0)), row.pieces[i].second, 1e-4) << i;
    // Every piece stays inside the grid square (its Bezier control points may not).
    for (int k = 0; k <= 100; ++k) {
      const QPointF p = path.pointAtPercent(k / 100.0);
      EXPECT_TRUE(p.x() >= -1e-6 && p.x() <= 320 + 1e-6 && p.y() >= -1e-6 && p.y() <= 320 + 1e-6)
          << p.x() << ", " << p.y();
    }
  }
  ASSERT_EQ(curve.markers.size(), row.markers.size());
  for (std::size_t i = 0; i < row.markers.size(); ++i) {
    EXPECT_NEAR(curve.markers[i].x(), row.markers[i].x(), 1e-4);
    EXPECT_NEAR(curve.markers[i].y(), row.markers[i].y(), 1e-4);
  }
  EXPECT_EQ(curve.labelAnchor.has_value(), !row.pieces.empty());
}

const double kRootTen = std::sqrt(10.0);

INSTANTIATE_TEST_SUITE_P(
    Rows, PaperCurveTest,
    ::testing::Values(
        // The screen's curve falls 0.1 short of the upper marker here; paper runs to it.
        Row{"ClosedDomainReachesBothMarkers", {0, 0, 1, 2, 1, 2}, {{1, 2}}, {Px(1, 2), Px(2, 8)}},
        Row{"WholeParabolaEndsAtTheTopEdge",
            {0, 0, 1, 1, kNo, kNoHigh},
            {{-kRootTen, kRootTen}},
            {}},
        // y = x^2 - 12 enters the grid twice, between y = -10 and y = 10.
        Row{"VertexBelowTheGridGivesTwoPieces",
            {0, -12, 1, -11, kNo, kNoHigh},
            {{-std::sqrt(22.0), -std::sqrt(2.0)}, {std::sqrt(2.0), std::sqrt(22.0)}},
            {}},
        Row{"ReversedBoundsAreOrdered", {0, 0, 1, 1, 3, -2}, {{-2, 3}}, {Px(-2, 4), Px(3, 9)}},
        // A bound whose point lies above the grid keeps no marker; the curve ends at the edge.
        Row{"MarkerAboveTheGridIsLeftOut", {0, 0, 1, 1, 1, 5}, {{1, kRootTen}}, {Px(1, 1)}},
        Row{"HalfLineToTheGridsSideEdge", {0, 0, 10, 1, -4, kNoHigh}, {{-4, 10}}, {Px(-4, 0.16)}},
        Row{"BoundBeyondTheGridHasNoMarker", {0, 0, 10, 1, -10.5f, 10.5f}, {{-10, 10}}, {}},
        Row{"InvalidRecordDrawsNothing", {1, 1, 1, 2, kNo, kNoHigh}, {}, {}},
        Row{"WhollyAboveTheGrid", {0, 11, 1, 12, kNo, kNoHigh}, {}, {}},
        Row{"NaNVertexDrawsNothing", {kNaN, 0, 1, 1, kNo, kNoHigh}, {}, {}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
