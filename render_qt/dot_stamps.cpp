/*
 * Draws many equal discs by copying pre-drawn ones instead of filling each disc. The constructor
 * checks whether the painter only moves and scales, by the same amount in both directions. If so,
 * Mask draws a coverage mask once for each quarter-pixel phase, and Paint tints the masks it needs
 * into colour stamps and places them at whole device pixels. Otherwise Paint calls drawEllipse for
 * each disc.
 */
#include "render_qt/dot_stamps.h"

#include <QPainter>
#include <cmath>

namespace kaznel {

DotStamps::DotStamps(const QPainter& painter, double radius) : radius_(radius) {
  const QTransform device = painter.deviceTransform();
  // TxScale and the types below it cover identity, moves and scales. A rotation, shear, unequal
  // scale or flip leaves exact_ false.
  exact_ =
      device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0.0;
  if (!exact_) return;
  deviceRadius_ = radius * device.m11();
  // The extra pixel leaves room for a disc shifted by up to three quarters of a pixel: a device
  // radius of 3 gives a margin of 4 and stamps 9 pixels a side.
  margin_ = static_cast<int>(std::ceil(deviceRadius_)) + 1;
}

const QImage& DotStamps::Mask(int x, int y) {
  QImage& mask = masks_[static_cast<std::size_t>(y * kPhases + x)];
  if (mask.isNull()) {
    const int side = 2 * margin_ + 1;
    mask = QImage(side, side, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The disc's middle sits on the corner of pixel (margin_, margin_), moved right and down by
    // the phase in quarters.
    const QPointF middle(margin_ + static_cast<double>(x) / kPhases,
                         margin_ + static_cast<double>(y) / kPhases);
    painter.drawEllipse(middle, deviceRadius_, deviceRadius_);
  }
  return mask;
}

void DotStamps::Paint(QPainter& painter, const std::vector<QPointF>& centres,
                      const QColor& colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  if (!exact_) {
    for (const QPointF& centre : centres) painter.drawEllipse(centre, radius_, radius_);
    painter.restore();
    return;
  }
  // The stamps in this colour, premultiplied, for the phases used so far.
  std::array<QImage, kPhases * kPhases> stamps;
  // Device pixels as they are: a widget's painter also moves to the widget's place in its
  // window and scales to the screen's density, which no transformation of its own undoes.
  const QTransform device = painter.deviceTransform();
  painter.resetTransform();
  const QTransform back = painter.deviceTransform().inverted();
  const double ratio = painter.deviceTransform().m11();
  for (const QPointF& centre : centres) {
    const QPointF at = device.map(centre);
    // Rounds to the nearest quarter device pixel, counted in quarters: an x of 10.6 gives 42,
    // which is pixel 10 at phase 2.
    const double left = std::floor(at.x() * kPhases + 0.5);
    const double top = std::floor(at.y() * kPhases + 0.5);
    // A floored remainder keeps phases in 0..3 for negative positions: an x of -0.3 gives -1,
    // which is pixel -1 at phase 3, a middle at -0.25.
    const auto phaseX = static_cast<int>(left - std::floor(left / kPhases) * kPhases);
    const auto phaseY = static_cast<int>(top - std::floor(top / kPhases) * kPhases);
    QImage& stamp = stamps[static_cast<std::size_t>(phaseY * kPhases + phaseX)];
    if (stamp.isNull()) {
      const QImage& mask = Mask(phaseX, phaseY);
      stamp = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
      for (int y = 0; y < mask.height(); ++y) {
        const uchar* cover = mask.constScanLine(y);
        auto* pixel = reinterpret_cast<QRgb*>(stamp.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
          pixel[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), cover[x]));
        }
      }
      // With the ratio of the device transform that remains after the reset, drawImage puts one
      // stamp pixel on each device pixel.
      stamp.setDevicePixelRatio(ratio);
    }
    // Mask places the disc's middle margin_ pixels in from the corner, so the corner is the whole
    // pixel less the margin.
    const QPointF corner(std::floor(left / kPhases) - margin_, std::floor(top / kPhases) - margin_);
    painter.drawImage(back.map(corner), stamp);
  }
  painter.restore();
}

}  // namespace kaznel
