// The keyboard cursor and the focus ring at a zoom, on the large test screen that holds one.
#include <QApplication>

#include "render_qt/surface_widget.h"
#include "ui/window_fixture.h"
#include "widgets/focus_ring.h"

namespace kaznel::testing {
namespace {

class AccessZoomTest : public WindowFixture {
 protected:
  void SetUp() override {
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
  }
};

TEST_F(AccessZoomTest, TheCursorAndTheRingFollowTheZoom) {
  window_->SetZoom(2.0);
  ASSERT_EQ(window_->Zoom(), 2.0);
  auto* grid = Child<SurfaceWidget>("pctCood");
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
  const auto* cursor = Child<CursorOverlay>("pctCoodCursor");
  EXPECT_EQ(cursor->geometry(), grid->contentsRect());
  // Grid point (1, 5) lies at design pixel (176, 80), twice as far from the corner at 200 %.
  const double scale = cursor->width() / 321.0;
  EXPECT_NEAR(scale, 2.0, 0.01);
  EXPECT_EQ(cursor->Centre(), QPointF(176.5, 80.5) * scale);
  const auto* ring = Child<FocusRing>("focusRing");
  EXPECT_EQ(ring->Target(), grid);
  EXPECT_TRUE(ring->geometry().contains(grid->geometry()));
}

}  // namespace
}  // namespace kaznel::testing
