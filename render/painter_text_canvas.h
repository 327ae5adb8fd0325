#pragma once

#include <QColor>
#include <QFont>
#include <string>

#include "core/text_canvas.h"

class QPainter;

namespace kaznel {

// The formula strip's text operations on a QPainter, so that a formula is typeset on paper by
// the same rules as on the strip. Positions are the strip's pixels in the painter's current
// coordinates; the caller's transform scales them to the device. Fonts are sized as on the
// screen (points at 96 dpi). Clear only resets the position: paper keeps what lies under.
//
// Without a painter nothing is drawn, but the extent of the text is still measured.
class PainterTextCanvas final : public TextCanvas {
 public:
  PainterTextCanvas(QPainter* painter, const std::string& fontFamily, float points, QColor colour);

  void Clear() override;
  void MoveTo(float x, float y) override;
  void PrintText(const std::string& text) override;
  void SetFontSize(float points) override;

  // The right edge of everything printed so far, in the strip's pixels (0 before any text).
  double Right() const { return right_; }

 private:
  QPainter* painter_;
  QFont font_;
  QColor colour_;
  double x_ = 0.0;
  double y_ = 0.0;
  double right_ = 0.0;
};

}  // namespace kaznel
