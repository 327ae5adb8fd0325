#pragma once

#include <string>

#include "core/formula_record.h"
#include "core/list_box.h"
#include "core/shared_state.h"

namespace kaznel {

// Appends one formula: the text to lstShiki, the record to FormulaStore at the same index,
// the new count to lblNline; selects the new entry with ListClickEnabled off around the
// selection (so the list's click behaviour does not run), then sets Modified. Does nothing
// at all when the list already holds kFormulaCapacity entries.
void AddFormula(SharedState& state, ListBox& lstShiki, TextLabel& lblNline, const std::string& text,
                const FormulaRecord& record);

}  // namespace kaznel
