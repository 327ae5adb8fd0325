// The resolution written into a PNG drawn elsewhere (the page's canvas), read back by Qt.
#include "render/png_resolution.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace kaznel {
namespace {

// Serialises the image through an in-memory QBuffer, so WithPngResolution is tested on real
// encoder output, including the 3780 dots per metre already set on the image, rather than on
// hand-made bytes.
std::string Encoded(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

TEST(PngResolutionTest, StatesTheResolutionAndKeepsThePixels) {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixelColor(3, 2, QColor(0, 0, 128));
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  // The stated value is 4 × kPaperDotsPerMetrePerScale; the expectations below need it to come to
  // 12800 dots per metre on both axes.
  const std::string stated = WithPngResolution(Encoded(image), 4 * kPaperDotsPerMetrePerScale);
  QImage read;
  ASSERT_TRUE(read.loadFromData(QByteArray::fromStdString(stated), "PNG"));
  EXPECT_EQ(read.dotsPerMeterX(), 12800);
  EXPECT_EQ(read.dotsPerMeterY(), 12800);
  EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
  // Once only, however often it is stated.
  const std::string again = WithPngResolution(stated, 3200);
  // Restating must replace the resolution chunk rather than add one, so the byte count stays the
  // same.
  EXPECT_EQ(again.size(), stated.size());
  EXPECT_EQ(again.find("pHYs"), again.rfind("pHYs"));
}

TEST(PngResolutionTest, LeavesOtherBytesAsTheyAre) {
  for (const std::string& bytes : {std::string(), std::string("GIF89a"),
                                   std::string("\x89PNG\r\n\x1a\n\xff\xff\xff\xffIHDR", 16)}) {
    EXPECT_EQ(WithPngResolution(bytes, 3200), bytes);
  }
}

}  // namespace
}  // namespace kaznel
