// Where the program's windows come up on a real desktop (an X screen of 1920 x 1080 with the
// openbox window manager, see with_openbox.sh): dialogs over the main window at every zoom, the
// help beside it and never over the grid, the print preview with its whole tool bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "dialogs/print_preview.h"
#include "support/fake_message_service.h"
#include "support/temp_dir.h"
#include "ui/dialog_window_actions.h"
#include "ui/main_window.h"

namespace kaznel::testing {
namespace {

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      GTEST_SKIP() << "needs an X screen with a window manager (with_openbox.sh)";
    }
    window_ = std::make_unique<MainWindow>(messages_, actions_, dir_.path());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  void Settle() {
    for (int i = 0; i < 10; ++i) QTest::qWait(30);
  }
  QRect Screen() const { return window_->screen()->availableGeometry(); }
  QRect Grid() const {
    const QWidget* grid = window_->findChild<QWidget*>(QStringLiteral("pctCood"));
    return {grid->mapToGlobal(QPoint(0, 0)), grid->size()};
  }
  // Moves the main window (its frame) so that its top-left corner is at `at`.
  void MoveWindow(QPoint at) {
    window_->move(at);
    Settle();
  }

  TempDir dir_;
  FakeMessageService messages_;
  DialogWindowActions actions_{[this] { return dir_.path(); }};
  std::unique_ptr<MainWindow> window_;
};

class DialogPlacementTest : public PlacementTest, public ::testing::WithParamInterface<double> {};

// A message box, modal, comes up with its centre on the main window's centre.
TEST_P(DialogPlacementTest, ABoxComesUpOverTheMainWindow) {
  window_->SetZoom(GetParam());
  MoveWindow(QPoint(200, 100));
  QPoint boxCentre;
  QTimer::singleShot(400, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
        boxCentre = box->frameGeometry().center();
        box->done(QMessageBox::Ok);
      }
    }
  });
  QMessageBox box(QMessageBox::Information, QStringLiteral("Kaznel"),
                  QString::fromUtf8("保存する式が、ありません。"), QMessageBox::Ok, window_.get());
  box.exec();
  const QPoint windowCentre = window_->frameGeometry().center();
  EXPECT_LE((boxCentre - windowCentre).manhattanLength(), 24)
      << boxCentre.x() << "," << boxCentre.y() << " for " << windowCentre.x() << ","
      << windowCentre.y();
}

TEST_P(DialogPlacementTest, ThePrintPreviewShowsItsWholeToolBarOnTheScreen) {
  window_->SetZoom(GetParam());
  QPrinter printer;
  QPrintPreviewDialog preview(&printer, window_.get());
  FitPrintPreview(preview);
  preview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  Settle();
  const auto* bar = preview.findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(bar->width(), bar->sizeHint().width()) << "no tool button hidden behind »";
  EXPECT_TRUE(preview.rect().contains(QRect(bar->mapTo(&preview, QPoint(0, 0)), bar->size())));
  EXPECT_TRUE(Screen().contains(preview.frameGeometry()));
  EXPECT_LE(
      (preview.frameGeometry().center() - window_->frameGeometry().center()).manhattanLength(), 24);
  EXPECT_GE(bar->iconSize().height(), static_cast<int>(16 * GetParam()) - 1) << "icons zoom too";
}

INSTANTIATE_TEST_SUITE_P(Zooms, DialogPlacementTest, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) {
                           return "Zoom" + std::to_string(static_cast<int>(info.param * 100));
                         });

// Help beside the window where there is room, else off the grid; open while the window is used.
TEST_F(PlacementTest, HelpOpensBesideTheWindowAndNeverOverTheGrid) {
  for (const QPoint at : {QPoint(100, 100), QPoint(1920 - 660, 100)}) {
    MoveWindow(at);
    window_->HelpCommand();
    auto* help = window_->findChild<QDialog*>(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    Settle();
    EXPECT_FALSE(help->isModal());
    EXPECT_FALSE(help->frameGeometry().intersects(window_->frameGeometry()))
        << at.x() << ": beside the window";
    EXPECT_TRUE(Screen().contains(help->frameGeometry()));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible()) << "Esc puts it away";
  }
  window_->showMaximized();
  Settle();
  window_->HelpCommand();
  auto* help = window_->findChild<QDialog*>(QStringLiteral("frmHelp"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  Settle();
  EXPECT_FALSE(help->frameGeometry().intersects(Grid()))
      << "over the list's side: " << help->frameGeometry().x() << "," << help->frameGeometry().y()
      << " " << help->frameGeometry().width() << "x" << help->frameGeometry().height() << " grid "
      << Grid().x() << "," << Grid().y() << " " << Grid().width();
  EXPECT_TRUE(Screen().contains(help->frameGeometry()));
  // The window goes on working while the help is open.
  window_->Logic().Formulas().Add({"y=x^2", {0, 0, 1, 1, -99, 99}});
  window_->DisplayAll();
  EXPECT_TRUE(help->isVisible());
}

}  // namespace
}  // namespace kaznel::testing
