#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/messages.h"
#include "core/formula_list.h"
#include "render/paper_renderer.h"

namespace kaznel {

class Plotter;

// What the paper commands (印刷, 画像として保存, ワークシート) take from the list and refuse,
// decided here for both faces.

// The title a printed page and a worksheet carry until the teacher gives another.
inline constexpr const char* kDefaultPaperTitle = "二次関数のグラフ";
// An exported picture's scale until the teacher chooses another: large enough for a projector
// or a printed handout.
inline constexpr int kDefaultExportScale = 4;

// A date as paper prints it, such as "2026年4月1日".
std::string PaperDate(int year, int month, int day);
// Today's date on the local clock, as paper prints it.
std::string TodayOnPaper();

// The formulas of the list with their records and list indices, for paper. With a plotter, only
// those whose curves the plotter shows on the screen: a hidden curve's formula is left out of
// the graph and of the list beside it. Without, every formula.
std::vector<PaperFormula> PaperFormulasOf(const std::vector<Formula>& list,
                                          const Plotter* plotter = nullptr);

// The box that refuses a worksheet of `formulas`, or nullopt when it can be made: a worksheet
// with no formula would be blank.
std::optional<Message> WorksheetRefusal(const FormulaList& formulas);

}  // namespace kaznel
