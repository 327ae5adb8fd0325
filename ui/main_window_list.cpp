// The formula list on the window: following its scrolling, and the colour legend beside it.
#include <QListWidget>

#include "render/image_surface.h"
#include "render/surface_widget.h"
#include "ui/main_window.h"
#include "ui/qt_list_box.h"

namespace kaznel {

void MainWindow::SyncLegendWithList() { logic_->ListScrolled(lstShikiBox_->TopIndex()); }

void MainWindow::ShowLegend(const std::vector<LegendBar>& bars) {
  legendBars_ = bars;
  DrawColorLegend();
}

void MainWindow::DrawColorLegend() {
  const auto width = static_cast<float>(ToDesign(pctColor_->width()));
  ImageSurface& legend = *legendSurface_;
  legend.Clear();
  legend.SetRasterMode(RasterMode::CopyPen);
  legend.SetPenWidth(3);
  // Each bar stands level with the middle of its row of lstShiki, whose rows are taller than
  // the 12 pixels the bars were once spaced by; both boxes share their top edge. The rows are
  // measured in window pixels and the legend is drawn in design pixels, whatever the zoom.
  const int firstRowTop = lstShiki_->viewport()->mapTo(form_, QPoint(0, 0)).y() - pctColor_->y() -
                          pctColor_->frameWidth();
  for (const LegendBar& bar : legendBars_) {
    const auto y =
        static_cast<float>((firstRowTop + listRowHeight_ / 2 + bar.row * listRowHeight_) / zoom_);
    legend.DrawLine(0.0f, y, width, y, bar.colour);
  }
}

}  // namespace kaznel
