// main() of the GUI tests: a QApplication on the offscreen platform (unless the caller chose
// another), with the fonts the program maps, then every test.
#include <gtest/gtest.h>
#include <QApplication>

#include "render_qt/fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  kaznel::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
