#pragma once

#include <QString>
#include <optional>

namespace kaznel {

// The zoom given as text: a percentage ("150", "150%") or a factor ("1.5"), one of the levels
// of the 拡大表示 menu. Nothing for any other text.
std::optional<double> ParseZoom(const QString& text);

// The zoom chosen in the menu at the end of the last run (QSettings), 1 when none was kept.
double StoredZoom();
void StoreZoom(double zoom);

}  // namespace kaznel
