#include "render_qt/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

namespace kaznel {
namespace {

class WindowFontName : public ::testing::TestWithParam<const char*> {};

// Made with the installed family, a font must draw with the face that the window's name
// reached through the substitutions, plain and bold, or the windows would change.
TEST_P(WindowFontName, InstalledFamilyDrawsWithTheSameFace) {
  const QString name = QString::fromUtf8(GetParam());
  const QString installed = InstalledFamily(name);
  ASSERT_TRUE(QFontDatabase::hasFamily(installed)) << installed.toStdString();
  for (const bool bold : {false, true}) {
    QFont byName(name, 10);
    QFont byFamily(installed, 10);
    byName.setBold(bold);
    byFamily.setBold(bold);
    EXPECT_EQ(QFontInfo(byFamily).family(), QFontInfo(byName).family()) << "bold " << bold;
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowFontName,
                         ::testing::Values("ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック",
                                           "ＭＳ Ｐゴシック", "System"));

TEST(InstalledFamily, KeepsAnInstalledFamilyAndANameWithoutInstalledSubstitute) {
  const QString installed = InstalledFamily(QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_EQ(InstalledFamily(installed), installed);
  const QString unknown = QStringLiteral("Kaznel No Such Face");
  QFont::insertSubstitution(unknown, QStringLiteral("Kaznel No Such Face Either"));
  EXPECT_EQ(InstalledFamily(unknown), unknown);
}

}  // namespace
}  // namespace kaznel
