#pragma once

#include <string>
#include <vector>

#include "render/paper_renderer.h"

class QPagedPaintDevice;

namespace kaznel {

// Pages at true scale on a paged device (a printer or a PDF writer): lengths in millimetres.

// One page: the graph with one grid unit `unitMillimetres` long, centred across the page's
// printable area near its top, and, with the list, the formulas in up to three columns below.
struct GraphPageOptions {
  double unitMillimetres = 5.0;
  bool withList = true;
  PaperStyle style;
};
// Draws on `device`, which must not have a painter yet; false when no painter could be opened
// on it (an unwritable output file, a printer that refused).
bool PaintGraphPage(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const GraphPageOptions& options);

// The worksheet: page 1 "問題" with the curves numbered and a line to write each formula on,
// page 2 "解答" with each formula typeset. Both carry the title, the date and a name line.
struct WorksheetOptions {
  std::string title;
  std::string date;  // as it is to be printed; the caller reads the clock
  bool blackAndWhite = false;
  // The answer continues with each formula's working (導出) and the range of y.
  bool withWorking = false;
};
bool PaintWorksheet(QPagedPaintDevice& device, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options);

}  // namespace kaznel
