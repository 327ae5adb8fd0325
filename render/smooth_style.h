#pragma once

namespace kaznel {

// How a face strokes the grid's picture smooth (GridPicture) wherever the picture's scale
// (zoom x device-pixel ratio) is above 1; at 1 and below both faces show the pixel raster.
// Both faces draw with these values: the desktop with QPainter, the page with the canvas.

// True where the grid is drawn smooth at `scale` device pixels a design pixel.
inline bool DrawsSmooth(double scale) { return scale > 1.0; }

// The widths of a smooth picture, in design pixels (the grid surface's pixels at 100 %).
inline constexpr double kSmoothCurveWidth = 1.5;
inline constexpr double kSmoothMarkerRadius = 2.5;
inline constexpr double kSmoothVertexRadius = 4.0;
// A dotted curve's pen: round dots one pen width across, dashes this long and gaps this long
// in pen widths (a dash of almost nothing with round caps is a dot).
inline constexpr double kSmoothDotDash = 0.01;
inline constexpr double kSmoothDotGap = 3.0;
// The picture's positions are those of the raster's pixels, whose blocks are centred half a
// design pixel further right and down: smooth drawings move by this much.
inline constexpr double kSmoothPixelCentre = 0.5;

}  // namespace kaznel
