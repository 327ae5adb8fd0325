#include "render/paper_badges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/geometry.h"
#include "render/plot_geometry.h"

namespace kaznel {

namespace {

constexpr int kSide = static_cast<int>(kGridSidePixels) + 1;
// Room kept between a badge and whatever it must not touch.
constexpr double kClearance = 2.0;
constexpr double kFivePixels[] = {80.0, 240.0};

// Which curves pass through each pixel of the grid, one bit a curve (the first 64).
class CurveMap {
 public:
  CurveMap() : bits_(static_cast<std::size_t>(kSide * kSide), 0) {}

  void Mark(PixelPoint p, std::size_t curve) {
    if (curve >= 64) return;
    const int x = static_cast<int>(std::lround(p.x));
    const int y = static_cast<int>(std::lround(p.y));
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
    bits_[static_cast<std::size_t>(y * kSide + x)] |= std::uint64_t{1} << curve;
  }

  // True when a curve other than `own` passes within `reach` of `c`.
  bool OtherWithin(PixelPoint c, double reach, std::size_t own) const {
    const std::uint64_t others = own < 64 ? ~(std::uint64_t{1} << own) : ~std::uint64_t{0};
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - reach)));
    const int x1 = std::min(kSide - 1, static_cast<int>(std::ceil(c.x + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - reach)));
    const int y1 = std::min(kSide - 1, static_cast<int>(std::ceil(c.y + reach)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if ((bits_[static_cast<std::size_t>(y * kSide + x)] & others) == 0) continue;
        const double dx = x - c.x;
        const double dy = y - c.y;
        if (dx * dx + dy * dy <= reach * reach) return true;
      }
    }
    return false;
  }

 private:
  std::vector<std::uint64_t> bits_;
};

// Squared distances: these comparisons run for every place tried.
double SquaredDistance(PixelPoint a, PixelPoint b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

bool CircleMeetsBox(PixelPoint c, double r, const PixelBox& box) {
  const double nx = std::clamp(c.x, box.left, box.right);
  const double ny = std::clamp(c.y, box.top, box.bottom);
  return SquaredDistance(c, {nx, ny}) < r * r;
}

// How strictly a place is judged: first clear of everything; then letting another curve pass
// under the badge's rim (steep curves that leave the grid side by side leave no wider gap),
// though never under its number; then letting the lines at +-5 pass under too; last, only
// other badges and labels are kept clear.
enum class Strictness { Everything, CurvesUnderTheRim, FiveLinesToo, OnlyBadgesAndLabels };

// How much of a badge's radius another curve may cut into where it passes under the rim.
constexpr double kNumberShare = 0.6;

}  // namespace

std::vector<PixelPoint> CurvePoints(FormulaRecord record, double step) {
  std::vector<PixelPoint> points;
  if (!IsValid(record)) return points;
  OrderBounds(record);
  const CurveSpan span = SamplingRange(record);
  if (!std::isfinite(span.a) || std::isnan(span.start) || std::isnan(span.end)) return points;
  const double low = std::max(static_cast<double>(span.start), -double{kGridHalfExtent});
  const double high = std::min(static_cast<double>(span.end), double{kGridHalfExtent});
  const double unitStep = step / kGridPixelsPerUnit;
  for (double x = low; x <= high;) {
    const double y = CurveY(span.a, static_cast<float>(x), record);
    if (std::fabs(y) <= kGridHalfExtent) points.push_back({GridToPixelX(x), GridToPixelY(y)});
    // A step along the curve no longer than `step`, however steep it is there.
    const double slope = 2.0 * span.a * (x - record.VertexX);
    const double next = x + unitStep / std::sqrt(1.0 + slope * slope);
    if (x < high && next > high) {
      x = high;
    } else if (next == x || x == high) {
      break;
    } else {
      x = next;
    }
  }
  return points;
}

std::vector<PixelBox> AxisLabelBoxes(double labelPixels) {
  std::vector<PixelBox> boxes;
  for (const GridLabel& label : GridLabels()) {
    double width = 0.0;
    for (const unsigned char c : std::string_view(label.text)) {
      if (c < 0x80)
        width += 0.6 * labelPixels;  // an ASCII character, half width
      else if (c >= 0xC0)
        width += labelPixels;  // the lead byte of a full-width one
    }
    const double left = GridToPixelX(label.x);
    const double top = GridToPixelY(label.y);
    boxes.push_back({left, top, left + width, top + labelPixels});
  }
  return boxes;
}

std::vector<std::optional<BadgePlace>> PlaceBadges(const std::vector<FormulaRecord>& records,
                                                   double radius) {
  std::vector<std::vector<PixelPoint>> curves;
  CurveMap map;
  for (std::size_t i = 0; i < records.size(); ++i) {
    curves.push_back(CurvePoints(records[i], 1.0));
    for (const PixelPoint& p : curves.back()) map.Mark(p, i);
  }
  const std::vector<PixelBox> labels = AxisLabelBoxes(18.0);
  std::vector<PixelPoint> placed;
  std::vector<std::optional<BadgePlace>> result(records.size());

  // Where a badge may stand: on the curve, then a short leader away, in eight directions.
  const double reaches[] = {0.0, radius + 4.0, 2.0 * radius + 4.0, 3.0 * radius + 4.0};
  constexpr double kDiagonal = 0.70710678;
  const PixelPoint directions[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1},
                                   {0, -1}, {0, 1},   {1, 0}, {-1, 0}};

  auto acceptable = [&](PixelPoint c, double reach, std::size_t own, Strictness strictness) {
    const double lo = radius + 1.0;
    const double hi = kGridSidePixels - radius - 1.0;
    if (c.x < lo || c.x > hi || c.y < lo || c.y > hi) return false;
    for (const PixelPoint& other : placed) {
      const double apart = 2.0 * radius + kClearance;
      if (SquaredDistance(c, other) < apart * apart) return false;
    }
    for (const PixelBox& box : labels) {
      if (CircleMeetsBox(c, radius + kClearance, box)) return false;
    }
    // Another curve must stay farther than the own one, and, strictly, clear of the badge.
    double otherReach = std::max(reach, radius) + kClearance;
    if (strictness == Strictness::CurvesUnderTheRim || strictness == Strictness::FiveLinesToo) {
      otherReach = std::max(reach + 1.0, kNumberShare * radius);
    } else if (strictness == Strictness::OnlyBadgesAndLabels) {
      otherReach = reach + 1.0;
    }
    if (strictness == Strictness::Everything || strictness == Strictness::CurvesUnderTheRim) {
      for (const double line : kFivePixels) {
        if (std::fabs(c.x - line) < radius + 1.0 || std::fabs(c.y - line) < radius + 1.0) {
          return false;
        }
      }
    }
    // The scan of the curves' pixels last: it costs the most.
    return !map.OtherWithin(c, otherReach, own);
  };

  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::vector<PixelPoint>& points = curves[i];
    if (points.empty()) continue;
    // From the curve's end backwards, where a reader's eye leaves it; every few pixels.
    constexpr std::size_t kStride = 2;
    std::optional<BadgePlace> found;
    for (const Strictness strictness :
         {Strictness::Everything, Strictness::CurvesUnderTheRim, Strictness::FiveLinesToo,
          Strictness::OnlyBadgesAndLabels}) {
      for (const double reach : reaches) {
        for (std::size_t k = points.size(); k-- > 0 && !found;) {
          if (k % kStride != 0 && k + 1 != points.size()) continue;
          const PixelPoint p = points[k];
          for (const PixelPoint& d : directions) {
            const double scale = (d.x != 0 && d.y != 0) ? kDiagonal : 1.0;
            const PixelPoint c{p.x + d.x * scale * reach, p.y + d.y * scale * reach};
            if (acceptable(c, reach, i, strictness)) {
              found = BadgePlace{c, p, reach > 0.0};
              break;
            }
            if (reach == 0.0) break;
          }
        }
        if (found) break;
      }
      if (found) break;
    }
    if (!found) {
      // Nowhere clear: at the curve's end, as a last resort.
      found = BadgePlace{points.back(), points.back(), false};
    }
    placed.push_back(found->centre);
    result[i] = found;
  }
  return result;
}

}  // namespace kaznel
