#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "render/plot_geometry.h"

namespace kaznel {

// What paper is drawn on, without a drawing library: the desktop draws it with a painter, the
// page writes SVG. The paper's drawing needs only lines, quadratic curve pieces, rectangles,
// discs and text, under a transform of translations and scales.

enum class PenCap { Flat, Square, Round };

struct PaperPen {
  Rgb colour{0, 0, 0};
  double width = 1.0;
  PenCap cap = PenCap::Square;
  // Dash, gap, dash, gap, ... in pen widths; a dash is lengthened by a round or square cap at
  // both its ends. Empty for a solid line.
  std::vector<double> dashes;
};

// The two faces paper prints in: the grid labels' and badges' gothic, and the Mincho of the
// formulas and the worksheet's text.
enum class PaperFace { Gothic, Mincho };

struct PaperFont {
  PaperFace face = PaperFace::Mincho;
  int pixels = 16;  // the em height in the canvas's current units
  bool bold = true;
};

// The family name of `face` as the desktop's fonts know it (the font substitutions map it to
// an installed face).
const char* FaceFamily(PaperFace face);
// A CSS font-family list for `face` that ends in a generic family, for SVG and the page.
const char* CssFontFamilies(PaperFace face);

// A text's advance width, its font's ascent and descent above and below the baseline, and the
// font's distance from one baseline to the next; in the font's units (pixels at `pixels`).
struct TextExtent {
  double width = 0.0;
  double ascent = 0.0;
  double descent = 0.0;
  double lineSpacing = 0.0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextExtent Measure(const std::string& text, const PaperFont& font) const = 0;
};

// A drawing surface for paper. Coordinates are y downwards; Translate and Scale change the
// current transform for what follows, Save and Restore keep and bring back the transform.
class PaperCanvas : public TextMeasurer {
 public:
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(double dx, double dy) = 0;
  virtual void Scale(double sx, double sy) = 0;

  virtual void StrokeLine(PlotPoint from, PlotPoint to, const PaperPen& pen) = 0;
  virtual void StrokePath(const CurvePiece& path, const PaperPen& pen) = 0;
  virtual void FillRect(PlotPoint topLeft, double width, double height, Rgb colour) = 0;
  // A circle outlined with `outline` and filled with `fill`.
  virtual void DrawDisc(PlotPoint centre, double radius, const PaperPen& outline, Rgb fill) = 0;
  // UTF-8 text on one line, its baseline starting at `baseline`.
  virtual void DrawText(PlotPoint baseline, const std::string& text, const PaperFont& font,
                        Rgb colour) = 0;
};

// Paged paper: a canvas whose unit is the millimetre, origin at the printable area's top-left
// corner of the current page.
class PaperPages {
 public:
  virtual ~PaperPages() = default;
  // The printable area of every page, in millimetres.
  virtual double WidthMm() const = 0;
  virtual double HeightMm() const = 0;
  virtual PaperCanvas& Canvas() = 0;
  // Ends the current page and starts the next; false when the device refused.
  virtual bool NewPage() = 0;
};

}  // namespace kaznel
