#pragma once

#include <string>

#include "core/formula_record.h"

namespace kaznel {

// Whether a formula file's text line states another curve than the numbers under it, so that
// the list and the paper would label the curve with a formula it is not.
//
// True only when all of these hold: the record is a parabola (BuildFormulaText gives a text
// for it); the text is not the one BuildFormulaText writes; and the text reads as a formula
// "y=a(x-p)^2+q (domain)" whose coefficient, vertex or domain differs from the record's. Any
// text that does not read as a formula is a label and never contradicts its numbers.
//
// Reading is lenient so that a hand-written line that means the record is not flagged: blanks
// are ignored, full-width ASCII, "²", "−", "<=", "≤" (and their mirrors) are accepted, a
// fraction need not be reduced ("2/4") and may be a decimal (".5"), "+" may lead, a strict
// bound ("1<x<5") counts as the same bound, and numbers agree within float precision.
bool FormulaTextContradicts(const std::string& text, const FormulaRecord& record);

}  // namespace kaznel
