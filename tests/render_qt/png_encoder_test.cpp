/*
 * Checks that EncodePng writes PNGs that Qt reads back unchanged: every pixel, the stated
 * resolution and the text entries, under several filter and compression settings. Sample draws
 * antialiased strokes on white so the encoder sees many blended colours. Images are compared after
 * conversion to Format_RGB32, and other source formats are converted first. The last test ties
 * ExportGraph's PNG to RenderGraphImage's picture: same size, and 3200 dots per metre for each
 * scale step.
 */
#include "render_qt/png_encoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "render_qt/paper_export.h"

namespace kaznel {
namespace {

// A picture like an export's: white with antialiased strokes in a few colours, odd sizes.
QImage Sample(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 30, 60), 2.5));
  painter.drawEllipse(QRectF(3.5, 2.25, width - 8.0, height - 5.0));
  painter.setPen(QPen(QColor(10, 120, 240), 1.0));
  painter.drawLine(QPointF(0, height), QPointF(width, 0));
  return image;
}

// Every pixel survives, whatever filter and level, with the resolution and the texts.
TEST(PngEncoder, ReadsBackPixelForPixelWithItsResolutionAndTexts) {
  QImage image = Sample(37, 23);
  // At scale 3, 3200 dots per metre a step gives the 9600 expected after reading back.
  image.setDotsPerMeterX(3200 * 3);
  image.setDotsPerMeterY(3200 * 3);
  image.setText(QStringLiteral("Title"), QStringLiteral("graph"));
  image.setText(QStringLiteral("Comment"), QStringLiteral("二次関数"));
  // The export's own settings, a fast sub filter with zlib's run-length strategy, and all filters
  // at level 9 span quick to thorough encodings.
  const PngEncoding encodings[] = {
      ExportPngEncoding(), {PNG_FILTER_SUB, 1, Z_RLE}, {PNG_ALL_FILTERS, 9, Z_DEFAULT_STRATEGY}};
  for (const PngEncoding& encoding : encodings) {
    // Filters times 100 plus level labels a failure with its encoding.
    SCOPED_TRACE(encoding.filters * 100 + encoding.level);
    const QByteArray bytes = EncodePng(image, encoding);
    ASSERT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage read = QImage::fromData(bytes, "PNG");
    ASSERT_EQ(read.size(), image.size());
    // The reader's format may differ, so both sides are compared as RGB32; equality means no pixel
    // changed.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(read.dotsPerMeterX(), 9600);
    EXPECT_EQ(read.dotsPerMeterY(), 9600);
    EXPECT_EQ(read.text(QStringLiteral("Title")), QStringLiteral("graph"));
    EXPECT_EQ(read.text(QStringLiteral("Comment")), QStringLiteral("二次関数"));
  }
}

// Other formats are converted; an image with alpha is written opaque; nothing comes of nothing.
TEST(PngEncoder, ConvertsOtherFormatsAndRefusesANullImage) {
  const QImage rgb = Sample(16, 9);
  for (const QImage::Format format :
       {QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied, QImage::Format_Indexed8}) {
    SCOPED_TRACE(static_cast<int>(format));
    const QImage source = rgb.convertToFormat(format);
    const QImage read = QImage::fromData(EncodePng(source), "PNG");
    EXPECT_FALSE(read.hasAlphaChannel());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              source.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_TRUE(EncodePng(QImage()).isEmpty());
}

// An export's picture survives encoding exactly, and states 5 mm a grid unit at every scale.
TEST(PngEncoder, AnExportsPictureReadsBackExactly) {
  std::vector<PaperFormula> formulas;
  for (int i = 0; i < 20; ++i) {
    formulas.push_back(
        {"y=x^2",
         {static_cast<float>(i % 5 - 2), 0, static_cast<float>(i % 5 - 1), 1, -99, 99},
         i,
         true});
  }
  for (const int scale : {1, 4}) {
    SCOPED_TRACE(scale);
    // The same formulas rendered directly give the reference that the exported PNG must match in
    // size.
    const QImage drawn = RenderGraphImage(formulas, scale, true, PaperStyle{});
    const QImage read = QImage::fromData(EncodePng(drawn), "PNG");
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), drawn);
    ExportOptions options;
    options.scale = scale;
    options.withList = true;
    const QImage exported = QImage::fromData(ExportGraph(formulas, options), "PNG");
    EXPECT_EQ(exported.size(), drawn.size());
    EXPECT_EQ(exported.dotsPerMeterX(), 3200 * scale);
    EXPECT_EQ(exported.dotsPerMeterY(), 3200 * scale);
  }
}

}  // namespace
}  // namespace kaznel
