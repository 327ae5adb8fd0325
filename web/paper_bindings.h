#pragma once

#include <emscripten/val.h>

#include <string>

#include "app/paper_flow.h"
#include "core/formula_list.h"

namespace kaznel {

class Plotter;

// What the page's paper commands need of its session: the list, the curves shown, the flow
// with the choices made so far.
struct PaperSession {
  const FormulaList& formulas;
  const Plotter& plotter;
  PaperFlow& flow;
  // The title the pages carry until the teacher types another.
  std::string defaultTitle;
};

// The page's side of PaperFlow (app/paper_flow.h). A dialog is {question, caption, ok, cancel,
// fields: [{id, kind, name, label, items, minimum, maximum, step, decimals, suffix, number,
// text}]}, with `question`, `id` and `kind` the values of the enums PaperQuestion, PaperFieldId
// and PaperFieldKind. An answer is an array of {id, number, text} (PaperFieldValue).

// The dialog of `question`, or null when the command is refused before it asks (its box shown).
emscripten::val StartPaper(const PaperSession& session, PaperQuestion question);
// The dialog of `question` again with `answer` put in: its fields that follow another.
emscripten::val RefillPaper(const PaperSession& session, PaperQuestion question,
                            emscripten::val answer);

// Makes the paper of `question` from `answer` and gives what the page is to do with it:
//  Print: {pages: [svg], widthMm, heightMm}, the graph page as the desktop prints it;
//  Worksheet: the same for the pages 問題 and 解答;
//  Export: {svg, name, type (ImageType), scale}, the graph as the desktop exports it.
// Null when the answer is refused (its box shown). `measure(text, cssFont)` is the page's text
// measurer: {width, ascent, descent} in CSS pixels; `unprintable(text, cssFont)` gives the
// characters of `text` that the page's fonts do not draw.
emscripten::val FinishPaper(const PaperSession& session, PaperQuestion question,
                            emscripten::val answer, emscripten::val measure,
                            emscripten::val unprintable);

}  // namespace kaznel
