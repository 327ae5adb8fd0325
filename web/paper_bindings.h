#pragma once

#include <emscripten/val.h>

#include <string>

#include "core/formula_list.h"
#include "core/message_service.h"

namespace kaznel {

class Plotter;

// What the page's paper commands need of its session: the list, the curves shown, and the box.
struct PaperSession {
  const FormulaList& formulas;
  const Plotter& plotter;
  MessageService& messages;
};

// Runs the paper command `command` of the page's File menu and gives what the page is to do
// with it:
//  "print": {pages: [svg], widthMm, heightMm}, the graph page as the desktop prints it;
//  "worksheet": the same for the pages 問題 and 解答;
//  "svg": {svg, name}, the graph with its list as the desktop exports it.
// A command that is refused shows its box and gives null. `measure(text, cssFont)` is the
// page's text measurer: {width, ascent, descent} in CSS pixels.
emscripten::val RunPaperCommand(const PaperSession& session, const std::string& command,
                                emscripten::val measure);

}  // namespace kaznel
