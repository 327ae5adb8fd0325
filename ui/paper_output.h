#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "core/list_box.h"
#include "core/formula_list.h"
#include "render/paper_renderer.h"

namespace kaznel {

class Plotter;

// The formulas of the list with their records, for paper. With a plotter, a curve is shown
// where the plotter shows it on the screen; without, every curve is shown.
std::vector<PaperFormula> PaperFormulasOf(const std::vector<Formula>& list,
                                          const Plotter* plotter = nullptr);

// Writes `bytes` as the whole new content of `path` through the same careful replacement as
// formula files, so a failure leaves the old file or no file, never a part, and links, owner
// and mode of an existing file stay. Returns the program's file error number (kNone on
// success); output that could not be made (no bytes) is not written and counts as 75.
int WriteWholeFile(const std::string& path, const QByteArray& bytes);

}  // namespace kaznel
