#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace kaznel {

// Window lengths are designed in twips; the screen has 15 twips to the pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// Places a top-level window at the horizontal centre of the primary screen's available
// area and 240 twips (16 pixels) above its vertical centre, measured with the window's
// outer (frame) size. Does nothing without a screen.
void CenterForm(QWidget* window);

// As CenterForm, but at the exact vertical centre (no lift).
void CenterOnScreen(QWidget* window);

// Where a window of outer size `size` goes beside the window whose frame is `owner`, on
// `screenArea`: right of it where the screen has room, else left of it; where neither side has
// room, over the owner on the side of `keepClear` (in screen coordinates, the grid) that has the
// more room, so as not to cover it, and inside the screen. Level with the owner's top, moved up
// as far as the screen's bottom needs. The frame's top-left corner, for move().
QPoint PlaceBeside(const QRect& owner, const QRect& keepClear, const QSize& size,
                   const QRect& screenArea);

}  // namespace kaznel
