// scale_icon SOURCE SIZE OUTPUT: writes the program's picture SOURCE as a SIZE x SIZE PNG for
// the desktop's icon theme. The picture is small and drawn on a pixel grid, so it is first
// enlarged by whole pixels (no blur at the enlargement) and then halved smoothly, which keeps
// its lines crisp at every size and only softens their edges by half a pixel.
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: scale_icon SOURCE SIZE OUTPUT\n");
    return 2;
  }
  const QImage source(QString::fromLocal8Bit(argv[1]));
  const int size = std::atoi(argv[2]);
  if (source.isNull() || size <= 0 || source.width() != source.height()) {
    std::fprintf(stderr, "scale_icon: cannot use %s at %s pixels\n", argv[1], argv[2]);
    return 1;
  }
  const int factor = (2 * size + source.width() - 1) / source.width();
  const QImage enlarged = source.convertToFormat(QImage::Format_ARGB32)
                              .scaled(source.size() * factor, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
  const QImage icon =
      enlarged.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
