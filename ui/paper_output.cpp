#include "ui/paper_output.h"

#include <algorithm>

#include "files/file_errors.h"
#include "files/file_replace.h"
#include "render/plotter.h"

namespace kaznel {

std::vector<PaperFormula> PaperFormulasOf(const std::vector<Formula>& list,
                                          const Plotter* plotter) {
  std::vector<PaperFormula> formulas;
  const int count = std::min(static_cast<int>(list.size()), kFormulaCapacity);
  for (int i = 0; i < count; ++i) {
    if (plotter != nullptr && !plotter->CurveShown(i)) continue;
    const Formula& formula = list[static_cast<std::size_t>(i)];
    formulas.push_back({formula.text, formula.record, i, true});
  }
  return formulas;
}

int WriteWholeFile(const std::string& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return file_error::kPathFileAccess;
  return ReplaceFileContent(path, bytes.toStdString());
}

}  // namespace kaznel
