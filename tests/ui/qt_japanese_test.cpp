// Qt's own dialogs speak Japanese whatever the locale.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include "ui/program.h"

namespace kaznel::testing {
namespace {

TEST(QtJapaneseTest, StandardButtonsAreJapaneseInAnEnglishLocale) {
  // The default locale is kept and restored at the end, so the English default set here does not
  // reach later tests.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // The returned translator is installed on the application; the test removes and deletes it
  // itself before restoring the locale.
  QTranslator* translator = InstallQtJapanese(*QCoreApplication::instance());
  ASSERT_NE(translator, nullptr) << "Qt's Japanese translation (qt6-translations-l10n) is missing";
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Save);
  // The buttons are made after the translator is installed, so their texts come from the Japanese
  // catalogue despite the English locale.
  EXPECT_TRUE(
      buttons.button(QDialogButtonBox::Cancel)->text().startsWith(QString::fromUtf8("キャンセル")));
  EXPECT_TRUE(buttons.button(QDialogButtonBox::Save)->text().startsWith(QString::fromUtf8("保存")));
  QCoreApplication::removeTranslator(translator);
  delete translator;
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace kaznel::testing
