#include "render/plotter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/geometry.h"
#include "core/palette.h"
#include "render/plot_geometry.h"

namespace kaznel {

namespace {

constexpr float kSampleStep = 0.1f;
constexpr float kEndMarkerRadius = 2.0f;
constexpr float kVertexMarkerRadius = 4.0f;
constexpr int kVertexMarkerPenWidth = 2;

// Any record that clicks can make needs at most about 1,330 curve samples (|a| >= 1/400 gives
// r <= 63.3) and 153 dots (|a| <= 20). Records from files may hold any number, so beyond
// these limits the sampling is restricted to the visible part of the grid, and no loop ever
// runs more than twice the limit.
constexpr double kMaxCurveSamples = 4096.0;
constexpr double kMaxDots = 4096.0;
// Grid units beyond the surface's edges that a restricted sampling still covers, so that the
// segments entering the surface are drawn.
constexpr double kVisibleMargin = 1.0;

// Positions beyond the range of single precision (records from files) become infinite.
float ToSingle(double v) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::fabs(v) > std::numeric_limits<float>::max()) return v > 0.0 ? kInfinity : -kInfinity;
  return static_cast<float>(v);
}

// Pixel positions are formed in double precision from the single-precision grid values and
// only then rounded to single, so that a position on a half pixel is not pushed across it.
float PixelX(double x) { return ToSingle(GridToPixelX(x)); }
float PixelY(double y) { return ToSingle(GridToPixelY(y)); }

// The curve point P(x) in pixels.
struct CurvePoint {
  float x;
  float y;
};

CurvePoint CurveAt(float a, float x, const FormulaRecord& record) {
  return {PixelX(x), PixelY(CurveY(a, x, record))};
}

// Whether two positions fall on different pixels (positions round to the nearest pixel,
// halves upwards).
bool OtherPixel(const CurvePoint& p, const CurvePoint& q) {
  return std::floor(p.x + 0.5f) != std::floor(q.x + 0.5f) ||
         std::floor(p.y + 0.5f) != std::floor(q.y + 0.5f);
}

// The grid x range that the surface shows, widened by the margin.
std::pair<double, double> VisibleGridX(const DrawingSurface& surface) {
  const double left = (0.0 - GridToPixelX(0.0)) / 16.0 - kVisibleMargin;
  const double right = (surface.Width() - GridToPixelX(0.0)) / 16.0 + kVisibleMargin;
  return {left, right};
}

std::pair<double, double> VisibleGridY(const DrawingSurface& surface) {
  const double top = (GridToPixelY(0.0) - 0.0) / 16.0 + kVisibleMargin;
  const double bottom = (GridToPixelY(0.0) - surface.Height()) / 16.0 - kVisibleMargin;
  return {bottom, top};
}

FormulaRecord WithoutBounds(FormulaRecord record) {
  record.DomainLow = kNoLowerBound;
  record.DomainHigh = kNoUpperBound;
  return record;
}

}  // namespace

Plotter::Plotter(DrawingSurface& surface) : surface_(surface) {}

void Plotter::SetMode(RasterMode mode) {
  mode_ = mode;
  surface_.SetRasterMode(mode);
}

void Plotter::Keep(const Drawn& drawn) {
  picture_.reset();
  const auto same = std::find_if(drawn_.begin(), drawn_.end(),
                                 [&drawn](const Drawn& earlier) { return earlier.Same(drawn); });
  if (same == drawn_.end()) {
    drawn_.push_back(drawn);
  } else {
    same->away = mode_ != RasterMode::CopyPen && !same->away;
  }
}

void Plotter::DrawGrid() {
  shown_.reset();
  drawn_.clear();
  vertexMarkers_.clear();
  picture_.reset();
  surface_.Clear();
  SetMode(RasterMode::CopyPen);
  for (int i = 0; i < kGridLineCount; ++i) {
    const float at = kGridPixelsPerUnit * static_cast<float>(i);
    surface_.DrawLine(at, 0.0f, at, kGridSidePixels, GridLineColour(i));
  }
  for (int i = 0; i < kGridLineCount; ++i) {
    const float at = kGridPixelsPerUnit * static_cast<float>(i);
    surface_.DrawLine(0.0f, at, kGridSidePixels, at, GridLineColour(i));
  }
  for (const GridLabel& label : GridLabels()) {
    PrintOnGrid(label.x, label.y, label.text, kGridLabelColour);
  }
}

void Plotter::PrintOnGrid(float x, float y, const std::string& text, int n) {
  surface_.MoveTo(PixelX(x), PixelY(y));
  surface_.SetForeColor(PaletteColor(n));
  surface_.PrintText(text);
}

float Plotter::DrawParabola(FormulaRecord& record, int index) {
  if (!IsValid(record)) return 0.0f;
  OrderBounds(record);
  if (index >= 0 && index < kFormulaCapacity) shown_.flip(static_cast<std::size_t>(index));
  const Rgb colour = ColorForIndex(index);
  auto [a, start, end] = SamplingRange(record);

  const CurvePoint first = CurveAt(a, start, record);
  surface_.PlotPoint(first.x, first.y, colour);
  SetMode(RasterMode::NotXorPen);
  Keep({Drawing::Curve, colour, record});

  // A range too long for its samples (or NaN) from a file is sampled over the visible grid only.
  const auto [left, right] = VisibleGridX(surface_);
  const double expected = (static_cast<double>(end) - start) / kSampleStep;
  if (!(expected <= kMaxCurveSamples)) {
    if (start < left) start = static_cast<float>(left);
    if (end > right) end = static_cast<float>(right);
    const CurvePoint entry = CurveAt(a, start, record);
    surface_.MoveTo(entry.x, entry.y);
  }
  // NaN bounds fail the comparison and end the loop; an x so large that the step no longer
  // changes it ends it too.
  //
  // A segment whose two samples both lie beside the grid paints nothing at any scale: it is
  // not drawn. The steps are still taken one by one, so that every sample drawn is the one the
  // whole walk reaches; the walk ends once the curve has passed the grid's right side.
  bool lastBeside = false;
  float skipped = start;
  long long samples = 0;
  float lastSample = start;
  for (float x = start; x <= end && samples < 2 * static_cast<long long>(kMaxCurveSamples);
       ++samples) {
    const bool beside = x < left || x > right;
    if (beside && lastBeside) {
      if (x > right) break;
      skipped = x;
    } else {
      if (lastBeside) {
        // The segment in from beside the grid starts at the last sample not drawn.
        const CurvePoint from = CurveAt(a, skipped, record);
        surface_.MoveTo(from.x, from.y);
      }
      const CurvePoint p = CurveAt(a, x, record);
      surface_.DrawLineTo(p.x, p.y, colour);
    }
    lastBeside = beside;
    lastSample = x;
    const float next = x + kSampleStep;
    if (!(next > x)) break;
    x = next;
  }
  // The sum of the steps may pass the upper bound by a rounding error and stop up to a step
  // short of it; the curve must still reach its end marker. A last sample on the bound's own
  // pixel needs no closing segment.
  if (samples > 0 && HasUpperBound(record) && lastSample < end) {
    const CurvePoint last = CurveAt(a, lastSample, record);
    const CurvePoint bound = CurveAt(a, end, record);
    if (OtherPixel(last, bound)) surface_.DrawLineTo(bound.x, bound.y, colour);
  }

  if (HasLowerBound(record)) DrawEndMarker(a, record.DomainLow, record, index);
  if (HasUpperBound(record)) DrawEndMarker(a, record.DomainHigh, record, index);
  return a;
}

void Plotter::DrawEndMarker(float a, float xb, const FormulaRecord& record, int index) {
  if (!EndMarkerShown(a, xb)) return;
  SetMode(RasterMode::CopyPen);
  Keep({Drawing::EndMarker, ColorForIndex(index), record, a, xb});
  surface_.SetFillStyle(FillStyle::Solid);
  surface_.SetFillColor(ColorForIndex(index));
  const CurvePoint centre = CurveAt(a, xb, record);
  surface_.DrawCircle(centre.x, centre.y, kEndMarkerRadius, ColorForIndex(index));
}

float Plotter::DrawDottedParabola(const FormulaRecord& record, int index) {
  if (!IsValid(record)) return 0.0f;
  const Rgb colour = ColorForIndex(index);
  const float a = Coefficient(record);
  const float r = HalfHeightReach(a);
  const double s = std::sqrt(std::fabs(static_cast<double>(a)));
  const float step = static_cast<float>(0.1 / s);
  float m = -r - 1.0f;
  float last = r + 1.0f;
  // The dots are the whole parabola, whatever bounds the record holds meanwhile.
  Keep({Drawing::Dots, colour, WithoutBounds(record)});

  // A huge |a| makes the dots too dense to count: restrict them to offsets whose points can
  // be on the surface, |a| m^2 <= |VertexY| + the visible height, x within the visible width.
  const double expected = (static_cast<double>(last) - m) / step;
  if (!(expected <= kMaxDots)) {
    const auto [left, right] = VisibleGridX(surface_);
    const auto [bottom, top] = VisibleGridY(surface_);
    const double reachY =
        std::sqrt((std::fabs(static_cast<double>(record.VertexY)) + std::max(top, -bottom)) /
                  std::fabs(static_cast<double>(a)));
    const double low = std::max({static_cast<double>(m), left - record.VertexX, -reachY});
    const double high = std::min({static_cast<double>(last), right - record.VertexX, reachY});
    m = static_cast<float>(low);
    last = static_cast<float>(high);
  }
  long long dots = 0;
  for (; m <= last && dots < 2 * static_cast<long long>(kMaxDots); ++dots) {
    const double x = static_cast<double>(record.VertexX) + m;
    const double y = static_cast<double>(a) * m * m + record.VertexY;
    surface_.PlotPoint(PixelX(x), PixelY(y), colour);
    const float next = m + step;
    if (!(next > m)) break;
    m = next;
  }
  return a;
}

bool Plotter::CurveShown(int index) const {
  return index >= 0 && index < kFormulaCapacity && shown_.test(static_cast<std::size_t>(index));
}

void Plotter::ToggleVertexMarker(float x, float y) {
  SetMode(RasterMode::XorPen);
  surface_.SetPenWidth(kVertexMarkerPenWidth);
  surface_.DrawCircle(PixelX(x), PixelY(y), kVertexMarkerRadius, PaletteColor(kVertexMarkerColour));
  SetMode(RasterMode::CopyPen);
  surface_.SetPenWidth(1);
  picture_.reset();
  const PlotPoint centre{GridToPixelX(x), GridToPixelY(y)};
  const auto same = std::find(vertexMarkers_.begin(), vertexMarkers_.end(), centre);
  if (same == vertexMarkers_.end()) {
    vertexMarkers_.push_back(centre);
  } else {
    vertexMarkers_.erase(same);
  }
}

const GridPicture& Plotter::Picture() const {
  if (picture_) return *picture_;
  GridPicture& picture = picture_.emplace();
  for (const Drawn& drawn : drawn_) {
    if (drawn.away) continue;
    switch (drawn.drawing) {
      case Drawing::Curve: {
        CurveShape shape = BuildCurveShape(drawn.record);
        // The end markers are drawings of their own: the copy pen keeps them when the curve is
        // drawn away.
        shape.markers.clear();
        picture.curves.push_back({std::move(shape), drawn.colour, false});
        break;
      }
      case Drawing::Dots:
        picture.curves.push_back({BuildWholeCurveShape(drawn.record), drawn.colour, true});
        break;
      case Drawing::EndMarker: {
        CurveShape marker;
        marker.markers.push_back(
            {GridToPixelX(drawn.at), GridToPixelY(CurveY(drawn.a, drawn.at, drawn.record))});
        picture.curves.push_back({std::move(marker), drawn.colour, false});
        break;
      }
    }
  }
  picture.vertexMarkers = vertexMarkers_;
  return picture;
}

}  // namespace kaznel
