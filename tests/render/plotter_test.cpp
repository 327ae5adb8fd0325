#include "render/plotter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/palette.h"
#include "render/plot_geometry.h"
#include "support/fake_message_service.h"
#include "support/recording_surface.h"

namespace kaznel {
namespace {

using ::testing::ElementsAre;
using testing::FakeMessageService;
using testing::RecordingSurface;
using testing::ShownMessage;
using testing::SurfaceCall;

constexpr float kNone = -99.0f;
constexpr float kNoneHigh = 99.0f;

FormulaRecord Record(float vx, float vy, float px, float py, float low = kNone,
                     float high = kNoneHigh) {
  return FormulaRecord{vx, vy, px, py, low, high};
}

float GridXOf(const SurfaceCall& call) { return (call.args[0] - 160.0f) / 16.0f; }

class PlotterTest : public ::testing::Test {
 protected:
  RecordingSurface surface_;
  Plotter plotter_{surface_};
};

TEST_F(PlotterTest, GridLinesInOrderWithTheirColours) {
  plotter_.DrawGrid();
  const std::vector<std::string> lines = surface_.Lines();
  ASSERT_GE(lines.size(), 2u + 42u);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 2),
              ElementsAre("Clear()", "SetRasterMode(CopyPen)"));
  const std::vector<SurfaceCall> gridLines = surface_.CallsNamed("DrawLine");
  ASSERT_EQ(gridLines.size(), 42u);
  for (int i = 0; i < 21; ++i) {
    const float at = 16.0f * static_cast<float>(i);
    const Rgb colour = i == 10               ? PaletteColor(12)
                       : (i == 5 || i == 15) ? PaletteColor(1)
                                             : PaletteColor(7);
    SCOPED_TRACE(i);
    EXPECT_EQ(gridLines[i].args, (std::vector<float>{at, 0.0f, at, 320.0f}));
    EXPECT_EQ(gridLines[i].colour, colour);
    EXPECT_EQ(gridLines[21 + i].args, (std::vector<float>{0.0f, at, 320.0f, at}));
    EXPECT_EQ(gridLines[21 + i].colour, colour);
  }
}

TEST_F(PlotterTest, GridLabelsAtTheirPixels) {
  plotter_.DrawGrid();
  const std::vector<std::string> lines = surface_.Lines();
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 2 + 42, lines.end()),
              ElementsAre("MoveTo(148.8, 160)", "SetForeColor(#000000)", "PrintText(\"O\")",
                          "MoveTo(64, 160)", "SetForeColor(#000000)", "PrintText(\"-5\")",
                          "MoveTo(235.2, 160)", "SetForeColor(#000000)", "PrintText(\"5\")",
                          "MoveTo(148.8, 72)", "SetForeColor(#000000)", "PrintText(\"5\")",
                          "MoveTo(140.8, 232)", "SetForeColor(#000000)", "PrintText(\"-5\")",
                          "MoveTo(304, 152)", "SetForeColor(#000000)", "PrintText(\"ｘ\")",
                          "MoveTo(148.8, 0)", "SetForeColor(#000000)", "PrintText(\"ｙ\")"));
  EXPECT_EQ(surface_.GetRasterMode(), RasterMode::CopyPen);
}

struct SamplingCase {
  const char* name;
  FormulaRecord record;
  float a;
  int samples;
  float lastX;  // grid x of the last sample
  int endMarkers;
};

class SamplingTest : public PlotterTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(SamplingTest, SamplesEveryTenthFromStartToEnd) {
  FormulaRecord record = GetParam().record;
  surface_.SetRasterMode(RasterMode::CopyPen);
  EXPECT_FLOAT_EQ(plotter_.DrawParabola(record, 1), GetParam().a);
  const std::vector<SurfaceCall> samples = surface_.CallsNamed("DrawLineTo");
  ASSERT_EQ(static_cast<int>(samples.size()), GetParam().samples);
  EXPECT_NEAR(GridXOf(samples.back()), GetParam().lastX, 1e-4);
  // The start point goes in the mode the surface had, the segments in NOT-XOR.
  const std::vector<SurfaceCall> start = surface_.CallsNamed("PlotPoint");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].mode, RasterMode::CopyPen);
  EXPECT_EQ(start[0].args, samples.front().args);
  for (const SurfaceCall& s : samples) EXPECT_EQ(s.mode, RasterMode::NotXorPen);
  EXPECT_EQ(surface_.Count("DrawCircle"), GetParam().endMarkers);
  EXPECT_EQ(surface_.GetRasterMode(),
            GetParam().endMarkers > 0 ? RasterMode::CopyPen : RasterMode::NotXorPen);
}

INSTANTIATE_TEST_SUITE_P(
    Domains, SamplingTest,
    ::testing::Values(
        SamplingCase{"Unbounded", Record(0, 0, 1, 1), 1.0f, 124, 6.1377f, 0},
        // The sum of the steps stays within a few millionths below 5.
        SamplingCase{"OneToFive", Record(0, 0, 1, 1, 1, 5), 1.0f, 41, 5.0f, 2},
        // The sum passes 2 by a rounding error after the sample at 1.9: a last segment runs
        // from there to the bound.
        SamplingCase{"OneToTwo", Record(0, 0, 1, 1, 1, 2), 1.0f, 11, 2.0f, 2},
        SamplingCase{"ZeroToTen", Record(0, 0, 10, 1, 0, 10), 0.01f, 101, 10.0f, 2},
        SamplingCase{"MinusTenToTen", Record(0, 0, 10, 1, -10, 10), 0.01f, 201, 10.0f, 2},
        // Half-lines: one marker, the open side runs 3 units past r.
        SamplingCase{"FromMinusTwo", Record(0, 0, 1, 1, -2, kNoneHigh), 1.0f, 82, 6.1f, 1},
        // Bounds beyond -10..10 are drawn to without a marker.
        SamplingCase{"BoundsOffGrid", Record(0, 0, 1, 1, -10.5f, 10.5f), 1.0f, 211, 10.5f, 0}),
    [](const ::testing::TestParamInfo<SamplingCase>& info) { return info.param.name; });

TEST_F(PlotterTest, BoundsOfExactlyTenGetMarkers) {
  FormulaRecord record = Record(0, 0, 4, 1, -10, 10);
  plotter_.DrawParabola(record, 2);
  const std::vector<SurfaceCall> markers = surface_.CallsNamed("DrawCircle");
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].args, (std::vector<float>{0.0f, 60.0f, 2.0f}));
  EXPECT_EQ(markers[1].args, (std::vector<float>{320.0f, 60.0f, 2.0f}));
  EXPECT_EQ(markers[0].colour, ColorForIndex(2));
  EXPECT_EQ(markers[0].mode, RasterMode::CopyPen);
  EXPECT_EQ(surface_.GetFillStyle(), FillStyle::Solid);
}

TEST_F(PlotterTest, ReversedBoundsAreSwappedInTheCallersRecord) {
  FormulaRecord record = Record(0, 0, 1, 1, 3, -2);
  plotter_.DrawParabola(record, 0);
  EXPECT_EQ(record, Record(0, 0, 1, 1, -2, 3));
  EXPECT_NEAR(GridXOf(surface_.CallsNamed("PlotPoint")[0]), -2.0f, 1e-6);
}

TEST_F(PlotterTest, InvalidRecordDrawsNothingAndChangesNothing) {
  surface_.SetRasterMode(RasterMode::XorPen);
  surface_.calls.clear();
  for (FormulaRecord record : {Record(2, 0, 2, 5, 3, -2), Record(0, 1, 3, 1, 3, -2)}) {
    const FormulaRecord before = record;
    EXPECT_EQ(plotter_.DrawParabola(record, 0), 0.0f);
    EXPECT_EQ(plotter_.DrawDottedParabola(record, 0), 0.0f);
    EXPECT_EQ(record, before);
  }
  EXPECT_TRUE(surface_.calls.empty());
  EXPECT_EQ(surface_.GetRasterMode(), RasterMode::XorPen);
}

TEST_F(PlotterTest, DottedParabolaKeepsTheModeAndIgnoresTheDomain) {
  for (RasterMode mode : {RasterMode::CopyPen, RasterMode::NotXorPen}) {
    surface_.SetRasterMode(mode);
    surface_.calls.clear();
    const FormulaRecord record = Record(0, 0, 1, 1, 3, -2);
    EXPECT_FLOAT_EQ(plotter_.DrawDottedParabola(record, 3), 1.0f);
    const std::vector<SurfaceCall> dots = surface_.CallsNamed("PlotPoint");
    ASSERT_EQ(dots.size(), 84u);
    EXPECT_EQ(dots.size(), surface_.calls.size());
    EXPECT_NEAR(GridXOf(dots.front()), -4.1623f, 1e-4);
    EXPECT_NEAR(GridXOf(dots.back()), 4.1377f, 1e-3);
    for (const SurfaceCall& dot : dots) {
      EXPECT_EQ(dot.mode, mode);
      EXPECT_EQ(dot.colour, ColorForIndex(3));
    }
    EXPECT_EQ(surface_.GetRasterMode(), mode);
  }
}

TEST_F(PlotterTest, EndMarkerSkippedLeavesEverySetting) {
  surface_.SetRasterMode(RasterMode::NotXorPen);
  surface_.calls.clear();
  const FormulaRecord record = Record(0, 0, 1, 1);
  plotter_.DrawEndMarker(0.0f, 1.0f, record, 0);
  plotter_.DrawEndMarker(1.0f, 10.5f, record, 0);
  plotter_.DrawEndMarker(1.0f, -10.01f, record, 0);
  EXPECT_TRUE(surface_.calls.empty());
  plotter_.DrawEndMarker(0.5f, -2.0f, Record(1, 2, 3, 4), 16);
  EXPECT_THAT(surface_.Lines(),
              ElementsAre("SetRasterMode(CopyPen)", "SetFillStyle(Solid)", "SetFillColor(#000080)",
                          "DrawCircle(128, 56, 2, #000080)"));
}

TEST_F(PlotterTest, VertexMarkerDrawsInXorWithPenTwoAndLeavesCopyPen) {
  surface_.SetRasterMode(RasterMode::NotXorPen);
  surface_.calls.clear();
  plotter_.ToggleVertexMarker(-3, 2);
  EXPECT_THAT(surface_.Lines(), ElementsAre("SetRasterMode(XorPen)", "SetPenWidth(2)",
                                            "DrawCircle(112, 128, 4, #808000)",
                                            "SetRasterMode(CopyPen)", "SetPenWidth(1)"));
  EXPECT_EQ(surface_.GetFillStyle(), FillStyle::Transparent);
}

// Pixel positions are formed in double precision and rounded to single only at the end; in
// single precision throughout, the first row's sample would land on 249.5 and round a pixel
// lower, and the second row's dot would move by a unit in the last place.
struct PositionCase {
  const char* name;
  FormulaRecord record;
  bool dotted;
  float x;
  float y;
};

class PositionTest : public PlotterTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionTest, PositionIsRoundedToSingleOnce) {
  FormulaRecord record = GetParam().record;
  if (GetParam().dotted) {
    plotter_.DrawDottedParabola(record, 0);
  } else {
    plotter_.DrawParabola(record, 0);
  }
  const std::vector<SurfaceCall> calls =
      surface_.CallsNamed(GetParam().dotted ? "PlotPoint" : "DrawLineTo");
  // The call at the sample's x: which calls come before it depends on what lies beside the grid.
  const auto call = std::find_if(calls.begin(), calls.end(), [](const SurfaceCall& c) {
    return !c.args.empty() && c.args[0] == GetParam().x;
  });
  ASSERT_NE(call, calls.end());
  EXPECT_EQ(call->args, (std::vector<float>{GetParam().x, GetParam().y}));
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PositionTest,
    ::testing::Values(
        // a = -8/169, the sample at x = 3.6656: a d d + 2 lies just below the half pixel.
        PositionCase{"CurveSampleBelowHalfPixel", Record(-9, 2, 4, -6), false, 0x1.b54cc4p+7f,
                     0x1.f2fffep+7f},
        // y = x^2, the first dot at m = -r - 1.
        PositionCase{"FirstDotOfUnitParabola", Record(0, 0, 1, 1), true, 0x1.759d3ep+6f,
                     -0x1.d4c586p+6f}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.name; });

// A record that clicks can make with the smallest |a| (1/400) is sampled from far off the
// grid, and drawn wherever it can show: the first sample is the span's start, and the drawn
// samples run from beside the grid's left side to beside its right side. The segments wholly
// beside the grid are left out (the pixels are the whole walk's: plotter_pixels_test).
TEST_F(PlotterTest, FlattestClickRecordIsDrawnAcrossTheGrid) {
  FormulaRecord record = Record(10, -10, -10, -9);
  plotter_.DrawParabola(record, 0);
  const std::vector<SurfaceCall> samples = surface_.CallsNamed("DrawLineTo");
  const float r = std::sqrt(4000.0f);
  ASSERT_GE(samples.size(), 2u);
  EXPECT_NEAR(GridXOf(samples.front()), 10.0f - r - 3.0f, 1e-4);
  const std::vector<SurfaceCall> moves = surface_.CallsNamed("MoveTo");
  ASSERT_FALSE(moves.empty());
  EXPECT_LT(GridXOf(moves.back()), -11.0f) << "the segment in starts beside the grid";
  EXPECT_GT(GridXOf(samples[1]), -11.0f);
  EXPECT_GT(GridXOf(samples.back()), 11.0f);
  EXPECT_LT(GridXOf(samples.back()), 11.2f) << "no segment beyond the right side is drawn";
  EXPECT_GT(samples.size(), 220u) << "every sample across the grid is drawn";
}

// Records from files may hold any numbers; every drawing still ends after a bounded amount of
// work (at most 2 x 4096 samples or dots per call).
struct ExtremeCase {
  const char* name;
  FormulaRecord record;
};

class ExtremeRecordTest : public PlotterTest, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeRecordTest, DrawingWorkIsBounded) {
  FormulaRecord record = GetParam().record;
  plotter_.DrawParabola(record, 5);
  plotter_.DrawDottedParabola(record, 5);
  EXPECT_LE(surface_.Count("DrawLineTo"), 8192);
  EXPECT_LE(surface_.Count("PlotPoint"), 8193);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    FileRecords, ExtremeRecordTest,
    ::testing::Values(ExtremeCase{"TinyCoefficient", Record(0, 0, 1e18f, 1)},
                      ExtremeCase{"CoefficientUnderflowsToZero", Record(0, 0, 1e30f, 1e-30f)},
                      ExtremeCase{"HugeCoefficient", Record(0, 0, 1e-10f, 1e10f)},
                      ExtremeCase{"InfiniteCoefficient", Record(0, 0, 1e-30f, 1)},
                      ExtremeCase{"NaNVertex", Record(kNaN, 0, 1, 1)},
                      ExtremeCase{"NaNBounds", Record(0, 0, 1, 1, kNaN, kNaN)},
                      ExtremeCase{"InfiniteBounds", Record(0, 0, 1, 1, -kInf, kInf)},
                      ExtremeCase{"WideBounds", Record(0, 0, 1, 1, -1e6f, 1e6f)},
                      // Adding 0.1 no longer changes x out there.
                      ExtremeCase{"StepTooSmallToAdd", Record(0, 0, 1, 1, 1e7f, 1.00001e7f)},
                      ExtremeCase{"FarVertex", Record(1e30f, -1e30f, 2e30f, 1e30f)}),
    [](const ::testing::TestParamInfo<ExtremeCase>& info) { return info.param.name; });

// Bounding the work must still show the visible part of the curve.
TEST_F(PlotterTest, TinyCoefficientStillCrossesTheGrid) {
  FormulaRecord record = Record(0, 2, 1e18f, 3);
  plotter_.DrawParabola(record, 0);
  const std::vector<SurfaceCall> samples = surface_.CallsNamed("DrawLineTo");
  ASSERT_FALSE(samples.empty());
  EXPECT_LE(samples.front().args[0], 0.0f);
  EXPECT_GE(samples.back().args[0], 320.0f);
  for (const SurfaceCall& s : samples) EXPECT_FLOAT_EQ(s.args[1], 128.0f);
}

TEST_F(PlotterTest, WideDomainStillCrossesTheGrid) {
  FormulaRecord record = Record(0, 0, 2, 1, -1e6f, 1e6f);
  plotter_.DrawParabola(record, 0);
  const std::vector<SurfaceCall> samples = surface_.CallsNamed("DrawLineTo");
  ASSERT_FALSE(samples.empty());
  EXPECT_LE(samples.front().args[0], 0.0f);
  EXPECT_GE(samples.back().args[0], 320.0f);
}

TEST_F(PlotterTest, HugeCoefficientDotsStayNearTheVertex) {
  plotter_.DrawDottedParabola(Record(2, -3, 2.0001f, 1e9f), 0);
  const std::vector<SurfaceCall> dots = surface_.CallsNamed("PlotPoint");
  ASSERT_GT(dots.size(), 10u);
  int onGrid = 0;
  for (const SurfaceCall& dot : dots) {
    EXPECT_NEAR(dot.args[0], 192.0f, 1.0f);
    if (dot.args[1] >= 0.0f && dot.args[1] <= 320.0f) ++onGrid;
  }
  EXPECT_GT(onGrid, 10);
}

// The picture a smooth face draws is the plotter's own record of its drawings: each row draws
// a sequence and names what must show, in drawing order.
struct PictureStep {
  enum Kind { Grid, Curve, Dots, Marker, Vertex } kind;
  int index = 0;
  FormulaRecord record{};
  float x = 0.0f;
  float y = 0.0f;
};

const FormulaRecord kSquare = Record(0, 0, 1, 1);         // y=x^2
const FormulaRecord kTask2 = Record(-3, 4, -2, 3);        // y=-(x+3)^2+4
const FormulaRecord kBounded = Record(0, 0, 2, 1, 1, 5);  // y=1/4x^2 (1<=x<=5)

std::string Anchor(const CurveShape& shape) {
  if (!shape.labelAnchor) return "-";
  char text[48];
  std::snprintf(text, sizeof text, "(%.1f,%.1f)", (shape.labelAnchor->x - 160.0) / 16.0,
                (160.0 - shape.labelAnchor->y) / 16.0);
  return text;
}

int ColourIndex(Rgb colour) {
  for (int i = 0; i < 15; ++i) {
    if (ColorForIndex(i) == colour) return i;
  }
  return -1;
}

// One line a drawing: "curve 0 (x,y)" (where its last piece ends), "dots 0 (x,y)",
// "marker 0 (x,y)", "vertex (x,y)".
std::vector<std::string> Describe(const GridPicture& picture) {
  std::vector<std::string> lines;
  for (const PictureCurve& curve : picture.curves) {
    const std::string colour = std::to_string(ColourIndex(curve.colour));
    if (curve.dotted) {
      lines.push_back("dots " + colour + " " + Anchor(curve.shape));
    } else if (!curve.shape.pieces.empty()) {
      EXPECT_TRUE(curve.shape.markers.empty()) << "end markers are drawings of their own";
      lines.push_back("curve " + colour + " " + Anchor(curve.shape));
    } else {
      for (const PlotPoint& marker : curve.shape.markers) {
        char text[48];
        std::snprintf(text, sizeof text, "(%.1f,%.1f)", (marker.x - 160.0) / 16.0,
                      (160.0 - marker.y) / 16.0);
        lines.push_back("marker " + colour + " " + text);
      }
    }
  }
  for (const PlotPoint& vertex : picture.vertexMarkers) {
    char text[48];
    std::snprintf(text, sizeof text, "vertex (%.0f,%.0f)", (vertex.x - 160.0) / 16.0,
                  (160.0 - vertex.y) / 16.0);
    lines.push_back(text);
  }
  return lines;
}

std::string CurveLine(int index, const FormulaRecord& record) {
  return "curve " + std::to_string(index) + " " + Anchor(BuildCurveShape(record));
}
std::string DotsLine(int index, const FormulaRecord& record) {
  return "dots " + std::to_string(index) + " " + Anchor(BuildWholeCurveShape(record));
}

struct PictureRow {
  const char* name;
  std::vector<PictureStep> steps;
  std::vector<std::string> shown;
};

class PictureTest : public ::testing::TestWithParam<PictureRow> {};

TEST_P(PictureTest, ShowsWhatThePixelsShow) {
  RecordingSurface surface;
  Plotter plotter(surface);
  plotter.DrawGrid();
  for (const PictureStep& step : GetParam().steps) {
    FormulaRecord record = step.record;
    switch (step.kind) {
      case PictureStep::Grid:
        plotter.DrawGrid();
        break;
      case PictureStep::Curve:
        plotter.DrawParabola(record, step.index);
        break;
      case PictureStep::Dots:
        plotter.DrawDottedParabola(record, step.index);
        break;
      case PictureStep::Marker:
        plotter.DrawEndMarker(Coefficient(record), step.x, record, step.index);
        break;
      case PictureStep::Vertex:
        plotter.ToggleVertexMarker(step.x, step.y);
        break;
    }
  }
  EXPECT_EQ(Describe(plotter.Picture()), GetParam().shown);
}

using S = PictureStep;
INSTANTIATE_TEST_SUITE_P(
    Drawings, PictureTest,
    ::testing::Values(
        PictureRow{"CurvesInDrawingOrder",
                   {{S::Curve, 0, kSquare}, {S::Curve, 1, kTask2}},
                   {CurveLine(0, kSquare), CurveLine(1, kTask2)}},
        // The NOT-XOR pen: drawing the same curve again is how the list hides it.
        PictureRow{"ACurveDrawnAgainIsGone",
                   {{S::Curve, 0, kSquare}, {S::Curve, 1, kTask2}, {S::Curve, 0, kSquare}},
                   {CurveLine(1, kTask2)}},
        // Shown again, a curve takes its old place: the picture is the one it was part of.
        PictureRow{"ACurveShownAgainKeepsItsPlace",
                   {{S::Curve, 0, kSquare},
                    {S::Curve, 1, kTask2},
                    {S::Curve, 0, kSquare},
                    {S::Curve, 0, kSquare}},
                   {CurveLine(0, kSquare), CurveLine(1, kTask2)}},
        // Practice draws each task as the first formula on a fresh grid.
        PictureRow{
            "TheGridClearsEverything",
            {{S::Curve, 0, kSquare}, {S::Vertex, 0, {}, 2, 3}, {S::Grid}, {S::Curve, 0, kTask2}},
            {CurveLine(0, kTask2)}},
        // The copy pen draws end markers, so a hidden bounded curve leaves them, as on the
        // pixels.
        PictureRow{"EndMarkersOutliveTheirCurve",
                   {{S::Curve, 2, kBounded}, {S::Curve, 2, kBounded}},
                   {"marker 2 (1.0,0.2)", "marker 2 (5.0,6.2)"}},
        // After a bounded curve the pen is the copy pen: its dotted continuation adds once.
        PictureRow{"DotsInTheCopyPenStay",
                   {{S::Curve, 2, kBounded}, {S::Dots, 2, kBounded}, {S::Dots, 2, kBounded}},
                   {CurveLine(2, kBounded), "marker 2 (1.0,0.2)", "marker 2 (5.0,6.2)",
                    DotsLine(2, kBounded)}},
        // After an open curve the pen is NOT-XOR: the same dots drawn twice are gone, whatever
        // bounds the input under way held meanwhile.
        PictureRow{"DotsInTheNotXorPenToggle",
                   {{S::Curve, 0, kSquare},
                    {S::Dots, 1, kTask2},
                    {S::Dots, 1, Record(-3, 4, -2, 3, -5, 99)}},
                   {CurveLine(0, kSquare)}},
        PictureRow{"VertexMarkersToggleOneByOne",
                   {{S::Vertex, 0, {}, 2, 3}, {S::Vertex, 0, {}, -1, 4}, {S::Vertex, 0, {}, 2, 3}},
                   {"vertex (-1,4)"}},
        PictureRow{"InvalidRecordsDrawNothing",
                   {{S::Curve, 0, Record(1, 1, 1, 4)}, {S::Dots, 0, Record(1, 1, 3, 1)}},
                   {}}),
    [](const ::testing::TestParamInfo<PictureRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
