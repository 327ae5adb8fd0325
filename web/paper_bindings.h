#pragma once

#include <emscripten/val.h>

#include <string>

#include "app/paper_options.h"
#include "core/formula_list.h"
#include "core/message_service.h"

namespace kaznel {

class Plotter;

// What the page's paper commands need of its session: the list, the curves shown, the box, and
// the choices made so far.
struct PaperSession {
  const FormulaList& formulas;
  const Plotter& plotter;
  MessageService& messages;
  PaperChoices& choices;
  // The title the pages carry until the teacher types another.
  std::string defaultTitle;
};

// The commands are "print", "worksheet" and "svg" (画像として保存, PNG or SVG). `values` holds
// what the dialog's controls hold, by control name: a number (see PaperField::number) or, for
// the title, its text; names it lacks keep the choice last made for the command.

// The dialog of paper command `command`: {caption, ok, cancel, fields: [{name, kind, label,
// items, minimum, maximum, step, decimals, suffix, number, text}]} for the last choice with
// `values` (null at first) put in, checked; `kind` is one of "integer", "decimal", "text",
// "check", "radio", "list" and "note". A command that is refused before it asks (a worksheet of
// nothing) shows its box and gives null.
emscripten::val PaperForm(const PaperSession& session, const std::string& command,
                          emscripten::val values);

// Runs the paper command `command` with the choice of `values`, remembered for the next time,
// and gives what the page is to do with it:
//  "print": {pages: [svg], widthMm, heightMm}, the graph page as the desktop prints it;
//  "worksheet": the same for the pages 問題 and 解答;
//  "svg": {svg, name, type ("png" or "svg"), scale}, the graph as the desktop exports it.
// A command that is refused shows its box and gives null. `measure(text, cssFont)` is the
// page's text measurer: {width, ascent, descent} in CSS pixels.
emscripten::val RunPaperCommand(const PaperSession& session, const std::string& command,
                                emscripten::val values, emscripten::val measure);

}  // namespace kaznel
