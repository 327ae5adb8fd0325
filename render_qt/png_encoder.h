#pragma once

#include <QByteArray>
#include <QImage>

namespace kaznel {

// How the rows are compressed: libpng's filter set (PNG_FILTER_NONE, PNG_FILTER_SUB, ... or
// a combination, which makes libpng choose per row), zlib's level 0..9 and zlib's strategy
// (Z_DEFAULT_STRATEGY, Z_RLE, ...).
struct PngEncoding {
  int filters;
  int level;
  int strategy;
};

// The encoding exports use: chosen for speed on the exported graphs, which are mostly white
// with thin antialiased lines, at a file size no larger than Qt's writer gave.
PngEncoding ExportPngEncoding();

// The whole PNG file of an opaque image: 8-bit RGB, the image's resolution as pHYs (dots per
// metre, when it has one), and its text keys as text chunks. Any image format is accepted; one
// other than RGB32 or ARGB32 is converted first (alpha is dropped). Empty if encoding failed.
QByteArray EncodePng(const QImage& image, const PngEncoding& encoding = ExportPngEncoding());

}  // namespace kaznel
