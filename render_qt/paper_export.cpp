/*
 * Turns formulas into exported bytes: a PNG, SVG or PDF of the graph, or a PDF of the worksheet.
 * PNG rasterises the graph picture through a PainterCanvas on a scaled painter. SVG reuses
 * GraphPictureSvg with the desktop's measurer. Each PDF is written by a QPdfWriter into an
 * in-memory buffer through the paged-device overloads, which wrap the device in a
 * PagedDeviceCanvas before calling the PaperPages forms. The file also finds characters that the
 * title font lacks and maps a path's extension to a format.
 */
#include "render_qt/paper_export.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#ifdef __linux__
#include <sys/mman.h>
#endif
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "render/plot_geometry.h"
#include "render/png_resolution.h"
#include "render/svg_canvas.h"
#include "render_qt/painter_canvas.h"
#include "render_qt/png_encoder.h"

namespace kaznel {

namespace {

constexpr const char* kCreator = "Kaznel";

// An RGB32 image of width x height with its contents undefined. Its memory is asked for in
// huge pages where the system gives them on request: a 4x picture with its list is some 60 MB,
// and faulting it in 4 KiB pages took about as long as drawing the whole picture.
QImage LargeImage(int width, int height) {
#ifdef __linux__
  // 2 MiB, the huge-page size asked for here.
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t bytesPerLine = static_cast<std::size_t>(width) * 4;
  const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
  if (width > 0 && height > 0 && bytes >= kHugePage) {
    // aligned_alloc needs a size that is a multiple of the alignment, so the size is rounded up: 5
    // MiB becomes 6 MiB.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (void* memory = std::aligned_alloc(kHugePage, rounded)) {
      ::madvise(memory, rounded, MADV_HUGEPAGE);  // only a hint: it may be refused
      // The image frees the memory with std::free once the image and all its copies are gone.
      return QImage(
          static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(bytesPerLine),
          QImage::Format_RGB32, [](void* held) { std::free(held); }, memory);
    }
  }
#endif
  // This path is taken for images smaller than one huge page, off Linux, or when the aligned
  // allocation fails.
  return QImage(width, height, QImage::Format_RGB32);
}

// A printable area 15 mm in from each edge of `paper`, portrait.
QPageLayout PageLayoutFor(PaperSize paper) {
  QPageSize::PageSizeId id = QPageSize::A4;
  switch (paper) {
    case PaperSize::A4:
      id = QPageSize::A4;
      break;
    case PaperSize::B5:
      // B5 is the JIS size, not the ISO one.
      id = QPageSize::JisB5;
      break;
    case PaperSize::A3:
      id = QPageSize::A3;
      break;
    case PaperSize::Letter:
      id = QPageSize::Letter;
      break;
  }
  return QPageLayout(QPageSize(id), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

QByteArray RenderPdf(const std::vector<PaperFormula>& formulas, const ExportOptions& options) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QString::fromUtf8(kCreator));
    pdf.setPageLayout(PageLayoutFor(options.paper));
    GraphPageOptions page;
    // Five millimetres a grid unit, the same scale as the SVG export uses.
    page.unitMillimetres = 5.0;
    page.withList = options.withList;
    page.style = options.style;
    // A device that cannot be painted on gives no bytes at all.
    if (!PaintGraphPage(pdf, formulas, page)) return {};
  }
  return bytes;
}

}  // namespace

GraphLayout LayOutGraph(const std::vector<PaperFormula>& formulas, const PaperStyle& style,
                        bool withList) {
  // A measurer made for this call alone, measuring with the desktop's fonts.
  return LayOutGraph(QtTextMeasurer(), formulas, style, withList);
}

bool PaintGraphPage(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const GraphPageOptions& options) {
  PagedDeviceCanvas pages(device);
  // The cast picks the PaperPages overload rather than this one, and a failed Begin skips all
  // drawing.
  return pages.Begin() && PaintGraphPage(static_cast<PaperPages&>(pages), formulas, options);
}

bool PaintWorksheet(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options) {
  PagedDeviceCanvas pages(device);
  return pages.Begin() && PaintWorksheet(static_cast<PaperPages&>(pages), formulas, options);
}

std::string UnprintableCharacters(const std::string& text) {
  const QFontMetricsF metrics(QtFontOf(kLargestTitleFont));
  std::string missing;
  for (const char32_t c : QString::fromUtf8(text.c_str()).toStdU32String()) {
    // Line breaks and spaces need no glyph. Each missing character is listed once, in the order it
    // is first met.
    if (c == U'\n' || c == U'\r' || c == U' ' || metrics.inFontUcs4(c)) continue;
    const QString one = QString::fromUcs4(&c, 1);
    if (missing.find(one.toStdString()) == std::string::npos) missing += one.toStdString();
  }
  return missing;
}

std::optional<PaperFormat> PaperFormatForPath(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  // The dot must come after the last '/', so a dot in a folder name does not count: "out.v2/graph"
  // has no format, while "out/graph.PNG" gives Png because the extension is lowered first.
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
  // The scale is clamped before sizing, so the image size stays within the export range.
  scale = std::clamp(scale, kMinExportScale, kMaxExportScale);
  const GraphLayout layout = LayOutGraph(formulas, style, withList);
  const double width = std::ceil(layout.size.width * scale);
  const double height = std::ceil(layout.size.height * scale);
  QImage image = LargeImage(static_cast<int>(width), static_cast<int>(height));
  // PaintGraphPicture paints the whole picture's white first; only where the layout's size is
  // not whole pixels would an edge be left as the memory happened to be.
  if (width != layout.size.width * scale || height != layout.size.height * scale) {
    image.fill(Qt::white);
  }
  // The image records a resolution in proportion to its scale.
  image.setDotsPerMeterX(kPaperDotsPerMetrePerScale * scale);
  image.setDotsPerMeterY(kPaperDotsPerMetrePerScale * scale);
  QPainter painter(&image);
  // PainterCanvas leaves render hints to its caller, so antialiasing is turned on here.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The canvas draws in layout pixels, and the painter scales them to image pixels.
  painter.scale(scale, scale);
  PainterCanvas canvas(painter);
  PaintGraphPicture(canvas, layout, formulas, style);
  return image;
}

QByteArray ExportGraph(const std::vector<PaperFormula>& formulas, const ExportOptions& options) {
  switch (options.format) {
    case PaperFormat::Png:
      return EncodePng(RenderGraphImage(formulas, options.scale, options.withList, options.style));
    case PaperFormat::Svg:
      // The same document as the page's, measured with the desktop's fonts.
      return QByteArray::fromStdString(
          GraphPictureSvg(QtTextMeasurer(), formulas, options.withList, options.style));
    case PaperFormat::Pdf:
      return RenderPdf(formulas, options);
  }
  // Reached only for a format value outside the enum's named cases, and gives empty bytes.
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
    // The worksheet's title is written into the PDF's document information.
    pdf.setTitle(QString::fromStdString(options.title));
    pdf.setPageLayout(PageLayoutFor(options.paper));
    if (!PaintWorksheet(pdf, formulas, options)) return {};
  }
  return bytes;
}

}  // namespace kaznel
