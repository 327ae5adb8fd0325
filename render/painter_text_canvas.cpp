#include "render/painter_text_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "render/raster_surface.h"

namespace kaznel {

namespace {

// The strip gives a character with its following space two cells of 8 pixels. A full-width
// sign such as "≦" is wider than that in a Mincho face and would run into the next character,
// so on paper it is narrowed to the two cells, less a pixel of air.
constexpr double kTwoCells = 16.0;
constexpr double kAir = 1.0;

// The horizontal squeeze that keeps `line` ("≦ ", a character and its space) within its
// cells; 1 for any other text.
double Squeeze(const QFontMetricsF& metrics, const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.size() != 1 || line.size() < 2) return 1.0;
  const double width = metrics.horizontalAdvance(trimmed);
  return width > kTwoCells - kAir ? (kTwoCells - kAir) / width : 1.0;
}

}  // namespace

PainterTextCanvas::PainterTextCanvas(QPainter* painter, const std::string& fontFamily, float points,
                                     QColor colour)
    : painter_(painter), font_(QString::fromStdString(fontFamily)), colour_(colour) {
  font_.setBold(true);
  SetFontSize(points);
}

void PainterTextCanvas::Clear() {
  x_ = 0.0;
  y_ = 0.0;
}

void PainterTextCanvas::MoveTo(float x, float y) {
  x_ = x;
  y_ = y;
}

void PainterTextCanvas::PrintText(const std::string& text) {
  const QFontMetricsF metrics(font_);
  std::size_t begin = 0;
  for (;;) {
    const std::size_t lineBreak = text.find("\r\n", begin);
    const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
    const QString line =
        QString::fromUtf8(text.data() + begin, static_cast<qsizetype>(end - begin));
    if (!line.isEmpty()) {
      const double squeeze = Squeeze(metrics, line);
      right_ = std::max(right_, x_ + squeeze * metrics.horizontalAdvance(line));
      if (painter_ != nullptr) {
        painter_->save();
        painter_->translate(x_, y_ + metrics.ascent());
        painter_->scale(squeeze, 1.0);
        painter_->setFont(font_);
        painter_->setPen(colour_);
        painter_->drawText(QPointF(0.0, 0.0), line);
        painter_->restore();
      }
    }
    x_ = 0.0;
    y_ += metrics.lineSpacing();
    if (lineBreak == std::string::npos) break;
    begin = lineBreak + 2;
  }
}

void PainterTextCanvas::SetFontSize(float points) { font_.setPixelSize(DesignPixelSize(points)); }

}  // namespace kaznel
