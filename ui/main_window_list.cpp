// The formula list on the window: following its scrolling, and the colour legend beside it.
#include <QListWidget>
#include <QPainter>

#include "render/plotter.h"
#include "render_qt/image_surface.h"
#include "render_qt/smooth_grid.h"
#include "render_qt/surface_widget.h"
#include "ui/main_window.h"
#include "ui/qt_list_box.h"

namespace kaznel {

void MainWindow::SyncLegendWithList() { logic_->ListScrolled(lstShikiBox_->TopIndex()); }

void MainWindow::ShowLegend(const std::vector<LegendBar>& bars) {
  legendBars_ = bars;
  DrawColorLegend();
}

void MainWindow::PaintSmoothGrid(QPainter& painter, double scale) {
  // Only a zoomed grid is painted smooth: at 100 % the lines are never needed on their own.
  if (gridLines_ == nullptr) {
    gridLines_ = std::make_unique<ImageSurface>(GridSurfaceSettings());
    Plotter(*gridLines_).DrawGrid();
  }
  if (gridLines_->Scale() != scale) gridLines_->SetScale(scale);
  painter.drawImage(QRectF(0, 0, gridLines_->Width(), gridLines_->Height()), gridLines_->Image());
  // The curves pass through the middle of the blocks that the raster's lines fill.
  painter.translate(kSmoothPixelCentre, kSmoothPixelCentre);
  PaintGridPicture(painter, logic_->Picture());
}

void MainWindow::ShowHiddenFormulas(const std::vector<bool>& hidden) {
  const QBrush greyed = palette().brush(QPalette::Disabled, QPalette::Text);
  for (int i = 0; i < lstShiki_->count() && i < static_cast<int>(hidden.size()); ++i) {
    lstShiki_->item(i)->setForeground(hidden[static_cast<std::size_t>(i)] ? greyed : QBrush());
  }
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
    if (!bar.hidden) {
      legend.DrawLine(0.0f, y, width, y, bar.colour);
      continue;
    }
    // Hollow: the outline of the bar that a shown curve has.
    legend.SetPenWidth(1);
    legend.DrawLine(0.0f, y - 1.0f, width - 1.0f, y - 1.0f, bar.colour);
    legend.DrawLine(0.0f, y + 1.0f, width - 1.0f, y + 1.0f, bar.colour);
    legend.DrawLine(0.0f, y - 1.0f, 0.0f, y + 1.0f, bar.colour);
    legend.DrawLine(width - 1.0f, y - 1.0f, width - 1.0f, y + 1.0f, bar.colour);
    legend.SetPenWidth(3);
  }
}

}  // namespace kaznel
