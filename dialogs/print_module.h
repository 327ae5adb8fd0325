#pragma once

// The print module: the print preview and Qt's printing library, in a shared object of their
// own (kaznel_print.so) that the program loads at its first print, so that a run that never
// prints never loads them. The module exports one function, found by kPrintEntryName.

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace kaznel {

inline constexpr const char* kPrintModuleFile = "kaznel_print.so";
inline constexpr const char* kPrintEntryName = "KaznelPrintWithPreview";

// Shows the print preview modal to `parent` until it is closed; `paint` draws the pages on the
// printer it is given, for the preview and again for printing.
using PrintEntry = void (*)(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace kaznel
