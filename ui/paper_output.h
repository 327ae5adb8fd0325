#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "core/list_box.h"
#include "core/shared_state.h"
#include "render/paper_renderer.h"

namespace kaznel {

class Plotter;

// The formulas of lstShiki with their stored records, for paper. With a plotter, a curve is
// shown where the plotter shows it on the screen; without, every curve is shown.
std::vector<PaperFormula> PaperFormulasOf(const SharedState& state, const ListBox& lstShiki,
                                          const Plotter* plotter = nullptr);

// Writes `bytes` as the whole new content of `path`: into a temporary file beside it, renamed
// over it only once complete (QSaveFile), so a failure leaves the old file or no file, never a
// part. Returns an empty text, or why it failed.
std::string WriteWholeFile(const std::string& path, const QByteArray& bytes);

}  // namespace kaznel
