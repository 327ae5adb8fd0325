#pragma once

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace kaznel {

// Sizes the print preview `preview` (polished, so zoomed with the program) so that its tool
// bar shows whole, and the page large, within its screen.
void FitPrintPreview(QDialog& preview);

// Shows the print preview of a high-resolution printer, modal to `parent`, until it is closed;
// `paint` draws the pages for the preview and again for printing.
void ShowPrintPreview(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace kaznel
