#include "ui/paper_output.h"

#include <QSaveFile>
#include <algorithm>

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
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
  if (file.write(bytes) != bytes.size()) {
    const std::string error = file.errorString().toStdString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString().toStdString();
  return {};
}

}  // namespace kaznel
