/*
 * Records every DrawingSurface call as a SurfaceCall instead of drawing it, so tests can compare
 * what was drawn and in what order. Each override passes its arguments to the private Record,
 * which stamps the entry with the raster mode in force at that moment. The setters also keep the
 * mode, pen width, fill style and font size, so the getters answer as a real surface would.
 * Lines() turns the log into text, and CallsNamed and Count filter it by call name.
 */
#include "support/recording_surface.h"

#include <cstdio>
#include <sstream>
#include <utility>

namespace kaznel::testing {

namespace {

std::string ColourText(Rgb c) {
  // Eight bytes fit '#', six hex digits and the terminating zero, so {0, 0, 128} prints as
  // #000080.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

// Lines() appends a colour only for these calls, so Clear() or MoveTo() show none even though
// their SurfaceCall holds a default Rgb.
bool HasColour(std::string_view name) {
  return name == "PlotPoint" || name == "DrawLine" || name == "DrawLineTo" ||
         name == "DrawCircle" || name == "SetFillColor" || name == "SetForeColor";
}

}  // namespace

std::string RasterModeName(RasterMode mode) {
  switch (mode) {
    case RasterMode::CopyPen:
      return "CopyPen";
    case RasterMode::XorPen:
      return "XorPen";
    case RasterMode::NotXorPen:
      return "NotXorPen";
  }
  // Reached only for a value outside the three enumerators, such as an integer cast to RasterMode.
  return "?";
}

void RecordingSurface::Record(std::string name, std::vector<float> args, Rgb colour,
                              std::string text) {
  // Each entry takes mode_ as it is now, so a DrawLine made after SetRasterMode(XorPen) carries
  // XorPen.
  calls.push_back({std::move(name), std::move(args), colour, std::move(text), mode_});
}

void RecordingSurface::Clear() { Record("Clear", {}); }
void RecordingSurface::MoveTo(float x, float y) { Record("MoveTo", {x, y}); }
void RecordingSurface::PrintText(const std::string& text) { Record("PrintText", {}, {}, text); }
void RecordingSurface::SetFontSize(float points) {
  fontPoints_ = points;
  Record("SetFontSize", {points});
}
void RecordingSurface::SetRasterMode(RasterMode mode) {
  // mode_ changes before Record runs, so the SetRasterMode entry itself already carries the new
  // mode.
  mode_ = mode;
  Record("SetRasterMode", {}, {}, RasterModeName(mode));
}
void RecordingSurface::SetPenWidth(int width) {
  penWidth_ = width;
  Record("SetPenWidth", {static_cast<float>(width)});
}
void RecordingSurface::SetFillStyle(FillStyle style) {
  fillStyle_ = style;
  Record("SetFillStyle", {}, {}, style == FillStyle::Solid ? "Solid" : "Transparent");
}
void RecordingSurface::SetFillColor(Rgb colour) { Record("SetFillColor", {}, colour); }
void RecordingSurface::SetForeColor(Rgb colour) { Record("SetForeColor", {}, colour); }
void RecordingSurface::PlotPoint(float x, float y, Rgb colour) {
  Record("PlotPoint", {x, y}, colour);
}
void RecordingSurface::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
  Record("DrawLine", {x1, y1, x2, y2}, colour);
}
void RecordingSurface::DrawLineTo(float x, float y, Rgb colour) {
  Record("DrawLineTo", {x, y}, colour);
}
void RecordingSurface::DrawCircle(float x, float y, float r, Rgb colour) {
  Record("DrawCircle", {x, y, r}, colour);
}
// Note entries have no arguments, text or colour, so Lines() shows them as the bare name followed
// by ().
void RecordingSurface::Note(const std::string& name) { Record(name, {}); }

std::vector<std::string> RecordingSurface::Lines() const {
  std::vector<std::string> lines;
  for (const SurfaceCall& call : calls) {
    std::ostringstream line;
    line << call.name << '(';
    // The separator stays empty until one argument has been written, so an entry with no arguments
    // gets no leading comma.
    const char* separator = "";
    for (float arg : call.args) {
      line << separator << arg;
      separator = ", ";
    }
    // PrintText has no arguments, so its text follows the bracket directly and in quotes:
    // PrintText("O").
    if (call.name == "PrintText") {
      line << '"' << call.text << '"';
    } else if (!call.text.empty()) {
      // This gives the setters' names, such as SetFillStyle(Solid) or SetRasterMode(XorPen).
      line << separator << call.text;
    }
    // The colour comes after the arguments, as in DrawLineTo(12.5, 34, #000080), or alone, as in
    // SetFillColor(#ff0000).
    if (HasColour(call.name)) line << separator << ColourText(call.colour);
    line << ')';
    lines.push_back(line.str());
  }
  return lines;
}

// Returns copies of the matching entries, in the order the calls were made.
std::vector<SurfaceCall> RecordingSurface::CallsNamed(std::string_view name) const {
  std::vector<SurfaceCall> found;
  for (const SurfaceCall& call : calls) {
    if (call.name == name) found.push_back(call);
  }
  return found;
}

int RecordingSurface::Count(std::string_view name) const {
  // Counts by building the filtered copy, so the cost grows with the length of the log.
  return static_cast<int>(CallsNamed(name).size());
}

}  // namespace kaznel::testing
