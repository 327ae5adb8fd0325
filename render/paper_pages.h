#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/paper_renderer.h"

class QPagedPaintDevice;

namespace kaznel {

// The paper sizes a PDF is written on, all portrait.
enum class PaperSize { A4, A3, Letter };

// The size named "A4", "A3" or "Letter" (any case); nullopt for any other name.
std::optional<PaperSize> PaperSizeNamed(const std::string& name);

// Pages at true scale on a paged device (a printer or a PDF writer): lengths in millimetres.

// One page: the graph with one grid unit `unitMillimetres` long, centred across the page's
// printable area near its top, and, with the list, the formulas in up to three columns below.
struct GraphPageOptions {
  double unitMillimetres = 5.0;
  bool withList = true;
  PaperStyle style;
  // With a title, the page is headed as a worksheet's is, with the date and a name line.
  std::string title;
  std::string date;
};
// Draws on `device`, which must not have a painter yet; false when no painter could be opened
// on it (an unwritable output file, a printer that refused).
bool PaintGraphPage(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const GraphPageOptions& options);

// The worksheet: page 1 "問題" with the curves numbered and a line to write each formula on,
// page 2 "解答" with each formula typeset. Both carry the title, the date and a name line.
struct WorksheetOptions {
  std::string title;  // one line, or two at a line break; shrunk and wrapped to fit
  std::string date;   // as it is to be printed; the caller reads the clock
  bool blackAndWhite = false;
  PaperSize paper = PaperSize::A4;  // for the exported file; a printer brings its own
  // The answer continues with each formula's working (導出) and the range of y.
  bool withWorking = false;
};
// The characters of `text` (each once, in order) that the worksheet's face cannot print: they
// would come out as empty boxes, so a title holding any is refused. Empty when all print.
std::string UnprintableCharacters(const std::string& text);

bool PaintWorksheet(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options);

}  // namespace kaznel
