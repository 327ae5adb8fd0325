/*
 * Reads a file as PNG only, with format detection off; null pixmap on failure.
 */
#include "widgets/png_picture.h"

#include <QImageReader>

namespace kaznel {

QPixmap PngPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace kaznel
