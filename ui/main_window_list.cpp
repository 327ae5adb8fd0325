// The formula list commands: redraw, erase, delete, delete all, a click on a formula, and
// the colour legend beside the list.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/formula_strip.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "render/image_surface.h"
#include "render/plotter.h"
#include "render/surface_widget.h"
#include "ui/main_window.h"
#include "ui/qt_list_box.h"

namespace kaznel {

// While DisplayAll lets events through, the commands that change the formula list or redraw
// it (delete, delete all, load, a lesson unit, a mode change, another redraw, a press on the
// grid) are ignored: the running redraw reads the list and the store by index and must not
// see entries change or vanish under it. Commands that only read them (save, help, erase)
// still run.
void MainWindow::DisplayAll() {
  if (redrawRunning_) return;
  if (lstShikiBox_->Count() == 0) {
    plotter_->DrawGrid();
    lblNlineText_->SetText("0");
    return;
  }
  redrawRunning_ = true;
  strip_->ShowPleaseWait();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  plotter_->DrawGrid();
  const int count = std::min(lstShikiBox_->Count(), kFormulaCapacity);
  for (int i = 0; i < count; ++i) {
    lblNlineText_->SetText(FormatTrimmed(static_cast<float>(i * 100 / count)) + "%");
    ProcessPendingEvents();
    FormulaRecord& record = state_.FormulaStore[static_cast<size_t>(i)];
    plotter_->DrawParabola(record, i);
    if (HasLowerBound(record) || HasUpperBound(record)) plotter_->DrawDottedParabola(record, i);
  }
  lblNlineText_->SetText(FormatNumber(static_cast<std::int16_t>(count)));
  DrawColorLegend();
  strip_->TypesetFormula(lstShikiBox_->Text(count - 1));
  state_.ListClickEnabled = false;
  lstShikiBox_->Select(count - 1);
  state_.ListClickEnabled = true;
  QApplication::restoreOverrideCursor();
  redrawRunning_ = false;
}

void MainWindow::EraseGraph() { plotter_->DrawGrid(); }

void MainWindow::DeleteFormula() {
  if (redrawRunning_) return;
  // A disabled cmdDispAll means that a multi-click input is under way: abandon it.
  if (!cmdDispAll_->isEnabled()) {
    sequencer_->AbandonInput();
    return;
  }
  const int i = lstShikiBox_->SelectedIndex();
  const int n = lstShikiBox_->Count();
  if (n == 0) return;
  if (i < 0) {
    messages_.ShowMessage(
        "削除する式を指定してください。" + state_.NewLine + "（例リストボックスをクリックする）",
        msg::kOkOnly + msg::kIconStop, "中止");
    return;
  }
  lstShikiBox_->Remove(i);
  for (int j = i; j <= n - 2; ++j) {
    state_.FormulaStore[static_cast<size_t>(j)] = state_.FormulaStore[static_cast<size_t>(j + 1)];
  }
  DrawColorLegend();
  // The strip must not keep showing the formula that was just deleted as the last one.
  if (n == 1) strip_->ShowPrompt(PromptWordFor(state_.InputMode));
  DisplayAll();
}

void MainWindow::DeleteAllFormulas() {
  if (redrawRunning_) return;
  if (lstShikiBox_->Count() == 0) return;
  if (messages_.ShowMessage("式とグラフをすべて消してもいいですか",
                            msg::kYesNo + msg::kIconQuestion, "確認") != msg::kYes) {
    return;
  }
  plotter_->DrawGrid();
  lstShikiBox_->Clear();
  legendSurface_->Clear();
  // Tell the pupil what to click next: the current step's prompt while an input goes on.
  strip_->ShowPrompt(state_.InputStep == 0 ? PromptWordFor(state_.InputMode) : lastPrompt_);
  lblNlineText_->SetText("0");
  lblFileNameText_->SetText("");
}

void MainWindow::ListShikiClick() {
  if (!state_.ListClickEnabled) return;
  const int i = lstShikiBox_->SelectedIndex();
  if (i < 0) return;
  strip_->TypesetFormula(lstShikiBox_->Text(i));
  plotter_->DrawParabola(state_.FormulaStore[static_cast<size_t>(i)], i);
}

void MainWindow::ScrollListToEnd() {
  const int count = lstShikiBox_->Count();
  if (count > kLegendRows) lstShikiBox_->SetTopIndex(count - kLegendRows);
  DrawColorLegend();
}

void MainWindow::SyncLegendWithList() {
  if (lstShikiBox_->TopIndex() != state_.LastTopIndex) DrawColorLegend();
}

void MainWindow::DrawColorLegend() {
  const int top = lstShikiBox_->TopIndex();
  const int n = lstShikiBox_->Count();
  const auto width = static_cast<float>(ToDesign(pctColor_->width()));
  ImageSurface& legend = *legendSurface_;
  legend.Clear();
  legend.SetRasterMode(RasterMode::CopyPen);
  legend.SetLineStyle(LineStyle::Solid);
  legend.SetPenWidth(3);
  state_.LastTopIndex = static_cast<std::int16_t>(top);
  const int last = n - top <= kLegendRows ? n - 1 : top + kLegendRows - 1;
  // Each bar stands level with the middle of its row of lstShiki, whose rows are taller than
  // the 12 pixels the bars were once spaced by; both boxes share their top edge. The rows are
  // measured in window pixels and the legend is drawn in design pixels, whatever the zoom.
  const int firstRowTop = lstShiki_->viewport()->mapTo(form_, QPoint(0, 0)).y() - pctColor_->y() -
                          pctColor_->frameWidth();
  float y = static_cast<float>((firstRowTop + listRowHeight_ / 2) / zoom_);
  for (int i = top; i <= last; ++i) {
    legend.DrawLine(0.0f, y, width, y, ColorForIndex(i));
    y += static_cast<float>(listRowHeight_ / zoom_);
  }
}

}  // namespace kaznel
