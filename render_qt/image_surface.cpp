#include "render_qt/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <memory>

#include "render_qt/fonts.h"

namespace kaznel {

QtTextPainter::QtTextPainter(const SurfaceSettings& settings)
    : font_(InstalledFamily(QString::fromStdString(settings.fontFamily))) {
  font_.setBold(settings.bold);
  // The old surfaces drew crisp pixels; antialiased glyphs would also blend into the blue of
  // the strip and change colours that the tests pin.
  font_.setStyleStrategy(QFont::NoAntialias);
}

float QtTextPainter::LineSpacing(float points) {
  QFont font = font_;
  font.setPixelSize(DesignPixelSize(points));
  return static_cast<float>(QFontMetricsF(font).lineSpacing());
}

void QtTextPainter::Paint(const PixelImage& image, long long x, long long y, float points,
                          double scale, Argb colour, const std::string& text) {
  // A QImage keeps its paint engine, which is costly to make, so the view of the pixels is
  // made again only when they moved.
  if (target_.constBits() != reinterpret_cast<const uchar*>(image.pixels) ||
      target_.width() != image.width || target_.height() != image.height) {
    target_ = QImage(reinterpret_cast<uchar*>(image.pixels), image.width, image.height,
                     static_cast<qsizetype>(image.stride) * static_cast<qsizetype>(sizeof(Argb)),
                     QImage::Format_RGB32);
  }
  QFont font = font_;
  font.setPixelSize(DevicePixelSize(points, scale));
  QPainter painter(&target_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(colour));
  painter.setBackgroundMode(Qt::TransparentMode);
  const double ascent = QFontMetricsF(font).ascent();
  painter.drawText(QPointF(static_cast<double>(x), static_cast<double>(y) + ascent),
                   QString::fromStdString(text));
}

ImageSurface::ImageSurface(const SurfaceSettings& settings)
    : RasterSurface(settings, std::make_unique<QtTextPainter>(settings)) {}

const QImage& ImageSurface::Image() const {
  if (image_.isNull() || imagePixels_ != Pixels() || image_.width() != DeviceWidth() ||
      image_.height() != DeviceHeight()) {
    // The image only looks at the surface's pixels; its cleanup frees what copies of it kept.
    lent_ = new LentPixels;
    image_ = QImage(
        reinterpret_cast<const uchar*>(Pixels()), DeviceWidth(), DeviceHeight(),
        static_cast<qsizetype>(DeviceWidth()) * static_cast<qsizetype>(sizeof(Argb)),
        QImage::Format_RGB32, [](void* info) { delete static_cast<LentPixels*>(info); }, lent_);
    imagePixels_ = Pixels();
  }
  return image_;
}

void ImageSurface::BeforeWrite() {
  if (image_.isNull() || image_.isDetached()) return;
  // Someone keeps a copy of the image: it goes on showing these pixels, and the surface
  // draws on a copy of them.
  lent_->pixels = TakePixels();
  image_ = QImage();
  lent_ = nullptr;
  imagePixels_ = nullptr;
}

}  // namespace kaznel
