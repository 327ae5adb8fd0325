#pragma once

#include <ostream>
#include <string>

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
  std::string title;  // worksheet title; the file's base name when empty
  std::string date;   // worksheet date as printed
};

// Loads `input` and writes `output` (type by extension, .pdf for a worksheet). Returns 0, or 1
// after writing one line to `errors`; a failure leaves nothing at `output` that was not
// there before. Needs a QGuiApplication (any platform, offscreen will do).
int RunBatch(const BatchRequest& request, std::ostream& errors);

// True when the arguments ask for a batch run (--export or --worksheet).
bool WantsBatch(int argc, char** argv);

// The program's main() for batch runs: offscreen, no display needed. Parses the arguments
// (--export OUT | --worksheet OUT.pdf, --scale N, --bw, --with-list, FILE) and runs the batch.
int BatchMain(int argc, char** argv);

}  // namespace kaznel
