// The floor for the program's start-up: a bare Qt window with a 323 x 323 image, two list
// boxes, a few labels and buttons, with the same first-paint probe and, as the program has,
// Qt's own Japanese translation loaded.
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
  units->addItems({"one", "two", "three"});
  auto* formulas = new QListWidget(&window);
  formulas->setGeometry(176, 64, 129, 266);
  formulas->addItems({"y=x^2", "y=-1/2x^2"});
  auto* label = new QLabel("(0,0)", &window);
  label->setGeometry(192, 16, 89, 17);
  auto* button = new QPushButton("OK", &window);
  button->setGeometry(40, 280, 57, 25);
  window.show();
  return QApplication::exec();
}
