// The main window at 100, 150, 200 and 300 %: the same snapping, formulas and files as at
// 100 %, and a zoom change in the middle of an input. Runs on a large offscreen screen, and
// once more with QT_SCALE_FACTOR=2 (a high-density screen).
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/messages.h"
#include "core/palette.h"
#include "files/formula_file.h"
#include "render_qt/surface_widget.h"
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
  // What pctCood shows inside its frame, in device pixels.
  QImage ShownGrid() {
    auto* grid = Child<SurfaceWidget>("pctCood");
    return grid->grab(grid->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // What pctCood shows once `steps` ran in the window at its zoom; the test then goes on in a
  // new window at 100 %.
  template <typename Steps>
  QImage ShownWhenMadeAtTheZoom(Steps steps) {
    steps();
    const QImage shown = ShownGrid();
    OpenWindow();
    window_->SetZoom(1.0);
    return shown;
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
  const auto begin = [this] {
    Click("optChuou");
    PressAt(2, 2);
  };
  const QImage dotted = ShownWhenMadeAtTheZoom(begin);
  begin();
  const QImage atOne = window_->GridSurface().Image().copy();
  window_->SetZoom(GetParam().zoom);
  EXPECT_EQ(window_->State().InputStep, 1);
  EXPECT_FALSE(Child("cmdDispAll")->isEnabled());
  EXPECT_TRUE(SamePicture(ShownGrid(), dotted));
  // Back at 100 %, the grid's pixels show the input as they did.
  window_->SetZoom(1.0);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), atOne));
  window_->SetZoom(GetParam().zoom);
  PressAt(-1, 0);
  PressAt(3, 0);
  ASSERT_EQ(Formulas()->count(), 1);
  EXPECT_EQ(Formulas()->item(0)->text().toStdString(), "y=1/2x^2 (-1≦x≦3)");
  EXPECT_TRUE(Child("cmdDispAll")->isEnabled());
}

// A curve hidden by a click on its entry stays hidden, and shown curves stay, across a zoom
// change; the legend bar stays level with its row.
TEST_P(ZoomTest, HiddenCurveStaysHidden) {
  const auto hide = [this] {
    PressAt(1, 1);
    PressAt(2, -2);
    QListWidget* list = Formulas();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
  };
  const QImage hidden = ShownWhenMadeAtTheZoom(hide);
  hide();
  const QImage atOne = window_->GridSurface().Image().copy();
  window_->SetZoom(GetParam().zoom);
  EXPECT_TRUE(SamePicture(ShownGrid(), hidden));
  // Back at 100 %, the grid's pixels show the hidden curve's XOR drawings undone as before.
  window_->SetZoom(1.0);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), atOne));
  window_->SetZoom(GetParam().zoom);

  // The bar of the second row is drawn in its colour at the height of that row's middle.
  QListWidget* list = Formulas();
  ASSERT_EQ(list->count(), 2);
  auto* legend = Child<SurfaceWidget>("pctColor");
  const QPoint rowMiddle = legend->mapFromGlobal(
      list->viewport()->mapToGlobal(list->visualItemRect(list->item(1)).center()));
  const double designY = (rowMiddle.y() - legend->frameWidth()) / GetParam().zoom;
  EXPECT_EQ(window_->LegendSurface().PixelAt(10, static_cast<int>(std::lround(designY))),
            ColorForIndex(1));
}

// What pctCood shows: at a scale of 1 the surface's own pixels; above, y = 1/2 x^2 as a wide,
// blended stroke, and nothing of it once its entry hides it.
TEST_P(ZoomTest, AboveAScaleOfOneTheCurvesAreSmoothAndWide) {
  window_->SetZoom(GetParam().zoom);
  PressAt(2, 2);
  const double scale = window_->GridSurface().Scale();
  if (scale == 1.0) {
    EXPECT_TRUE(SamePicture(ShownGrid(), window_->GridSurface().Image())) << "as it always was";
    return;
  }
  // The column at x = 1.5, where the curve passes y = 1.125 between grid lines.
  const int column = static_cast<int>((16 * 1.5 + 160 + 0.5) * scale);
  auto darkRows = [&](const QImage& image) {
    int dark = 0;
    int blended = 0;
    // Rows of design pixels 139 to 143, clear of the grid lines at 128 and 144.
    for (int y = static_cast<int>(139 * scale); y < static_cast<int>(144 * scale); ++y) {
      const int grey = qGray(image.pixel(column, y));
      dark += grey < 100 ? 1 : 0;
      blended += grey >= 100 && grey < 255 ? 1 : 0;
    }
    return std::pair{dark, blended};
  };
  const auto [dark, blended] = darkRows(ShownGrid());
  EXPECT_GE(dark + blended, static_cast<int>(1.5 * scale)) << "at least 1.5 design pixels wide";
  EXPECT_GE(blended, 1) << "anti-aliased";
  QListWidget* list = Formulas();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(darkRows(ShownGrid()), (std::pair{0, 0})) << "hidden";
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

// Practice draws each task in turn whatever draws the grid: the raster at 100 %, the smooth
// picture above it, on a screen of any density.
class PracticePictureTest : public ZoomFixture, public ::testing::WithParamInterface<ZoomRow> {
 protected:
  // Whether the grid shows black ink (the first formula's colour) within two design pixels of
  // grid point (x, y).
  bool InkNear(double x, double y) {
    const QImage shown = ShownGrid();
    const double device = window_->Zoom() * shown.devicePixelRatio();
    const QPoint at(static_cast<int>((160.0 + 16.0 * x) * device),
                    static_cast<int>((160.0 - 16.0 * y) * device));
    const int reach = static_cast<int>(std::ceil(2 * device));
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const QColor c = shown.pixelColor(at + QPoint(dx, dy));
        if (c.red() < 80 && c.green() < 80 && c.blue() < 80) return true;
      }
    }
    return false;
  }
};

TEST_P(PracticePictureTest, EachTaskIsDrawnInTurn) {
  WriteFile("index.ind", "\"Unit\",u1\r\n");
  WriteFormulaFile("u1.dat", {Formula{"y=x^2", {0, 0, 1, 1, -99, 99}},
                              Formula{"y=2(x+3)^2-4", {-3, -4, -2, -2, -99, 99}}});
  OpenWindow();
  window_->SetZoom(GetParam().zoom);
  ASSERT_EQ(window_->Zoom(), GetParam().zoom);
  QListWidget* units = Child<QListWidget>("lstTangen");
  QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                    units->visualItemRect(units->item(0)).center());
  actions_.pupilName = "太郎";
  Trigger("mnuPractice");
  ASSERT_TRUE(window_->Logic().Practising());
  EXPECT_TRUE(InkNear(2.5, 6.25)) << "task 1, y=x^2";
  EXPECT_FALSE(InkNear(-3.5, -3.5));
  Click("cmdPracticeNext");
  EXPECT_FALSE(InkNear(2.5, 6.25));
  EXPECT_TRUE(InkNear(-3.5, -3.5)) << "task 2, y=2(x+3)^2-4";
}

INSTANTIATE_TEST_SUITE_P(Zooms, PracticePictureTest, ::testing::ValuesIn(kZooms), RowName);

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

// On a screen of 1024 x 768 (its own run) 200 % and 300 % do not fit: their menu items are
// disabled with the reason beside them; asked for anyway, the window says so and takes 150 %,
// the largest level that fits, and lies on the screen.
TEST_F(ZoomMenuTest, SmallScreenTakesTheLargestZoomThatFitsAndSaysWhy) {
  const QRect area = window_->screen()->availableGeometry();
  if (area.size() != QSize(1024, 768)) GTEST_SKIP() << "needs a screen of 1024 x 768";
  Child<QMenu>("mnuZoom")->popup(QPoint(0, 0));  // looks at the screen again
  Child<QMenu>("mnuZoom")->hide();
  for (const char* name : {"mnuZoom100", "mnuZoom150"})
    EXPECT_TRUE(Child<QAction>(name)->isEnabled());
  for (const char* name : {"mnuZoom200", "mnuZoom300"}) {
    EXPECT_FALSE(Child<QAction>(name)->isEnabled()) << name;
  }
  EXPECT_EQ(Child<QAction>("mnuZoom300")->text(), QString::fromUtf8("300 %（画面に入りません）"));
  Trigger("mnuZoom300");
  EXPECT_EQ(window_->Zoom(), 1.0) << "a disabled level does nothing";
  window_->SetZoom(3.0);
  EXPECT_EQ(window_->Zoom(), 1.5);
  ASSERT_FALSE(messages_.shown.empty());
  EXPECT_EQ(messages_.shown.back(), Shown(messages::ZoomDoesNotFit(300, 150)));
  EXPECT_TRUE(area.contains(window_->frameGeometry())) << window_->frameGeometry().width();
}

// The window at sizes the user gives it: the designed area takes the largest zoom that fits,
// the same in both directions, and lies in the middle.
struct ResizeRow {
  const char* name;
  QSize stage;  // the room below the menu bar
  double zoom;
};

class ResizeTest : public ZoomFixture, public ::testing::WithParamInterface<ResizeRow> {
 protected:
  void SetUp() override { OpenWindow(); }
};

TEST_P(ResizeTest, TheDesignScalesUniformlyToTheWindow) {
  const ResizeRow& row = GetParam();
  QWidget* stage = window_->centralWidget();
  window_->resize(row.stage + QSize(0, window_->height() - stage->height()));
  // The menu bar grows with the zoom and takes a few pixels of the room asked for: the zoom
  // allows for that at once, so the window's layout asks for no second one.
  const double first = window_->Zoom();
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->Zoom(), first) << "one zoom a resize";
  const double fits = std::min(stage->width() / 632.0, stage->height() / 400.0);
  EXPECT_LE(window_->Zoom(), fits + 1e-9);
  EXPECT_GE(window_->Zoom(), fits / 1.011) << "within the margin that settles the menu bar";
  EXPECT_NEAR(window_->Zoom(), row.zoom, 0.05 * row.zoom);
  auto* grid = Child<SurfaceWidget>("pctCood");
  EXPECT_NEAR(grid->width(), 323 * window_->Zoom(), 1.0);
  // One factor both ways: the picture is square, its box within the rounding of its edges.
  EXPECT_EQ(window_->GridSurface().Image().width(), window_->GridSurface().Image().height());
  EXPECT_LE(std::abs(grid->width() - grid->height()), 1);
  EXPECT_NEAR(Child("lstShiki")->x(), 176 * window_->Zoom(), 1.0);
  EXPECT_EQ(window_->GridSurface().Scale(), window_->Zoom() * grid->devicePixelRatioF());
  const QRect area = Child("frmKakuClient")->geometry();
  EXPECT_TRUE(stage->rect().contains(area));
  EXPECT_LE(std::abs(area.left() - (stage->width() - area.right() - 1)), 1) << "centred across";
  EXPECT_LE(std::abs(area.top() - (stage->height() - area.bottom() - 1)), 1) << "centred down";
  for (const char* level : {"mnuZoom100", "mnuZoom150", "mnuZoom200", "mnuZoom300"}) {
    EXPECT_EQ(Child<QAction>(level)->isChecked(),
              std::fabs(Child<QAction>(level)->data().toDouble() - window_->Zoom()) < 1e-9);
  }
  // A little smaller again, as a drag of the edge back: again one zoom that fits.
  window_->resize(window_->width() * 9 / 10, window_->height() * 9 / 10);
  const double smaller = window_->Zoom();
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->Zoom(), smaller) << "one zoom a resize";
  EXPECT_LE(window_->Zoom(), std::min(stage->width() / 632.0, stage->height() / 400.0) + 1e-9);
  EXPECT_LT(window_->Zoom(), first);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeTest,
                         ::testing::Values(ResizeRow{"Wide", {1600, 800}, 2.0},
                                           ResizeRow{"Tall", {948, 1200}, 1.5},
                                           ResizeRow{"Between", {1100, 700}, 1100.0 / 632},
                                           ResizeRow{"Projector", {1920, 1040}, 2.6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoomMenuTest, MaximisingFillsTheScreenAndALevelRestoresTheWindow) {
  const QRect area = window_->screen()->availableGeometry();
  window_->showMaximized();
  QTest::qWait(50);
  const QWidget* stage = window_->centralWidget();
  EXPECT_EQ(window_->frameGeometry().size(), area.size());
  const double expected = std::min(stage->width() / 632.0, stage->height() / 400.0);
  EXPECT_LE(window_->Zoom(), expected + 1e-9);
  EXPECT_GE(window_->Zoom(), expected / 1.011);
  EXPECT_TRUE(window_->GridSurface().Image().size().width() >= 320 * expected);
  Trigger("mnuZoom150");
  EXPECT_FALSE(window_->isMaximized());
  EXPECT_EQ(window_->Zoom(), 1.5);
  EXPECT_NEAR(Child("pctCood")->width(), 323 * 1.5, 1.0);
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
