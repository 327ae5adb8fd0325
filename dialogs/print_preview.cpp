/*
 * Sizes and shows a modal print preview: ShowPrintPreview builds the dialog over a high-resolution
 * printer, has FitPrintPreview size it against the parent's screen (else its own), and passes each
 * paint request on to the caller's drawing function.
 */
#include "dialogs/print_preview.h"

#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

namespace kaznel {

void FitPrintPreview(QDialog& preview) {
  preview.ensurePolished();
  const QScreen* screen =
      preview.parentWidget() != nullptr ? preview.parentWidget()->screen() : preview.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // On an available area 1920 pixels wide the width starts at 1280; a wider tool bar plus the
  // layout's side margins raises it, and the resize below caps it at 1904.
  int width = area.width() * 2 / 3;
  if (const auto* bar = preview.findChild<QToolBar*>()) {
    const QMargins margins =
        preview.layout() != nullptr ? preview.layout()->contentsMargins() : QMargins();
    width = std::max(width, bar->sizeHint().width() + margins.left() + margins.right());
  }
  // The client area: the window manager's frame comes around it, and must fit too.
  preview.resize(std::min(width, area.width() - 16), area.height() * 4 / 5);
}

void ShowPrintPreview(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  FitPrintPreview(preview);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  preview.exec();
}

}  // namespace kaznel
