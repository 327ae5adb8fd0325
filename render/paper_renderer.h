#pragma once

#include <string>
#include <vector>

#include "core/formula_record.h"
#include "render/paper_canvas.h"
#include "render/paper_layout.h"
#include "render/plot_geometry.h"

namespace kaznel {

// One formula as paper shows it: its text, its record and its list index, which gives its
// colour, its dash pattern in black and white, and its number (index + 1).
struct PaperFormula {
  std::string text;
  FormulaRecord record;
  int index = 0;
  // Whether its curve is drawn; the list shows it either way.
  bool shown = true;
};

struct PaperStyle {
  // Black and white: grey grid, black curves each with a dash pattern of its own, and a number
  // at each curve's end, so that a photocopy keeps the curves apart.
  bool blackAndWhite = false;
  // A number at each curve's end also in colour (the worksheets).
  bool numbered = false;
};

// `style` numbered where the list's colours repeat (a formula past the paper palette's
// length), so that two curves of one colour are still told apart.
PaperStyle NumberedWhereColoursRepeat(PaperStyle style, const std::vector<PaperFormula>& formulas);

// What a row of the formula list shows after its legend sample and number.
enum class RowContent { Formula, WritingLine };

// All drawing below is in the grid surface's pixels: the caller scales the canvas so that one
// of them (1/16 of a grid unit) has the size it wants on its device. Antialiasing is the
// canvas's choice; everything is drawn as vectors.

// The grid (lines and labels in the screen's colours or in greys) with its top-left grid
// corner at `origin`, and every shown curve over its domain with its end markers.
void PaintGraph(PaperCanvas& canvas, PlotPoint origin, const std::vector<PaperFormula>& formulas,
                const PaperStyle& style);

// Height of one formula row, and the width a row needs for `formula`: its sample, number and
// typeset text, or the shortest line to write on.
inline constexpr double kPaperRowHeight = kListRowPixels;
double FormulaRowWidth(const TextMeasurer& measurer, const PaperFormula& formula,
                       const PaperStyle& style, RowContent content);

// One row of the formula list with its top-left corner at `at`: a colour bar (or the dash
// pattern), the number where numbered or black and white, then the formula typeset as on the
// strip or a line to write it on, which runs to `columnPixels` from the row's start where that
// is longer than the shortest line.
void PaintFormulaRow(PaperCanvas& canvas, PlotPoint at, const PaperFormula& formula,
                     const PaperStyle& style, RowContent content, double columnPixels = 0.0);

// The graph with the formula list beside it, for images and single PDF pages.
struct PictureSize {
  double width = 0.0;
  double height = 0.0;
};
struct GraphLayout {
  PictureSize size;        // the whole picture
  PlotPoint gridOrigin{};  // top-left corner of the grid
  PlotPoint listOrigin{};  // top-left corner of the first row
  int rowsPerColumn = 0;
  double columnWidth = 0.0;
};
GraphLayout LayOutGraph(const TextMeasurer& measurer, const std::vector<PaperFormula>& formulas,
                        const PaperStyle& style, bool withList);
// Paints the white background, the graph and (where the layout has rows) the list.
void PaintGraphPicture(PaperCanvas& canvas, const GraphLayout& layout,
                       const std::vector<PaperFormula>& formulas, const PaperStyle& style);

}  // namespace kaznel
