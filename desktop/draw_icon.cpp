// draw_icon SIZE OUTPUT: draws the program's icon, a grid with its axes and two parabolas, as
// a SIZE x SIZE PNG for the desktop's icon theme. Each size is drawn for itself: the frame,
// the grid lines and the axes fall on whole pixels at that size, fewer grid lines at the
// small sizes, and the curves keep a stroke that stays visible. The scalable icon
// (resources/icons/org.kaznel.Kaznel.svg) shows the same picture.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The picture is designed on a 32-unit square; `unit` is the pixels of one unit.
struct Design {
  int size;
  double unit;
  int margin;     // pixels between the image's edge and the frame
  int gridLines;  // grid lines on each side of an axis
  double curveWidth;
};

Design DesignFor(int size) {
  const int margin = std::max(1, static_cast<int>(std::lround(size / 16.0)));
  const int lines = size < 20 ? 1 : (size < 40 ? 2 : 3);
  return {size, size / 32.0, margin, lines, std::max(1.4, size / 16.0)};
}

// The pixel centre nearest to `x`, so that a one-pixel line covers one pixel column.
double Snap(double x) { return std::floor(x) + 0.5; }

void DrawGrid(QPainter& p, const Design& d) {
  const double low = d.margin;
  const double high = d.size - d.margin;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(low, low, high - low, high - low));
  const double centre = Snap(d.size / 2.0 - 0.5);
  const double step = (high - low) / 2.0 / (d.gridLines + 1);
  p.setPen(QPen(QColor(190, 190, 190), 1.0, Qt::SolidLine, Qt::FlatCap));
  for (int i = 1; i <= d.gridLines; ++i) {
    for (const double at : {Snap(centre - i * step), Snap(centre + i * step)}) {
      p.drawLine(QPointF(at, low), QPointF(at, high));
      p.drawLine(QPointF(low, at), QPointF(high, at));
    }
  }
  p.setPen(QPen(QColor(60, 60, 60), 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(centre, low), QPointF(centre, high));
  p.drawLine(QPointF(low, centre), QPointF(high, centre));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(100, 100, 100), 1.0));
  p.drawRect(QRectF(low + 0.5, low + 0.5, high - low - 1.0, high - low - 1.0));
}

// y = vertexY - a (x - 16)^2 in design units, drawn inside the frame.
void DrawParabola(QPainter& p, const Design& d, double vertexY, double a, const QColor& colour) {
  QPainterPath path;
  const int steps = 8 * d.size;
  for (int i = 0; i <= steps; ++i) {
    const double x = 32.0 * i / steps;
    const QPointF point(x * d.unit, (vertexY - a * (x - 16) * (x - 16)) * d.unit);
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  p.save();
  p.setClipRect(QRectF(d.margin, d.margin, d.size - 2 * d.margin, d.size - 2 * d.margin));
  p.setPen(QPen(colour, d.curveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_icon SIZE OUTPUT\n");
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 16 || size > 512) {
    std::fprintf(stderr, "draw_icon: cannot draw at %s pixels\n", argv[1]);
    return 1;
  }
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  {
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const Design design = DesignFor(size);
    DrawGrid(p, design);
    DrawParabola(p, design, 27.0, 0.35, QColor(220, 30, 30));
    DrawParabola(p, design, 6.0, -0.12, QColor(30, 90, 220));
  }
  if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
