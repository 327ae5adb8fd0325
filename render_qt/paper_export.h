#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "render/paper_pages.h"
#include "render/paper_renderer.h"

class QPagedPaintDevice;

namespace kaznel {

// The paper's layouts with the desktop's fonts.
GraphLayout LayOutGraph(const std::vector<PaperFormula>& formulas, const PaperStyle& style,
                        bool withList);

// The graph page and the worksheet on `device`, which must not have a painter yet; false when
// no painter could be opened on it (an unwritable output file, a printer that refused) or a
// new page could not be started.
bool PaintGraphPage(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const GraphPageOptions& options);
bool PaintWorksheet(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options);

// The characters of `text` (each once, in order) that the worksheet's face cannot print: they
// would come out as empty boxes, so a title holding any is refused. Empty when all print.
std::string UnprintableCharacters(const std::string& text);

enum class PaperFormat { Png, Svg, Pdf };

// The format named by the file's extension (.png, .svg, .pdf, any case); nullopt otherwise.
std::optional<PaperFormat> PaperFormatForPath(const std::string& path);

inline constexpr int kMinExportScale = 1;
inline constexpr int kMaxExportScale = 8;

struct ExportOptions {
  PaperFormat format = PaperFormat::Png;
  // PNG only: device pixels per screen pixel, kMinExportScale..kMaxExportScale (clamped).
  int scale = 1;
  bool withList = false;
  PaperStyle style;
  // PDF only: the page the graph is drawn on at 5 mm a grid unit, the list below it.
  PaperSize paper = PaperSize::A4;
};

// The graph (and the list) as an RGB image at `scale` screen-pixel sizes, antialiased.
QImage RenderGraphImage(const std::vector<PaperFormula>& formulas, int scale, bool withList,
                        const PaperStyle& style);

// The whole file content of an exported graph: PNG pixels, an SVG drawing in the screen's
// pixel units, or a PDF on `paper` at 5 mm per grid unit (the list continued on further pages
// when it is long). Empty only if encoding failed.
QByteArray ExportGraph(const std::vector<PaperFormula>& formulas, const ExportOptions& options);

// The two-page worksheet PDF as bytes; empty if it could not be drawn.
QByteArray ExportWorksheet(const std::vector<PaperFormula>& formulas,
                           const WorksheetOptions& options);

}  // namespace kaznel
