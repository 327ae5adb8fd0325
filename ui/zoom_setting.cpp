/*
 * Keeps the menu's zoom in QSettings as a whole percentage and reads it back through ParseZoom, so
 * only a known level returns.
 */
#include "ui/zoom_setting.h"

#include <QSettings>
#include <cmath>

#include "widgets/window_zoom.h"

namespace kaznel {

namespace {

constexpr const char* kZoomKey = "view/zoomPercent";

QSettings Settings() { return QSettings(QStringLiteral("Kaznel"), QStringLiteral("Kaznel")); }

}  // namespace

std::optional<double> ParseZoom(const QString& text) {
  QString number = text.trimmed();
  if (number.endsWith(QLatin1Char('%'))) number.chop(1);
  bool ok = false;
  double value = number.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // Factors run up to 3, percentages start at 100: the two never meet.
  if (value >= 100.0) value /= 100.0;
  for (const double level : kZoomLevels) {
    // A small tolerance lets a stored percentage divided by 100 match a level despite
    // floating-point rounding.
    if (std::fabs(value - level) < 1e-9) return level;
  }
  return std::nullopt;
}

double StoredZoom() {
  const QVariant stored = Settings().value(QString::fromLatin1(kZoomKey));
  if (!stored.isValid()) return 1.0;
  return ParseZoom(stored.toString()).value_or(1.0);
}

void StoreZoom(double zoom) {
  QSettings settings = Settings();
  // Stored as an int percentage, so 1.5 becomes 150, and ParseZoom divides any value of 100 or
  // more by 100 again.
  settings.setValue(QString::fromLatin1(kZoomKey), static_cast<int>(std::lround(zoom * 100.0)));
}

}  // namespace kaznel
