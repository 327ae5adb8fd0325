// Writes what the page's first frame is made of into the folder it is given, from the same C++
// as the window's layout and grid, at build time: the build puts them into the page itself, so
// that the browser draws the whole window before any other file has come.
// - layout.css: every control's place, in design pixels times the page's scale --s, and the
//   teaching parts below the window while the root has the class "bar" (the practice bar) or
//   "panel" (the derivation panel);
// - frame_data.js: the same table for the page's scripts, as self.kaznelFrame;
// - grid.svg: the empty grid, which lies over pctCood until the module has drawn it;
// - menus.html, controls.html: the menu bar and the window's controls (page_html.h).
#include <cstdio>
#include <string>

#include "app/window_layout.h"
#include "render/grid_svg.h"
#include "web/page_html.h"

namespace {

using kaznel::DesignRect;
using kaznel::NamedPlace;

// A length in twips as design pixels.
std::string Pixels(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", twips / 15.0);
  return text;
}

std::string Scaled(int twips) { return "calc(" + Pixels(twips) + "px * var(--s))"; }

std::string Rule(const std::string& selector, const DesignRect& r) {
  return selector + " { left: " + Scaled(r.left) + "; top: " + Scaled(r.top) +
         "; width: " + Scaled(r.width) + "; height: " + Scaled(r.height) + "; }\n";
}

std::string Array(const DesignRect& r) {
  return "[" + Pixels(r.left) + ", " + Pixels(r.top) + ", " + Pixels(r.width) + ", " +
         Pixels(r.height) + "]";
}

constexpr DesignRect kFormRect{0, 0, kaznel::layout::kForm.width, kaznel::layout::kForm.height};

// The menu bar's height in design pixels, which grows with the page's scale too, and the
// smallest scale the page takes however small the browser's window.
constexpr int kMenuBarPixels = 20;
constexpr const char* kSmallestScale = "0.5";

// What a browser must understand to work the page's scale out itself: a length divided by a
// length. Where it does, the first frame needs no script at all.
std::string ScaleQuery() { return "width: calc(100vw / " + Pixels(kFormRect.width) + "px * 1px)"; }

std::string LayoutCss() {
  std::string css =
      "/* Made at build time from the program's layout: do not edit. */\n"
      "/* The window, centred, below the menu bar (20 design pixels and its border); it grows\n"
      "   by the teaching parts that show (--extra, in design pixels). */\n"
      "#frmKaku { left: max(0px, (100vw - " +
      Pixels(kFormRect.width) + "px * var(--s)) / 2); top: calc(" + std::to_string(kMenuBarPixels) +
      "px * var(--s) + 1px); width: " + Scaled(kFormRect.width) + "; height: calc((" +
      Pixels(kFormRect.height) +
      "px + var(--extra) * 1px) * var(--s)); }\n"
      ":root { --extra: " +
      Pixels(kaznel::TeachingAreaHeight(false, false)) +
      "; }\n.bar { --extra: " + Pixels(kaznel::TeachingAreaHeight(true, false)) +
      "; }\n.panel { --extra: " + Pixels(kaznel::TeachingAreaHeight(false, true)) +
      "; }\n.bar.panel { --extra: " + Pixels(kaznel::TeachingAreaHeight(true, true)) +
      "; }\n"
      "/* The largest scale at which the window and the menu bar (20 design pixels) fit the\n"
      "   browser's window, but no less than 0.5; the page's script sets it where a browser\n"
      "   cannot divide lengths. */\n"
      "@supports (" +
      ScaleQuery() + ") {\n  :root { --s: max(" + kSmallestScale + ", min(100vw / " +
      Pixels(kFormRect.width) + "px, 100vh / (" + Pixels(kFormRect.height) + "px + " +
      std::to_string(kMenuBarPixels) + "px + var(--extra) * 1px))); }\n}\n";
  for (const NamedPlace& place : kaznel::MainWindowPlaces()) {
    std::string selector = std::string("#") + place.name;
    // The empty grid lies where the grid's canvas does.
    if (selector == "#pctCood") selector += ", #pctCoodFirst";
    css += Rule(selector, place.rect);
  }
  css += "/* The teaching parts: shown by the root's classes, placed for the practice bar. */\n";
  std::string barParts;
  for (const NamedPlace& place : kaznel::TeachingPlaces()) {
    const std::string id = std::string("#") + place.name;
    const bool derivation = id == "#pctDerivation";
    css += (derivation ? ":root:not(.panel) " : ":root:not(.bar) ") + id + " { display: none; }\n";
    css += Rule(id, kaznel::TeachingPlace(place, false));
    const DesignRect withBar = kaznel::TeachingPlace(place, true);
    const DesignRect without = kaznel::TeachingPlace(place, false);
    if (withBar.left != without.left || withBar.top != without.top ||
        withBar.width != without.width || withBar.height != without.height) {
      css += Rule(".bar " + id, withBar);
    }
  }
  return css + kaznel::web::LooksCss();
}

std::string FrameData() {
  std::string data =
      "// Made at build time from the program's layout: do not edit.\n"
      "self.kaznelFrame = {\n"
      "  // The controls' places in design pixels; the whole window is `form`.\n"
      "  places: {\n    form: " +
      Array(kFormRect) + ",\n";
  for (const NamedPlace& place : kaznel::MainWindowPlaces()) {
    data += std::string("    ") + place.name + ": " + Array(place.rect) + ",\n";
  }
  data +=
      "  },\n"
      "  // How far the window grows below its design for [practice bar][derivation panel].\n"
      "  teachingExtra: [\n";
  for (const bool bar : {false, true}) {
    data += "    [" + Pixels(kaznel::TeachingAreaHeight(bar, false)) + ", " +
            Pixels(kaznel::TeachingAreaHeight(bar, true)) + "],\n";
  }
  return data +
         "  ],\n  // The menu bar's height in design pixels and the smallest scale.\n  menuBar: " +
         std::to_string(kMenuBarPixels) + ",\n  smallestScale: " + kSmallestScale +
         ",\n  // Whether the style sheet works the scale out (see layout.css).\n  scaleQuery: "
         "'" +
         ScaleQuery() + "',\n" + kaznel::web::TablesData() + "};\n";
}

bool Write(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fputs(text.c_str(), file) >= 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  const bool written = Write(folder + "/layout.css", LayoutCss()) &&
                       Write(folder + "/frame_data.js", FrameData()) &&
                       Write(folder + "/grid.svg", kaznel::EmptyGridSvg()) &&
                       Write(folder + "/menus.html", kaznel::web::MenuBarHtml()) &&
                       Write(folder + "/controls.html", kaznel::web::ControlsHtml());
  return written ? 0 : 1;
}
