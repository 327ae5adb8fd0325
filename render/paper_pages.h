#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/paper_canvas.h"
#include "render/paper_renderer.h"

namespace kaznel {

// The paper sizes a PDF is written on, all portrait. B5 is the JIS size (182 by 257 mm) that
// Japanese schools print on.
enum class PaperSize { A4, B5, A3, Letter };

// The size named "A4", "B5", "A3" or "Letter" (any case); nullopt for any other name.
std::optional<PaperSize> PaperSizeNamed(const std::string& name);

// A sheet's size in millimetres, portrait, and the margin kept free on each of its edges.
struct PaperSheet {
  double widthMm = 0.0;
  double heightMm = 0.0;
  double marginMm = 15.0;
};
PaperSheet SheetOf(PaperSize size);

// The largest grid unit, in millimetres, at which PaintGraphPage fits the graph on `size` under
// the header of a titled page.
double LargestPageUnit(PaperSize size);

// Pages at true scale on paged paper (a printer, a PDF writer, the page's SVG pages): lengths in
// millimetres.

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
// Draws on the current page of `pages`; false when a further page could not be started.
bool PaintGraphPage(PaperPages& pages, const std::vector<PaperFormula>& formulas,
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
// The face a worksheet's title is set in at its largest: a title must print in it whole.
inline constexpr PaperFont kLargestTitleFont{PaperFace::Mincho, 70, true};

// Draws from the current page of `pages` on; false when a further page could not be started.
bool PaintWorksheet(PaperPages& pages, const std::vector<PaperFormula>& formulas,
                    const WorksheetOptions& options);

}  // namespace kaznel
