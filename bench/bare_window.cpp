// The floor for the program's start-up: a bare Qt window with a 323 x 323 image, two list
// boxes, a few labels and buttons, with the same first-paint probe and, as the program has,
// Qt's own Japanese translation loaded. Its texts are Japanese, as every window of a Japanese
// program's is: Qt then loads a Japanese font, as any such window must, and the program is
// measured by what it adds to that. The lists hold as much text as the program's first frame
// shows (its lesson units' titles), in the face that Qt chooses for Japanese.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kaznel::bench::FirstPaintProbe probe;
  app.installEventFilter(&probe);
  QTranslator translator;
  if (translator.load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }

  QWidget window;
  window.setWindowTitle("Kaznel bare window");
  window.resize(632, 400);
  QImage image(323, 323, QImage::Format_RGB32);
  image.fill(Qt::white);
  auto* picture = new QLabel(&window);
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setGeometry(304, 64, 323, 323);
  auto* units = new QListWidget(&window);
  units->setGeometry(8, 24, 137, 146);
  units->addItems({"1. y=ax^2 のグラフ（a>0）", "2. y=ax^2 のグラフ（a<0）", "3. a が分数のとき",
                   "4. 変域が a≦x≦b のとき", "5. 変域が x≧a, x≦a のとき", "6. x 軸方向への平行移動",
                   "7. y 軸方向への平行移動", "8. 頂点が (p, q) のグラフ"});
  auto* formulas = new QListWidget(&window);
  formulas->setGeometry(176, 64, 129, 266);
  formulas->addItems({"y=x^2", "y=-1/2x^2"});
  auto* label = new QLabel("座標 (0,0)", &window);
  label->setGeometry(192, 16, 89, 17);
  auto* button = new QPushButton("全削除", &window);
  button->setGeometry(40, 280, 57, 25);
  window.show();
  return QApplication::exec();
}
