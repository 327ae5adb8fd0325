/*
 * Checks the version window two ways. Shown plainly, its names, its texts and its placement are
 * compared, with the placement centred on the primary screen's available area. Opened modally
 * through RunModal, clicks and keys run from a zero-delay timer while exec() is running. The modal
 * test holds the window in a QPointer, so after each run it can tell a hidden window from a
 * deleted one.
 */
#include "dialogs/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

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
  // Centring uses the frame size, not the client size, and has no upward lift. For example, a
  // 1000x700 area at (0,0) and a 300x200 frame give (350, 250).
  EXPECT_EQ(about.pos(), QPoint(screen.left() + (screen.width() - outer.width()) / 2,
                                screen.top() + (screen.height() - outer.height()) / 2));
}

// Opened modally with exec(), as the main window does; `whileOpen` runs inside.
void RunModal(QDialog& window, const std::function<void()>& whileOpen) {
  // The timer fires only after exec() has started its event loop, so whileOpen sees the open modal
  // window. With the window as the context object, the call is dropped if the window is destroyed
  // before it fires.
  QTimer::singleShot(0, &window, whileOpen);
  window.exec();
  // Runs any deletion the window scheduled while closing right away, so the caller's QPointer is
  // already null if the window was destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutWindowTest, CloseButtonHidesAndTheCloseBoxDestroys) {
  QPointer<AboutWindow> about = new AboutWindow;
  auto* command1 = about->findChild<QPushButton*>("Command1");
  EXPECT_EQ(command1->text(), "閉じる(&C)");
  bool focused = false;
  RunModal(*about, [&] {
    focused = about->focusWidget() == command1;
    // Moves the window so that the second run can show whether hiding it kept the position.
    about->move(21, 34);
    QTest::mouseClick(command1, Qt::LeftButton);
  });
  EXPECT_TRUE(focused);
  ASSERT_FALSE(about.isNull()) << "Command1 only hides the window";
  EXPECT_FALSE(about->isVisible());
  bool escClosed = true;
  QPoint reopenedAt;
  RunModal(*about, [&] {
    reopenedAt = about->pos();
    QTest::keyClick(about, Qt::Key_Escape);
    escClosed = !about->isVisible();
    // Closes the window as the close box does, which ends exec() and, as the last check expects,
    // destroys the window.
    about->close();
  });
  EXPECT_EQ(reopenedAt, QPoint(21, 34)) << "a hidden window opens again where it was";
  EXPECT_FALSE(escClosed) << "Esc does not close the window";
  EXPECT_TRUE(about.isNull()) << "the close box destroys the window";
}

}  // namespace
}  // namespace kaznel
