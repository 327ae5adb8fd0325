#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <array>
#include <vector>

class QPainter;

namespace kaznel {

// Paints many anti-aliased discs of one radius: each disc is a copy of one drawn by the
// painter's own drawEllipse at the same device size, for the disc's position within its device
// pixel rounded to a quarter pixel. A painter fills each drawEllipse as a shape of its own,
// some ten times slower than the copy; the discs look the same to a quarter device pixel.
class DotStamps {
 public:
  // Discs of `radius` in the painter's units, for as long as its transformation stays.
  DotStamps(const QPainter& painter, double radius);

  // Paints a disc in `colour` at each of `centres` (the painter's units).
  void Paint(QPainter& painter, const std::vector<QPointF>& centres, const QColor& colour);

 private:
  static constexpr int kPhases = 4;  // positions a device pixel, in each direction

  // The coverage of the disc at phase (x, y): an 8-bit mask, made the first time it is asked.
  const QImage& Mask(int x, int y);

  double radius_;
  double deviceRadius_ = 0.0;
  bool exact_ = false;  // the transformation scales and moves only, alike in both directions
  int margin_ = 0;      // device pixels from a stamp's corner to the pixel of its disc's middle
  std::array<QImage, kPhases * kPhases> masks_;
};

}  // namespace kaznel
