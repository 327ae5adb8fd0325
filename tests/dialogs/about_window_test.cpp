#include "dialogs/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace kaznel {
namespace {

TEST(AboutWindowTest, CentredWithoutLiftShowingTheVersion) {
  AboutWindow about;
  EXPECT_EQ(about.objectName(), "frmAbout");
  EXPECT_EQ(about.windowTitle(), "バージョン情報");
  EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "Version 1.50 04/03/01");
  EXPECT_EQ(about.findChild<QLabel*>("Label1")->text(), "Kaznel");
  EXPECT_EQ(about.findChild<QLabel*>("Label4")->text(), "Morivale");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize outer = about.frameGeometry().size();
  EXPECT_EQ(about.pos(), QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                screen.top() + (screen.height() - outer.height()) / 2));
}

TEST(AboutWindowTest, CloseButtonHidesAndTheCloseBoxDestroys) {
  QPointer<AboutWindow> about = new AboutWindow;
  about->show();
  auto* command1 = about->findChild<QPushButton*>("Command1");
  EXPECT_EQ(command1->text(), "閉じる(&C)");
  EXPECT_EQ(about->focusWidget(), command1);
  QTest::mouseClick(command1, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(about.isNull());
  EXPECT_FALSE(about->isVisible());
  about->show();
  QTest::keyClick(about, Qt::Key_Escape);
  EXPECT_TRUE(about->isVisible()) << "Esc does not close the window";
  about->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());
}

}  // namespace
}  // namespace kaznel
