// main() of the zoom tests: the offscreen platform with a screen large enough for 300 %, also
// at a device-pixel ratio of 2, unless KAZNEL_TEST_SCREEN names another screen file.
#include <gtest/gtest.h>
#include <QApplication>

#include "render_qt/fonts.h"

int main(int argc, char** argv) {
  QByteArray screen = qgetenv("KAZNEL_TEST_SCREEN");
  if (screen.isEmpty()) screen = KAZNEL_LARGE_SCREEN;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  kaznel::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
