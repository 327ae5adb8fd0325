/*
 * Turns a formula list into graph files and worksheets as bytes. ExportGraph picks PNG, SVG or PDF
 * by the options' format. Each graph path first numbers the style where colours repeat, lays out
 * the graph, then paints it with PaintGraphPicture in layout pixels. PNG paints into an image at a
 * clamped integer scale and encodes it; SVG sizes the generator to the layout; PDF makes a page of
 * the layout's size in millimetres. A failure to start painting or encoding yields an empty array.
 */
#include "render/paper_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "render/plot_geometry.h"

namespace kaznel {

namespace {

// A PDF of the graph alone has it at the size of the printed default.
constexpr double kPdfMillimetresPerPixel = 5.0 / kGridPixelsPerUnit;
constexpr const char* kCreator = "Kaznel";

// zlib's fastest level: a 4x graph is encoded in half the time of the default level, for a
// file about a tenth larger (measured on a full list).
constexpr int kPngQuality = 80;

// An image that cannot be saved gives an empty array, the same result callers get for any other
// failure.
QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG", kPngQuality)) return {};
  return bytes;
}

// Size and viewBox both equal the layout size, so one SVG user unit is one layout pixel.
QByteArray RenderSvg(const std::vector<PaperFormula>& formulas, const ExportOptions& options) {
  const PaperStyle style = NumberedWhereColoursRepeat(options.style, formulas);
  const GraphLayout layout = LayOutGraph(formulas, style, options.withList);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(layout.size.toSize());
  svg.setViewBox(QRectF(QPointF(0.0, 0.0), layout.size));
  svg.setTitle(QString::fromUtf8(kCreator));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGraphPicture(painter, layout, formulas, style);
  painter.end();
  return bytes;
}

QByteArray RenderPdf(const std::vector<PaperFormula>& formulas, const ExportOptions& options) {
  const PaperStyle style = NumberedWhereColoursRepeat(options.style, formulas);
  const GraphLayout layout = LayOutGraph(formulas, style, options.withList);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in an inner scope so that its destructor finishes the PDF into `bytes`
    // before they are returned; the painter, declared after it, is destroyed first and so ends
    // painting before that.
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QString::fromUtf8(kCreator));
    const QSizeF pageMm = layout.size * kPdfMillimetresPerPixel;
    pdf.setPageLayout(QPageLayout(QPageSize(pageMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    // Device units per millimetre times millimetres per pixel, so that layout pixels land on the
    // millimetre page; at 1200 dpi, for example, a millimetre is about 47.24 device units.
    const double scale = pdf.resolution() / 25.4 * kPdfMillimetresPerPixel;
    painter.scale(scale, scale);
    PaintGraphPicture(painter, layout, formulas, style);
  }
  return bytes;
}

}  // namespace

// Only a dot in the last path component counts: "a.b/c" has no format, while "x.PNG" gives Png
// once lowercased.
std::optional<PaperFormat> PaperFormatForPath(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == "png") return PaperFormat::Png;
  if (ext == "svg") return PaperFormat::Svg;
  if (ext == "pdf") return PaperFormat::Pdf;
  return std::nullopt;
}

QImage RenderGraphImage(const std::vector<PaperFormula>& formulas, int scale, bool withList,
                        const PaperStyle& requested) {
  const PaperStyle style = NumberedWhereColoursRepeat(requested, formulas);
  // The image is the layout size times the clamped scale, rounded up: a width of 400.5 at scale 2
  // gives 801 pixels.
  scale = std::clamp(scale, kMinExportScale, kMaxExportScale);
  const GraphLayout layout = LayOutGraph(formulas, style, withList);
  QImage image(static_cast<int>(std::ceil(layout.size.width() * scale)),
               static_cast<int>(std::ceil(layout.size.height() * scale)), QImage::Format_RGB32);
  // RGB32 has no alpha, so the white fill is the picture's background.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  PaintGraphPicture(painter, layout, formulas, style);
  return image;
}

// A format outside the three cases yields an empty array.
QByteArray ExportGraph(const std::vector<PaperFormula>& formulas, const ExportOptions& options) {
  switch (options.format) {
    case PaperFormat::Png:
      return EncodePng(RenderGraphImage(formulas, options.scale, options.withList, options.style));
    case PaperFormat::Svg:
      return RenderSvg(formulas, options);
    case PaperFormat::Pdf:
      return RenderPdf(formulas, options);
  }
  return {};
}

QByteArray ExportWorksheet(const std::vector<PaperFormula>& formulas,
                           const WorksheetOptions& options) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QString::fromUtf8(kCreator));
    pdf.setTitle(QString::fromStdString(options.title));
    // PaintWorksheet draws in millimetres inside this A4 page's 15 mm margins; if it fails,
    // nothing is returned.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    if (!PaintWorksheet(pdf, formulas, options)) return {};
  }
  return bytes;
}

}  // namespace kaznel
