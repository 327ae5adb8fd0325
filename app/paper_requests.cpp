/*
 * Turns the formula list into what paper needs: a date written the Japanese way, the formulas
 * whose curves are shown with their list indices, and the box refusing a worksheet when the list
 * is empty.
 */
#include "app/paper_requests.h"

#include <algorithm>
#include <ctime>

#include "render/plotter.h"

namespace kaznel {

std::string PaperDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string TodayOnPaper() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts years from 1900 and tm_mon months from 0, so both are shifted to calendar
  // numbers.
  return PaperDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::vector<PaperFormula> PaperFormulasOf(const std::vector<Formula>& list,
                                          const Plotter* plotter) {
  std::vector<PaperFormula> formulas;
  // Entries beyond kFormulaCapacity never reach paper.
  const int count = std::min(static_cast<int>(list.size()), kFormulaCapacity);
  for (int i = 0; i < count; ++i) {
    // Each kept formula carries its own list index, so skipping a hidden curve leaves a gap in the
    // indices rather than renumbering.
    if (plotter != nullptr && !plotter->CurveShown(i)) continue;
    const Formula& formula = list[static_cast<std::size_t>(i)];
    formulas.push_back({formula.text, formula.record, i, true});
  }
  return formulas;
}

std::optional<Message> WorksheetRefusal(const FormulaList& formulas) {
  if (formulas.Count() == 0) return messages::NothingForWorksheet();
  return std::nullopt;
}

}  // namespace kaznel
