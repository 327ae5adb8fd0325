// The print module's one export (see print_module.h).
#include <QtGlobal>

#include "dialogs/print_module.h"
#include "dialogs/print_preview.h"

extern "C" Q_DECL_EXPORT void KaznelPrintWithPreview(
    QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
  kaznel::ShowPrintPreview(parent, paint);
}

// The program calls the export through this type: a change on either side must show here.
static_assert(std::is_same_v<decltype(&KaznelPrintWithPreview), kaznel::PrintEntry>);
