#pragma once

#include <ostream>
#include <string>

#include "files/unit_catalog.h"
#include "render/paper_pages.h"

namespace kaznel {

// A batch run from the command line: the formula file `input` exported to `output` without a
// window.
struct BatchRequest {
  std::string input;
  std::string output;
  bool worksheet = false;  // the two-page worksheet PDF instead of the graph
  int scale = 1;           // PNG only, 1..8
  bool blackAndWhite = false;
  bool withList = false;
  bool withWorking = false;  // --steps: the worksheet's answer with the working
  std::string title;  // worksheet title; when empty, the unit's title or the file's base name
  UnitCatalog units;  // the lesson units, whose files carry their titles
  std::string date;   // worksheet date as printed
  PaperSize paper = PaperSize::A4;  // a PDF's paper
};

// Loads `input` and writes `output` (type by extension, .pdf for a worksheet). Returns 0, or 1
// after writing one line to `errors`; a failure leaves nothing at `output` that was not
// there before. Needs a QGuiApplication (any platform, offscreen will do).
int RunBatch(const BatchRequest& request, std::ostream& errors);

// True when the arguments mention --export or --worksheet, even wrongly: such a run never
// opens a window, so its usage errors too must be told without a display.
bool WantsBatch(int argc, char** argv);

// The program's main() for batch runs. Sets the offscreen platform before the application is
// built (no display needed), parses the command line (ui/command_line.h) and runs the batch;
// a usage error ends it with 2 and the usage on standard error.
int BatchMain(int argc, char** argv);

}  // namespace kaznel
