// Paints the window icons, picture-button icons, the OK/Cancel pictures and the fish of the
// decoration, and writes them as PNG files into the folder named on the command line.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Painter = std::function<void(QPainter&)>;

// Gives each picture a fresh transparent ARGB32 canvas and its own antialiased painter, so no pen,
// brush or transform carries over from one picture to the next. It returns false, and names the
// path on stderr, when the file cannot be written. QImage::save picks PNG from the ".png" suffix.
bool Write(const QString& folder, const char* name, int width, int height, const Painter& paint) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  // Ends the painting before saving so the image holds every stroke and no longer has an active
  // painter.
  p.end();
  const QString path = folder + "/" + name + ".png";
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// A small coordinate grid with axes, in the rectangle r.
void Grid(QPainter& p, const QRectF& r) {
  // White cells, then five light lines each way at sixths of the rectangle. For r = (2, 2, 28, 28)
  // the verticals fall at about 6.67, 11.33, 16, 20.67 and 25.33, so the darker axis through the
  // centre (16) covers the third line.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(QPen(QColor(190, 190, 190), 0.8));
  for (int i = 1; i < 6; ++i) {
    const double x = r.left() + r.width() * i / 6;
    const double y = r.top() + r.height() * i / 6;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
  p.setPen(QPen(QColor(60, 60, 60), 1.0));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(100, 100, 100), 1.0));
  // Inset by half a pixel so the 1-wide border stroke lies just inside r rather than straddling
  // its edge.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// y = a x^2 through the rectangle, vertex at (cx, cy).
void Parabola(QPainter& p, const QRectF& r, double cx, double cy, double a, const QColor& c,
              double width) {
  // Samples the curve every half pixel across r and joins the samples with straight lines. A
  // positive a bends the arms upward on screen, because y grows downward.
  QPainterPath path;
  bool first = true;
  for (double x = r.left(); x <= r.right(); x += 0.5) {
    const double y = cy - a * (x - cx) * (x - cx);
    // A sample more than 2 px above or below r is skipped and breaks the path, so the next sample
    // in range starts a new subpath. For cx = 16, cy = 27 and a = 0.35, y drops below 0 once |x -
    // 16| exceeds about 8.8, so only x from about 7.2 to 24.8 is drawn.
    if (y < r.top() - 2 || y > r.bottom() + 2) {
      first = true;
      continue;
    }
    if (first)
      path.moveTo(x, y);
    else
      path.lineTo(x, y);
    first = false;
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

// Red upward parabola with its vertex near the bottom, blue downward one from near the top. The
// blue one, with a = -0.12, reaches only y = 6 + 0.12 * 196 = 29.5 at the edges, so it spans the
// whole width.
void AppIcon(QPainter& p) {
  const QRectF r(2, 2, 28, 28);
  Grid(p, r);
  Parabola(p, r, 16, 27, 0.35, QColor(220, 30, 30), 2.2);
  Parabola(p, r, 16, 6, -0.12, QColor(30, 90, 220), 2.0);
}

// Both pages are closed shapes sharing the spine from (16, 8) to (16, 28), mirrored about x = 16.
// Ruled lines go on the left page and the question mark on the right.
void HelpWindowIcon(QPainter& p) {
  // An open book with a question mark.
  p.setPen(QPen(QColor(40, 80, 40), 1.2));
  p.setBrush(QColor(240, 255, 240));
  QPainterPath left;
  left.moveTo(16, 8);
  left.cubicTo(11, 5, 6, 5, 2, 7);
  left.lineTo(2, 27);
  left.cubicTo(6, 25, 11, 25, 16, 28);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(16, 8);
  right.cubicTo(21, 5, 26, 5, 30, 7);
  right.lineTo(30, 27);
  right.cubicTo(26, 25, 21, 25, 16, 28);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(0, 128, 0), 0.8));
  for (int i = 0; i < 4; ++i) {
    const double y = 11 + i * 4;
    p.drawLine(QPointF(5, y), QPointF(13, y + 0.5));
  }
  // The pixel size replaces the point size given to the constructor, so the glyph size does not
  // depend on the image's resolution.
  QFont font("DejaVu Sans", 13, QFont::Bold);
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(QColor(200, 40, 40));
  p.drawText(QRectF(16, 7, 14, 20), Qt::AlignCenter, "?");
}

// A vertical gradient from a lighter shade of face at the top to a darker one at the bottom,
// outlined by a still darker 1-px rounded border inset half a pixel to stay inside r.
void ButtonFace(QPainter& p, const QRectF& r, const QColor& face) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, face.lighter(130));
  g.setColorAt(1, face.darker(115));
  p.setPen(QPen(face.darker(160), 1.0));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// A bin that narrows toward the bottom, with a lid and handle above it and three ribs down its
// front.
void AllClearIcon(QPainter& p) {
  // A dust bin: every formula goes.
  ButtonFace(p, QRectF(0, 0, 33, 25), QColor(255, 236, 200));
  p.setPen(QPen(QColor(70, 70, 90), 1.2));
  p.setBrush(QColor(150, 160, 185));
  QPainterPath bin;
  bin.moveTo(11, 8);
  bin.lineTo(22, 8);
  bin.lineTo(20.5, 22);
  bin.lineTo(12.5, 22);
  bin.closeSubpath();
  p.drawPath(bin);
  p.drawRect(QRectF(9.5, 5, 14, 3));
  p.drawRect(QRectF(14.5, 3, 4, 2));
  for (double x : {14.0, 16.5, 19.0}) p.drawLine(QPointF(x, 10), QPointF(x, 20));
}

// The disc and the text box are both centred on (16.5, 12.5), the middle of the 33 x 25 face, so
// the question mark sits centred in the disc.
void HelpIcon(QPainter& p) {
  ButtonFace(p, QRectF(0, 0, 33, 25), QColor(210, 230, 255));
  p.setPen(QPen(QColor(20, 60, 150), 1.0));
  p.setBrush(QColor(50, 110, 220));
  p.drawEllipse(QPointF(16.5, 12.5), 9, 9);
  QFont font("DejaVu Sans", 11, QFont::Bold);
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(7.5, 3.5, 18, 18), Qt::AlignCenter, "?");
}

// The dark rectangle is the doorway. The lighter quadrilateral hinged on its left edge is the door
// standing open, with its free edge 2 px lower. The arrow's shaft and both head strokes meet at
// (27.5, 13).
void EndIcon(QPainter& p) {
  // An open door with an arrow leaving through it.
  ButtonFace(p, QRectF(0, 0, 33, 25), QColor(255, 215, 215));
  p.setPen(QPen(QColor(90, 50, 20), 1.0));
  p.setBrush(QColor(120, 70, 30));
  p.drawRect(QRectF(6, 4, 11, 18));
  p.setBrush(QColor(200, 140, 70));
  QPainterPath door;
  door.moveTo(6, 4);
  door.lineTo(12, 6);
  door.lineTo(12, 24);
  door.lineTo(6, 22);
  door.closeSubpath();
  p.drawPath(door);
  p.setPen(QPen(QColor(200, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(16, 13), QPointF(27, 13));
  p.drawLine(QPointF(23, 9), QPointF(27.5, 13));
  p.drawLine(QPointF(23, 17), QPointF(27.5, 13));
}

// The same two parabolas as the window icon, on a smaller grid centred at (16, 12.5) with gentler
// curvature.
void DispAllIcon(QPainter& p) {
  ButtonFace(p, QRectF(0, 0, 32, 25), QColor(215, 245, 215));
  const QRectF r(5, 3, 22, 19);
  Grid(p, r);
  Parabola(p, r, 16, 21, 0.28, QColor(220, 30, 30), 1.8);
  Parabola(p, r, 16, 5, -0.1, QColor(30, 90, 220), 1.6);
}

void SenClearIcon(QPainter& p) {
  // An eraser wiping a curve off the grid.
  ButtonFace(p, QRectF(0, 0, 32, 25), QColor(245, 235, 255));
  const QRectF r(3, 3, 20, 19);
  Grid(p, r);
  // The parabola is given a rectangle only 9 wide, so x is sampled only up to 12. Its vertex at x
  // = 13 is never reached, and only the left arm, from about x = 4.8, shows beside the eraser.
  Parabola(p, QRectF(3, 3, 9, 19), 13, 21, 0.3, QColor(220, 30, 30), 1.6);
  // The eraser is drawn around its own origin, tilted 35 degrees. save and restore take that
  // transform off again.
  p.save();
  p.translate(21, 13);
  p.rotate(-35);
  p.setPen(QPen(QColor(80, 60, 90), 1.0));
  p.setBrush(QColor(240, 120, 160));
  p.drawRoundedRect(QRectF(-8, -4.5, 9, 9), 1.5, 1.5);
  p.setBrush(QColor(90, 120, 230));
  p.drawRoundedRect(QRectF(1, -4.5, 8, 9), 1.5, 1.5);
  p.restore();
}

// The rocket is drawn nose up along the y axis around the image centre. The 45-degree turn
// (clockwise on screen) sends the nose at (0, -15) toward the upper right. The flame and fins are
// drawn first so the body covers their roots.
void Rocket(QPainter& p) {
  p.translate(16, 16);
  p.rotate(45);
  // Flame.
  QPainterPath flame;
  flame.moveTo(-4, 9);
  flame.quadTo(0, 20, 4, 9);
  flame.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 150, 20));
  p.drawPath(flame);
  p.setBrush(QColor(255, 230, 60));
  QPainterPath inner;
  inner.moveTo(-2, 9);
  inner.quadTo(0, 15, 2, 9);
  inner.closeSubpath();
  p.drawPath(inner);
  // Fins.
  p.setPen(QPen(QColor(120, 10, 10), 0.8));
  p.setBrush(QColor(215, 30, 30));
  QPainterPath fins;
  fins.moveTo(-4, 2);
  fins.lineTo(-9, 10);
  fins.lineTo(-4, 8);
  fins.closeSubpath();
  fins.moveTo(4, 2);
  fins.lineTo(9, 10);
  fins.lineTo(4, 8);
  fins.closeSubpath();
  p.drawPath(fins);
  // Body.
  QPainterPath body;
  body.moveTo(0, -15);
  body.cubicTo(6, -10, 5, 2, 4, 9);
  body.lineTo(-4, 9);
  body.cubicTo(-5, 2, -6, -10, 0, -15);
  // A horizontal gradient across the body's width, brightest left of centre, to make the hull look
  // round.
  QLinearGradient g(-5, 0, 5, 0);
  g.setColorAt(0, QColor(170, 175, 190));
  g.setColorAt(0.45, QColor(250, 250, 255));
  g.setColorAt(1, QColor(140, 145, 160));
  p.setPen(QPen(QColor(60, 60, 80), 0.9));
  p.setBrush(g);
  p.drawPath(body);
  // Nose and window.
  QPainterPath nose;
  nose.moveTo(0, -15);
  nose.cubicTo(3, -13, 4, -10, 4.3, -8);
  nose.lineTo(-4.3, -8);
  nose.cubicTo(-4, -10, -3, -13, 0, -15);
  p.setBrush(QColor(215, 30, 30));
  p.drawPath(nose);
  p.setBrush(QColor(80, 170, 255));
  p.drawEllipse(QPointF(0, -3), 2.3, 2.3);
}

void Cross(QPainter& p) {
  // The gradient centre lies up and left of the disc's centre, for a highlight. A radius of 14.5
  // plus the 1-px outline keeps the disc within the 32-px image.
  QRadialGradient g(QPointF(13, 12), 16);
  g.setColorAt(0, QColor(255, 90, 80));
  g.setColorAt(1, QColor(190, 0, 0));
  p.setPen(QPen(QColor(120, 0, 0), 1.0));
  p.setBrush(g);
  p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
  p.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(22, 22));
  p.drawLine(QPointF(22, 10), QPointF(10, 22));
}

// One fish facing left: body colours, a stripe pattern and the shape of body and tail.
struct Fish {
  // The top of the body gradient; belly is its bottom, fin fills the tail and fins, and every
  // outline is a darker shade of one of these.
  QColor body;
  QColor belly;
  QColor fin;
  double length;  // body half-length
  double height;  // body half-height
  int stripes;    // vertical stripes
  bool spots;
  bool forkedTail;
};

// Everything is placed around (15, 16). The tail and fins are painted before the body so the body
// ellipse hides where they join it.
void PaintFish(QPainter& p, const Fish& f) {
  const QPointF c(15, 16);
  // Tail on the right, since the fish faces left.
  const double tailX = c.x() + f.length - 1;
  QPainterPath tail;
  tail.moveTo(tailX, c.y());
  if (f.forkedTail) {
    // The forked tail's notch reaches in to x = 27.5; the plain tail instead has a concave curve
    // at its far edge.
    tail.lineTo(31, c.y() - f.height - 1);
    tail.lineTo(27.5, c.y());
    tail.lineTo(31, c.y() + f.height + 1);
  } else {
    tail.lineTo(31, c.y() - f.height);
    tail.quadTo(29, c.y(), 31, c.y() + f.height);
  }
  tail.closeSubpath();
  p.setPen(QPen(f.fin.darker(150), 0.8));
  p.setBrush(f.fin);
  p.drawPath(tail);
  // Dorsal and belly fins.
  QPainterPath fins;
  fins.moveTo(c.x() - f.length * 0.3, c.y() - f.height + 1);
  fins.quadTo(c.x() + 2, c.y() - f.height - 5, c.x() + f.length * 0.5, c.y() - f.height + 1.5);
  fins.closeSubpath();
  fins.moveTo(c.x(), c.y() + f.height - 1);
  fins.quadTo(c.x() + 3, c.y() + f.height + 3.5, c.x() + f.length * 0.45, c.y() + f.height - 1.5);
  fins.closeSubpath();
  p.drawPath(fins);
  // Body.
  QLinearGradient g(0, c.y() - f.height, 0, c.y() + f.height);
  g.setColorAt(0, f.body.darker(110));
  g.setColorAt(0.55, f.body);
  g.setColorAt(1, f.belly);
  p.setPen(QPen(f.body.darker(170), 0.9));
  p.setBrush(g);
  const QRectF bodyRect(c.x() - f.length, c.y() - f.height, 2 * f.length, 2 * f.height);
  p.drawEllipse(bodyRect);
  p.save();
  QPainterPath clip;
  clip.addEllipse(bodyRect);
  // Stripes and spots are clipped to the body ellipse; the restore below lifts the clip before the
  // eye and mouth are drawn.
  p.setClipPath(clip);
  p.setPen(QPen(f.body.darker(180), 1.6));
  for (int i = 0; i < f.stripes; ++i) {
    // Stripes start 0.35 of the half-length left of centre and are spaced 1.1 half-lengths divided
    // by the count. For fish 2 (half-length 10, three stripes) they fall at about 11.5, 15.17 and
    // 18.83.
    const double x = c.x() - f.length * 0.35 + i * (f.length * 1.1 / std::max(1, f.stripes));
    p.drawLine(QPointF(x, c.y() - f.height), QPointF(x + 1, c.y() + f.height));
  }
  if (f.spots) {
    p.setPen(Qt::NoPen);
    p.setBrush(f.body.darker(170));
    for (const QPointF& s :
         {QPointF(2, -3), QPointF(6, 1), QPointF(-1, 2), QPointF(9, -2), QPointF(4, -6)}) {
      p.drawEllipse(c + s, 1.2, 1.2);
    }
  }
  p.restore();
  // Gill line, eye and mouth.
  p.setPen(QPen(f.body.darker(170), 0.9));
  p.setBrush(Qt::NoBrush);
  const double gillX = c.x() - f.length * 0.45;
  // Angles are in sixteenths of a degree: the arc from -60 to +60 degrees is the right side of the
  // ellipse, bulging toward the tail.
  p.drawArc(QRectF(gillX - 3, c.y() - f.height * 0.6, 6, f.height * 1.2), -60 * 16, 120 * 16);
  p.setPen(QPen(Qt::black, 0.6));
  p.setBrush(Qt::white);
  // The eye sits 0.65 of the half-length toward the head and a little above centre; the pupil is
  // shifted 0.4 toward the front.
  const QPointF eye(c.x() - f.length * 0.65, c.y() - f.height * 0.3);
  p.drawEllipse(eye, 1.9, 1.9);
  p.setBrush(Qt::black);
  p.drawEllipse(eye - QPointF(0.4, 0), 0.9, 0.9);
  p.setPen(QPen(f.body.darker(200), 0.9));
  p.drawLine(QPointF(c.x() - f.length + 0.5, c.y() + 1.5),
             QPointF(c.x() - f.length + 2.5, c.y() + 1.2));
}

// Seven fish; main's loop count of 7 and the numbers in the file names follow this table's order.
const Fish kFish[7] = {
    {QColor(255, 140, 0), QColor(255, 230, 160), QColor(255, 90, 0), 12, 6.5, 0, false, false},
    {QColor(60, 120, 230), QColor(200, 230, 255), QColor(30, 80, 200), 12, 5, 0, false, true},
    {QColor(250, 220, 40), QColor(255, 250, 200), QColor(40, 40, 40), 10, 8.5, 3, false, false},
    {QColor(230, 60, 80), QColor(255, 200, 200), QColor(200, 30, 60), 12, 7, 0, true, false},
    {QColor(110, 190, 90), QColor(220, 250, 200), QColor(60, 140, 60), 13, 5.5, 0, true, true},
    {QColor(160, 100, 220), QColor(235, 210, 255), QColor(120, 60, 190), 11, 7.5, 2, false, true},
    {QColor(150, 160, 175), QColor(245, 245, 250), QColor(90, 100, 120), 13, 4.5, 4, false, true},
};

}  // namespace

int main(int argc, char** argv) {
  // The application object is created before anything is painted, so text can be drawn with fonts.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: paint_pictures <output folder>\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  // The && chain stops at the first picture that cannot be written, and the remaining files are
  // not written. The exit code is 2 for wrong arguments, 1 for a failed write and 0 when every
  // file was written.
  bool ok = Write(out, "app", 32, 32, AppIcon) &&
            Write(out, "help_window", 32, 32, HelpWindowIcon) &&
            Write(out, "allclear", 33, 25, AllClearIcon) && Write(out, "help", 33, 25, HelpIcon) &&
            Write(out, "end", 33, 25, EndIcon) && Write(out, "dispall", 32, 25, DispAllIcon) &&
            Write(out, "senclear", 32, 25, SenClearIcon) && Write(out, "rocket", 32, 32, Rocket) &&
            Write(out, "cross", 32, 32, Cross);
  for (int i = 0; ok && i < 7; ++i) {
    const Fish& fish = kFish[i];
    const QByteArray left = "fish_left_" + QByteArray::number(i);
    const QByteArray right = "fish_right_" + QByteArray::number(i);
    // The lambdas capture fish by reference, which holds because Write calls them before this
    // iteration ends.
    ok = Write(out, left.constData(), 32, 32, [&](QPainter& p) { PaintFish(p, fish); }) &&
         Write(out, right.constData(), 32, 32, [&](QPainter& p) {
           // The right-facing fish is the mirror image of the left one.
           p.translate(32, 0);
           // After moving the origin to x = 32 and flipping x, a point drawn at x ends up at 32 -
           // x, so the mirrored fish fills the same 32-px image.
           p.scale(-1, 1);
           PaintFish(p, fish);
         });
  }
  return ok ? 0 : 1;
}
