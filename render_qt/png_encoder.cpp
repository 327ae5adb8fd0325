#include "render_qt/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <string>
#include <vector>

namespace kaznel {

namespace {

void AppendToBytes(png_structp png, png_bytep data, size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void FlushNothing(png_structp) {}

// One text chunk's key and value, kept alive while libpng writes them.
struct TextEntry {
  QByteArray key;
  QByteArray value;
  bool latin1 = true;
};

// Writes the image through `png`: the libpng errors come back here by longjmp, so this
// function holds no object with a destructor and changes no local after setjmp that it reads
// afterwards. False when libpng failed.
bool WriteImage(png_structp png, png_infop info, const QImage& image, const PngEncoding& encoding,
                std::vector<png_text>& texts) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
  }
  if (!texts.empty()) png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
  png_set_compression_level(png, encoding.level);
  png_set_compression_strategy(png, encoding.strategy);
  png_write_info(png, info);
  // The rows go in as they are in memory, 32 bits a pixel 0xffRRGGBB: libpng drops the
  // padding byte and puts the channels in the file's order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
  png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
  for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
  png_write_end(png, info);
  return true;
}

}  // namespace

// Measured on a 4x picture of 45 formulas with their list (bench_render, BM_EncodePng45): no
// row filter at zlib's level 2 encodes fastest of filters none, sub, up and all at levels 1 to 6,
// and its file is smaller than Qt's writer made at its fastest setting. Filters only cost time
// on these pictures, whose rows mostly repeat white.
PngEncoding ExportPngEncoding() { return {PNG_FILTER_NONE, 2, Z_DEFAULT_STRATEGY}; }

QByteArray EncodePng(const QImage& source, const PngEncoding& encoding) {
  if (source.isNull()) return {};
  const QImage image =
      source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
          ? source
          : source.convertToFormat(QImage::Format_RGB32);

  std::vector<TextEntry> entries;
  for (const QString& key : image.textKeys()) {
    const QString value = image.text(key);
    TextEntry entry{key.left(79).toLatin1(), value.toUtf8(), true};
    entry.latin1 = QString::fromLatin1(value.toLatin1()) == value;
    if (entry.latin1) entry.value = value.toLatin1();
    entries.push_back(std::move(entry));
  }
  std::vector<png_text> texts;
  for (TextEntry& entry : entries) {
    png_text text{};
    text.compression = entry.latin1 ? PNG_TEXT_COMPRESSION_NONE : PNG_ITXT_COMPRESSION_NONE;
    text.key = entry.key.data();
    text.text = entry.value.data();
    if (entry.latin1) {
      text.text_length = static_cast<size_t>(entry.value.size());
    } else {
      text.itxt_length = static_cast<size_t>(entry.value.size());
    }
    texts.push_back(text);
  }

  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  // A little more than a typical export, so that appending rarely moves the bytes.
  bytes.reserve(static_cast<qsizetype>(image.width()) * image.height() / 8 + 1024);
  png_set_write_fn(png, &bytes, AppendToBytes, FlushNothing);
  const bool written = WriteImage(png, info, image, encoding, texts);
  png_destroy_write_struct(&png, &info);
  if (!written) return {};
  return bytes;
}

}  // namespace kaznel
