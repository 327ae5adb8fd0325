#pragma once

#include <string>

#include "core/palette.h"
#include "core/text_canvas.h"
#include "render/paper_canvas.h"

namespace kaznel {

// The formula strip's text operations on paper, so that a formula is typeset on paper by the
// same rules as on the strip. Positions are the strip's pixels in the canvas's current
// coordinates; the caller's transform scales them to the page. Fonts are sized as on the
// screen (points at 96 dpi), bold. Clear only resets the position: paper keeps what lies under.
//
// Without a canvas nothing is drawn, but the extent of the text is still measured.
class PaperTextCanvas final : public TextCanvas {
 public:
  PaperTextCanvas(PaperCanvas* canvas, const TextMeasurer& measurer, PaperFace face, float points,
                  Rgb colour);

  void Clear() override;
  void MoveTo(float x, float y) override;
  void PrintText(const std::string& text) override;
  void SetFontSize(float points) override;

  // The right edge of everything printed so far, in the strip's pixels (0 before any text).
  double Right() const { return right_; }

 private:
  PaperCanvas* canvas_;
  const TextMeasurer& measurer_;
  PaperFont font_;
  Rgb colour_;
  double x_ = 0.0;
  double y_ = 0.0;
  double right_ = 0.0;
};

}  // namespace kaznel
