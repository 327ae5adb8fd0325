#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/drawing_surface.h"

namespace kaznel::testing {

// One call on the surface as it was made, with the raster mode in force at that moment.
struct SurfaceCall {
  std::string name;         // "PlotPoint", "DrawLineTo", "SetRasterMode", ...
  std::vector<float> args;  // positions, radius, font size, pen width
  Rgb colour;               // colour argument of drawing calls and colour setters
  std::string text;         // PrintText's text; the mode or style name of the setters
  RasterMode mode = RasterMode::CopyPen;
};

// A DrawingSurface that draws nothing: it keeps every call, in order, and the settings that
// the getters report. Lines() gives each call as a readable line such as
// `MoveTo(148.8, 160)`, `PrintText("O")` or `DrawLineTo(12.5, 34, #000080)`.
class RecordingSurface : public DrawingSurface {
 public:
  explicit RecordingSurface(int width = 321, int height = 321) : width_(width), height_(height) {}

  void Clear() override;
  void MoveTo(float x, float y) override;
  void PrintText(const std::string& text) override;
  void SetFontSize(float points) override;
  void SetRasterMode(RasterMode mode) override;
  RasterMode GetRasterMode() const override { return mode_; }
  void SetPenWidth(int width) override;
  int PenWidth() const override { return penWidth_; }
  void SetFillStyle(FillStyle style) override;
  FillStyle GetFillStyle() const override { return fillStyle_; }
  void SetFillColor(Rgb colour) override;
  void SetForeColor(Rgb colour) override;
  void PlotPoint(float x, float y, Rgb colour) override;
  void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) override;
  void DrawLineTo(float x, float y, Rgb colour) override;
  void DrawCircle(float x, float y, float r, Rgb colour) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Adds a line of the caller's own to the log, such as an event pump's call.
  void Note(const std::string& name);

  std::vector<std::string> Lines() const;
  std::vector<SurfaceCall> CallsNamed(std::string_view name) const;
  int Count(std::string_view name) const;
  float FontSize() const { return fontPoints_; }

  std::vector<SurfaceCall> calls;

 private:
  void Record(std::string name, std::vector<float> args, Rgb colour = {}, std::string text = {});

  int width_;
  int height_;
  RasterMode mode_ = RasterMode::CopyPen;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int penWidth_ = 1;
  float fontPoints_ = 13.5f;
};

// "CopyPen", "XorPen" or "NotXorPen".
std::string RasterModeName(RasterMode mode);

}  // namespace kaznel::testing
