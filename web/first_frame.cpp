// Writes the data of the page's first frame, to the path it is given, as a script that leaves
// it in self.kaznelFrame: the layout table and the empty grid, from the same C++ as the
// window's. The build puts it into the page itself (with window_frame.js), so that the window
// stands whole at the first frame, before any other file has come, and the module takes it
// over once it has loaded.
#include <cstdio>
#include <string>

#include "app/window_layout.h"
#include "render/grid_svg.h"

namespace {

using kaznel::DesignRect;
using kaznel::NamedPlace;

// A length in twips as design pixels.
std::string Pixels(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", twips / 15.0);
  return text;
}

std::string Rect(const DesignRect& r) {
  return "[" + Pixels(r.left) + ", " + Pixels(r.top) + ", " + Pixels(r.width) + ", " +
         Pixels(r.height) + "]";
}

// The teaching parts' places for whether the practice bar shows.
std::string TeachingPlaces(bool practiceBar) {
  std::string places = "{";
  for (const NamedPlace& place : kaznel::TeachingPlaces()) {
    places += std::string("\n    ") + place.name + ": " +
              Rect(kaznel::TeachingPlace(place, practiceBar)) + ",";
  }
  return places + "\n  }";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::string data =
      "// Made at build time from the program's layout and grid: do not edit.\n"
      "self.kaznelFrame = {\n"
      "// The controls' places in design pixels; the whole window is `form`.\n"
      "places: {\n  form: " +
      Rect(DesignRect{0, 0, kaznel::layout::kForm.width, kaznel::layout::kForm.height}) + ",\n";
  for (const NamedPlace& place : kaznel::MainWindowPlaces()) {
    data += std::string("  ") + place.name + ": " + Rect(place.rect) + ",\n";
  }
  data +=
      "},\n"
      "// The teaching parts below the window, without and with the practice bar.\n"
      "teachingPlaces: [\n  " +
      TeachingPlaces(false) + ",\n  " + TeachingPlaces(true) +
      ",\n],\n"
      "// How far the window grows below its design for [practice bar][derivation panel].\n"
      "teachingExtra: [\n";
  for (const bool bar : {false, true}) {
    data += "  [" + Pixels(kaznel::TeachingAreaHeight(bar, false)) + ", " +
            Pixels(kaznel::TeachingAreaHeight(bar, true)) + "],\n";
  }
  data += "],\n// The empty grid, shown until the module draws it.\nemptyGrid: '" +
          kaznel::EmptyGridSvg() + "',\n};\n";
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) return 1;
  const bool written = std::fputs(data.c_str(), file) >= 0;
  return std::fclose(file) == 0 && written ? 0 : 1;
}
