#pragma once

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

}  // namespace kaznel
