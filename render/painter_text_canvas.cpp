#include "render/painter_text_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "render/raster_surface.h"

namespace kaznel {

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
      right_ = std::max(right_, x_ + metrics.horizontalAdvance(line));
      if (painter_ != nullptr) {
        painter_->setFont(font_);
        painter_->setPen(colour_);
        painter_->drawText(QPointF(x_, y_ + metrics.ascent()), line);
      }
    }
    x_ = 0.0;
    y_ += metrics.lineSpacing();
    if (lineBreak == std::string::npos) break;
    begin = lineBreak + 2;
  }
}

void PainterTextCanvas::SetFontSize(float points) {
  font_.setPixelSize(DesignPixelSize(points));
}

}  // namespace kaznel
