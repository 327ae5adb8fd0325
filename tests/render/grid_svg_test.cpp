// The empty grid a face shows before it can draw: read back, it is the raster's grid, line for
// line, with the labels where the raster prints them.
#include "render/grid_svg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "render/plot_geometry.h"
#include "render/plotter.h"
#include "render_qt/image_surface.h"

namespace kaznel {
namespace {

struct Label {
  std::string text;
  int x;
  int y;
};

std::vector<Label> LabelsOf(const std::string& svg) {
  std::vector<Label> labels;
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text") {
      const int x = reader.attributes().value("x").toInt();
      const int y = reader.attributes().value("y").toInt();
      labels.push_back({reader.readElementText().toStdString(), x, y});
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return labels;
}

TEST(EmptyGridSvg, LabelsStandWhereTheRasterPrintsThem) {
  const std::vector<Label> labels = LabelsOf(EmptyGridSvg());
  ASSERT_EQ(labels.size(), GridLabels().size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const GridLabel& expected = GridLabels()[i];
    EXPECT_EQ(labels[i].text, expected.text);
    EXPECT_EQ(labels[i].x, std::lround(GridToPixelX(expected.x))) << expected.text;
    EXPECT_EQ(labels[i].y, std::lround(GridToPixelY(expected.y))) << expected.text;
  }
}

// Every pixel away from the labels is the raster's: the lines in their colours, no line a
// pixel off, too long or too wide.
TEST(EmptyGridSvg, LinesCoverTheRastersPixels) {
  ImageSurface raster(GridSurfaceSettings());
  Plotter(raster).DrawGrid();
  const QImage drawn = raster.Image().convertToFormat(QImage::Format_RGB32);

  QSvgRenderer renderer(QByteArray::fromStdString(EmptyGridSvg()));
  ASSERT_TRUE(renderer.isValid());
  QImage shown(drawn.size(), QImage::Format_RGB32);
  shown.fill(Qt::white);
  {
    QPainter painter(&shown);
    renderer.render(&painter, QRectF(0, 0, shown.width(), shown.height()));
  }
  // Qt's SVG renderer sets text on its baseline, whatever its dominant-baseline says; so
  // each label's box reaches a line above its place too.
  const auto nearLabel = [](int x, int y) {
    for (const GridLabel& label : GridLabels()) {
      const double left = GridToPixelX(label.x);
      const double top = GridToPixelY(label.y);
      if (x >= left - 1 && x < left + 40 && y >= top - 26 && y < top + 28) return true;
    }
    return false;
  };
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (nearLabel(x, y)) continue;
      const QColor a = drawn.pixelColor(x, y);
      const QColor b = shown.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) >
          12) {
        if (++differing <= 5) ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kaznel
