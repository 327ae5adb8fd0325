#include "ui/paper_output.h"

#include <algorithm>

#include "files/file_errors.h"
#include "files/file_replace.h"
#include "render/plotter.h"

namespace kaznel {

std::vector<PaperFormula> PaperFormulasOf(const SharedState& state, const ListBox& lstShiki,
                                          const Plotter* plotter) {
  std::vector<PaperFormula> formulas;
  const int count = std::min(lstShiki.Count(), kFormulaCapacity);
  for (int i = 0; i < count; ++i) {
    formulas.push_back({lstShiki.Text(i), state.FormulaStore[static_cast<std::size_t>(i)], i,
                        plotter == nullptr || plotter->CurveShown(i)});
  }
  return formulas;
}

std::string WriteWholeFile(const std::string& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return "nothing to write";
  const int error = ReplaceFileContent(path, bytes.toStdString());
  if (error == file_error::kNone) return {};
  return "エラー " + std::to_string(error);
}

}  // namespace kaznel
