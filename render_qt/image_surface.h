#pragma once

#include <QFont>
#include <QImage>
#include <string>
#include <vector>

#include "render/raster_surface.h"

namespace kaznel {

// Paints a surface's text with QPainter in its font: no antialiasing, the copy of the colour,
// no box behind the glyphs.
class QtTextPainter final : public TextPainter {
 public:
  explicit QtTextPainter(const SurfaceSettings& settings);

  float LineSpacing(float points) override;
  void Paint(const PixelImage& image, long long x, long long y, float points, double scale,
             Argb colour, const std::string& text) override;

 private:
  QFont font_;
  QImage target_;
};

// The desktop's RasterSurface: text through QtTextPainter, and the pixels seen as a QImage.
class ImageSurface final : public RasterSurface {
 public:
  explicit ImageSurface(const SurfaceSettings& settings);

  // The picture as drawn so far, in device pixels (RGB32); valid until the next drawing. A
  // copy of it keeps showing the picture of its moment.
  const QImage& Image() const;

 protected:
  void BeforeWrite() override;

 private:
  // The pixels that copies of Image() still show after the surface drew on.
  struct LentPixels {
    std::vector<Argb> pixels;
  };

  mutable QImage image_;
  mutable LentPixels* lent_ = nullptr;
  mutable const Argb* imagePixels_ = nullptr;
};

}  // namespace kaznel
