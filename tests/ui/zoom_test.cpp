// The main window at 100, 150, 200 and 300 %: the same snapping, formulas and files as at
// 100 %, and a zoom change in the middle of an input. Runs on a large offscreen screen, and
// once more with QT_SCALE_FACTOR=2 (a high-density screen).
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/palette.h"
#include "files/formula_file.h"
#include "render/surface_widget.h"
#include "ui/window_fixture.h"
#include "ui/zoom_setting.h"

namespace kaznel::testing {
namespace {

struct ZoomRow {
  const char* name;
  double zoom;
};

std::string RowName(const ::testing::TestParamInfo<ZoomRow>& info) { return info.param.name; }

const ZoomRow kZooms[] = {{"Zoom100", 1.0}, {"Zoom150", 1.5}, {"Zoom200", 2.0}, {"Zoom300", 3.0}};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ZoomFixture : public WindowFixture {
 protected:
  ZoomFixture() { QStandardPaths::setTestModeEnabled(true); }

  // Moves the pointer to the middle of the block that shows design pixel (px, py) of pctCood
  // at the window's zoom.
  void PointAtPixel(int px, int py) {
    auto* grid = Child<SurfaceWidget>("pctCood");
    const double zoom = window_->Zoom();
    const QPoint at(grid->frameWidth() + static_cast<int>((px + 0.5) * zoom),
                    grid->frameWidth() + static_cast<int>((py + 0.5) * zoom));
    QTest::mouseMove(grid, at + QPoint(1, 1));
    QTest::mouseMove(grid, at);
  }
  void PressAt(int x, int y) {
    PointAtPixel(16 * x + 160, 160 - 16 * y);
    auto* grid = Child<SurfaceWidget>("pctCood");
    QTest::mousePress(grid, Qt::LeftButton, {}, grid->mapFromGlobal(QCursor::pos()));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->mapFromGlobal(QCursor::pos()));
  }
  // The grid's picture drawn afresh at `zoom` (times the screen's ratio) from the window's own
  // log of drawings.
  QImage GridAt(double zoom) {
    ImageSurface& grid = window_->GridSurface();
    const double before = grid.Scale();
    grid.SetScale(zoom * Child("pctCood")->devicePixelRatioF());
    QImage picture = grid.Image().copy();
    grid.SetScale(before);
    return picture;
  }
};

class ZoomTest : public ZoomFixture, public ::testing::WithParamInterface<ZoomRow> {
 protected:
  void SetUp() override {
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
    window_->SetZoom(GetParam().zoom);
  }
};

// The window, its controls and its fonts grow with the zoom; the picture boxes draw at the
// zoom times the screen's ratio.
TEST_P(ZoomTest, EverythingGrowsTogether) {
  const double zoom = GetParam().zoom;
  EXPECT_EQ(window_->Zoom(), zoom);
  auto* grid = Child<SurfaceWidget>("pctCood");
  EXPECT_NEAR(grid->width(), 323 * zoom, 1.0);
  EXPECT_NEAR(Child("cmdDispAll")->width(), 41 * zoom, 1.0);
  EXPECT_NEAR(Child("lstShiki")->x(), 176 * zoom, 1.0);
  EXPECT_NEAR(Child("cmdDispAll")->font().pointSizeF(), 9 * zoom, 0.01);
  EXPECT_EQ(window_->GridSurface().Scale(), zoom * grid->devicePixelRatioF());
  EXPECT_NEAR(window_->StripSurface().Image().width(), 322 * zoom * grid->devicePixelRatioF(), 1.0);
  EXPECT_TRUE(Child<QAction>(
                  QStringLiteral("mnuZoom%1").arg(std::lround(zoom * 100)).toLatin1().constData())
                  ->isChecked());
}

// Every grid point of a row snaps as at 100 %, from anywhere in the block of its pixel, and
// a press there makes the same formula.
TEST_P(ZoomTest, PointerSnapsToTheSameGridPoints) {
  for (int x = -10; x <= 10; ++x) {
    PointAtPixel(16 * x + 160, 160 - 16 * 3);
    const std::string expected = "(" + std::string(x < 0 ? "" : " ") + std::to_string(x) + ", 3)";
    EXPECT_EQ(LabelText("lblCood"), expected) << x;
  }
  // The pixels either side of a cell border, as at 100 %: pixel 7 is still cell 0.
  PointAtPixel(167, 152);
  EXPECT_EQ(LabelText("lblCood"), "( 0, 0)");
  PointAtPixel(168, 151);
  EXPECT_EQ(LabelText("lblCood"), "( 1, 1)");
  PressAt(2, -3);
  ASSERT_EQ(Formulas()->count(), 1);
  EXPECT_EQ(Formulas()->item(0)->text().toStdString(), "y=-3/4x^2");
}

// A zoom change in the middle of a three-click input keeps the input: the dotted parabola on
// the grid (drawn again at the new resolution), the disabled controls and the step; the input
// then ends as it would have.
TEST_P(ZoomTest, ZoomChangeKeepsAnInputUnderWay) {
  window_->SetZoom(1.0);
  Click("optChuou");
  PressAt(2, 2);
  const QImage dotted = GridAt(GetParam().zoom);
  window_->SetZoom(GetParam().zoom);
  EXPECT_EQ(window_->State().InputStep, 1);
  EXPECT_FALSE(Child("cmdDispAll")->isEnabled());
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), dotted));
  PressAt(-1, 0);
  PressAt(3, 0);
  ASSERT_EQ(Formulas()->count(), 1);
  EXPECT_EQ(Formulas()->item(0)->text().toStdString(), "y=1/2x^2 (-1≦x≦3)");
  EXPECT_TRUE(Child("cmdDispAll")->isEnabled());
}

// A curve hidden by a click on its entry stays hidden, and shown curves stay, across a zoom
// change; the legend bar stays level with its row.
TEST_P(ZoomTest, HiddenCurveStaysHidden) {
  window_->SetZoom(1.0);
  PressAt(1, 1);
  PressAt(2, -2);
  QListWidget* list = Formulas();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  const QImage hidden = GridAt(GetParam().zoom);
  window_->SetZoom(GetParam().zoom);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), hidden));

  // The bar of the second row is drawn in its colour at the height of that row's middle.
  ASSERT_EQ(list->count(), 2);
  auto* legend = Child<SurfaceWidget>("pctColor");
  const QPoint rowMiddle = legend->mapFromGlobal(
      list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center()));
  const double designY = (rowMiddle.y() - legend->frameWidth()) / GetParam().zoom;
  EXPECT_EQ(window_->LegendSurface().PixelAt(10, static_cast<int>(std::lround(designY))),
            ColorForIndex(1));
}

// Formulas entered at a zoom are saved with the same bytes as at 100 %.
TEST_P(ZoomTest, SavedFileIsTheSameAsAt100Percent) {
  auto enterAndSave = [this](const std::string& name) {
    Click("optChouten");
    PressAt(-3, 2);
    PressAt(-1, -4);
    Click("optHanbun");
    PressAt(3, 6);
    PressAt(-2, 0);
    PressAt(5, 0);
    EXPECT_EQ(Formulas()->count(), 2);
    EXPECT_FALSE(kaznel::WriteFormulaFile(dir_.File(name), window_->Formulas().Entries()).Failed());
    return ReadBytes(dir_.File(name));
  };
  const std::string zoomed = enterAndSave("zoomed.usd");
  window_->SetZoom(1.0);
  Click("cmdAllClear");
  EXPECT_EQ(zoomed, enterAndSave("plain.usd"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest, ::testing::ValuesIn(kZooms), RowName);

class ZoomMenuTest : public ZoomFixture {
 protected:
  void SetUp() override { OpenWindow(); }
};

// The menu's levels and its larger / smaller items; the choice is kept for the next start.
TEST_F(ZoomMenuTest, MenuChoosesAndKeepsTheZoom) {
  auto* display = Child<QMenu>("mnuDisplay");
  const QList<QAction*> items = display->actions();
  ASSERT_GE(items.size(), 3);
  EXPECT_EQ(items[0]->objectName(), "mnuGraphDisplay");
  EXPECT_EQ(items[1]->objectName(), "mnuErace");
  EXPECT_EQ(items[2]->menu(), Child<QMenu>("mnuZoom"));
  EXPECT_EQ(items[2]->text(), QString::fromUtf8("拡大表示(&Z)"));

  Trigger("mnuZoom200");
  EXPECT_EQ(window_->Zoom(), 2.0);
  EXPECT_EQ(StoredZoom(), 2.0);
  Trigger("mnuZoomIn");
  EXPECT_EQ(window_->Zoom(), 3.0);
  Trigger("mnuZoomIn");
  EXPECT_EQ(window_->Zoom(), 3.0);
  Trigger("mnuZoomOut");
  EXPECT_EQ(window_->Zoom(), 2.0);
  EXPECT_EQ(Child<QAction>("mnuZoom100")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  Trigger("mnuZoom100");
  EXPECT_EQ(StoredZoom(), 1.0);
  EXPECT_EQ(window_->size(), window_->minimumSize());
}

// On a screen of 1024 x 768 (its own run) 200 % and 300 % do not fit: the window takes 150 %,
// the largest level that fits, and lies on the screen.
TEST_F(ZoomMenuTest, SmallScreenTakesTheLargestZoomThatFits) {
  const QRect area = window_->screen()->availableGeometry();
  if (area.size() != QSize(1024, 768)) GTEST_SKIP() << "needs a screen of 1024 x 768";
  window_->SetZoom(3.0);
  EXPECT_EQ(window_->Zoom(), 1.5);
  EXPECT_TRUE(area.contains(window_->frameGeometry())) << window_->frameGeometry().width();
}

TEST(ZoomSettingTest, ParsesPercentagesAndFactorsOfTheLevelsOnly) {
  EXPECT_EQ(ParseZoom("150"), 1.5);
  EXPECT_EQ(ParseZoom("200%"), 2.0);
  EXPECT_EQ(ParseZoom(" 3 "), 3.0);
  EXPECT_EQ(ParseZoom("1"), 1.0);
  for (const char* wrong : {"", "0", "125", "2.5", "400", "-200", "two", "nan", "inf"}) {
    EXPECT_FALSE(ParseZoom(wrong).has_value()) << wrong;
  }
}

}  // namespace
}  // namespace kaznel::testing
