#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/number_format.h"
#include "core/palette.h"
#include "dialogs/file_dialogs.h"
#include "ui/qt_list_box.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

const char* const kInputSet[] = {
    "hsbTangen",  "hsbShiki",  "imgDispAll", "imgHelp",  "imgEnd",    "imgSenClear",
    "cmdDispAll", "cmdHelp",   "cmdEnd",     "cmdLoad",  "cmdSave",   "cmdSenClear",
    "lblZeniki",  "lblHanbun", "lblChouten", "lblChuou", "optZeniki", "optHanbun",
    "optChouten", "optChuou",  "lstTangen",  "lstShiki"};
const char* const kAlwaysEnabled[] = {"cmdDelete", "cmdAllClear", "imgAllClear", "pctCood"};

class MainWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
  }

  std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int i = 0; i < Formulas()->count(); ++i) {
      entries.push_back(Formulas()->item(i)->text().toStdString());
    }
    return entries;
  }

  // Which controls of `names` are enabled, as "name" or "name(disabled)".
  template <size_t N>
  std::vector<std::string> EnabledStates(const char* const (&names)[N]) {
    std::vector<std::string> states;
    for (const char* name : names) {
      states.push_back(std::string(name) + (Child(name)->isEnabled() ? "" : "(disabled)"));
    }
    return states;
  }
};

struct ModeCase {
  const char* name;
  const char* option;
  std::vector<std::pair<int, int>> presses;
  std::string text;
  FormulaRecord stored;
  // The plotter calls that the presses make, replayed on the reference grid.
  std::function<void(Plotter&, FormulaRecord&)> draw;
};

TEST_F(MainWindowTest, EachModeMakesItsFormulaEndToEnd) {
  const ModeCase cases[] = {
      {"whole domain",
       "optZeniki",
       {{2, 2}},
       "y=1/2x^2",
       {0, 0, 2, 2, -99, 99},
       [](Plotter& p, FormulaRecord& r) { p.DrawParabola(r, 0); }},
      {"closed domain, second bound left of the first",
       "optChuou",
       {{2, 2}, {4, 7}, {-3, 0}},
       "y=1/2x^2 (-3≦x≦4)",
       {0, 0, 2, 2, 4, -3},
       [](Plotter& p, FormulaRecord& r) {
         const float a = p.DrawDottedParabola(r, 0);
         p.DrawEndMarker(a, 4, r, 0);
         p.DrawParabola(r, 0);
       }},
      {"half line x <= a",
       "optHanbun",
       {{1, 2}, {2, 0}, {-5, 3}},
       "y=2x^2 (x≦2)",
       {0, 0, 1, 2, -99, 2},
       [](Plotter& p, FormulaRecord& r) {
         const float a = p.DrawDottedParabola(r, 0);
         p.DrawEndMarker(a, 2, r, 0);
         p.DrawParabola(r, 0);
       }},
      {"free vertex",
       "optChouten",
       {{1, 1}, {3, 3}},
       "y=1/2(x-1)^2+1",
       {1, 1, 3, 3, -99, 99},
       [](Plotter& p, FormulaRecord& r) {
         p.ToggleVertexMarker(1, 1);
         p.ToggleVertexMarker(1, 1);
         p.DrawParabola(r, 0);
       }},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    window_.reset();
    OpenWindow();
    Click(c.option);
    for (const auto& [x, y] : c.presses) PressGrid(x, y);

    EXPECT_EQ(Entries(), std::vector<std::string>{c.text});
    EXPECT_EQ(LabelText("lblNline"), " 1");
    EXPECT_EQ(window_->State().FormulaStore[0], c.stored);
    EXPECT_EQ(window_->State().InputStep, 0);
    EXPECT_TRUE(window_->State().Modified);
    ReferencePictures reference;
    FormulaRecord drawn = c.stored;
    c.draw(reference.plotter, drawn);
    EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
    reference.Strip().TypesetFormula(c.text);
    EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
    EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{});
    messages_.shown.clear();
  }
}

TEST_F(MainWindowTest, PointerMovesShowTheSnappedGridPoint) {
  EXPECT_EQ(LabelText("lblCood"), "(0,0)");
  QTest::mouseMove(Child("pctCood"), QPoint(16 * 3 + 160 + 1, 160 + 32 + 1));
  EXPECT_EQ(LabelText("lblCood"), "( 3,-2)");
}

TEST_F(MainWindowTest, ControlsAreDisabledDuringAMultiClickInputOnly) {
  std::vector<std::string> enabled(std::begin(kInputSet), std::end(kInputSet));
  const std::vector<std::string> always(std::begin(kAlwaysEnabled), std::end(kAlwaysEnabled));
  std::vector<std::string> disabled;
  for (const std::string& name : enabled) disabled.push_back(name + "(disabled)");

  Click("optChuou");
  PressGrid(2, 2);
  EXPECT_EQ(EnabledStates(kInputSet), disabled);
  EXPECT_EQ(EnabledStates(kAlwaysEnabled), always);
  PressGrid(1, 0);
  EXPECT_EQ(EnabledStates(kInputSet), disabled);

  // The disabled picture button does nothing; the menu item runs the redraw all the same.
  const QImage withMarker = window_->GridSurface().Image();
  Click("imgSenClear");
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), withMarker));
  Trigger("mnuErace");
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), ReferencePictures().grid.Image()));
  EXPECT_EQ(window_->State().InputStep, 2);

  PressGrid(5, 0);
  EXPECT_EQ(EnabledStates(kInputSet), enabled);
  EXPECT_EQ(Formulas()->count(), 1);
}

TEST_F(MainWindowTest, ADoubleClickOnAPictureButtonIsOneClick) {
  PressGrid(2, 2);
  int redraws = 0;
  window_->CountLabel().onSetText = [&](const std::string& text) { redraws += text == "0%"; };
  // The window system delivers a double-click as press, release, double-click, release.
  QWidget* picture = Child("imgDispAll");
  const QPointF at(5, 5);
  QTest::mouseClick(picture, Qt::LeftButton, {}, at.toPoint());
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, picture->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
  QApplication::sendEvent(picture, &doubleClick);
  QTest::mouseRelease(picture, Qt::LeftButton, {}, at.toPoint());
  EXPECT_EQ(redraws, 1);

  QTest::mouseClick(picture, Qt::LeftButton, {}, at.toPoint());
  EXPECT_EQ(redraws, 2) << "the next single click counts again";
}

TEST_F(MainWindowTest, DeleteDuringAnInputAbandonsItAndKeepsTheFormulas) {
  PressGrid(2, 2);
  Click("optChouten");
  PressGrid(4, 4);
  Formulas()->setCurrentRow(0);
  ASSERT_EQ(window_->State().InputStep, 1);

  Click("cmdDelete");

  EXPECT_EQ(Formulas()->count(), 1);
  EXPECT_EQ(window_->State().InputStep, 0);
  EXPECT_TRUE(Child("cmdDispAll")->isEnabled());
  EXPECT_TRUE(Child("lstShiki")->isEnabled());
  ReferencePictures reference;
  FormulaRecord first{0, 0, 2, 2, -99, 99};
  reference.plotter.DrawParabola(first, 0);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
}

TEST_F(MainWindowTest, DeleteRemovesTheSelectedFormulaOrAsksForOne) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  PressGrid(-1, 4);
  Formulas()->clearSelection();
  Click("cmdDelete");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0],
            (ShownMessage{"削除する式を指定してください。\r\n（例リストボックスをクリックする）",
                          16, "中止"}));
  EXPECT_EQ(Formulas()->count(), 3);

  Formulas()->setCurrentRow(1);
  Trigger("mnuDelete");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"y=1/2x^2", "y=4x^2"}));
  const FormulaRecord third{0, 0, -1, 4, -99, 99};
  EXPECT_EQ(window_->State().FormulaStore[1], third);
  EXPECT_EQ(window_->State().FormulaStore[2], third) << "the last record stays as a leftover";
  ReferencePictures reference;
  FormulaRecord first{0, 0, 2, 2, -99, 99};
  FormulaRecord second = third;
  reference.plotter.DrawParabola(first, 0);
  reference.plotter.DrawParabola(second, 1);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
}

TEST_F(MainWindowTest, DeleteAllAsksAndClearsOnlyOnYes) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  const QImage grid = window_->GridSurface().Image();
  const QImage legend = window_->LegendSurface().Image();
  const ShownMessage question{"式とグラフをすべて消してもいいですか", 36, "確認"};

  messages_.PlanAnswers({msg::kNo});
  Click("cmdAllClear");
  EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{question});
  EXPECT_EQ(Formulas()->count(), 2);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), grid));
  EXPECT_TRUE(SamePicture(window_->LegendSurface().Image(), legend));
  EXPECT_EQ(LabelText("lblNline"), " 2");

  messages_.PlanAnswers({msg::kYes});
  Click("imgAllClear");
  EXPECT_EQ(messages_.shown, (std::vector<ShownMessage>{question, question}));
  EXPECT_EQ(Formulas()->count(), 0);
  EXPECT_EQ(LabelText("lblNline"), "0");
  EXPECT_EQ(LabelText("lblFileName"), "");
  ReferencePictures reference;
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
  EXPECT_TRUE(window_->State().Modified) << "deleting does not touch Modified";

  Click("cmdAllClear");
  EXPECT_EQ(messages_.shown.size(), 2u) << "an empty list is not asked about";
}

TEST_F(MainWindowTest, DisplayAllShowsProgressThenCountMinusOne) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  PressGrid(-1, 4);
  std::vector<std::string> written;
  window_->CountLabel().onSetText = [&](const std::string& text) { written.push_back(text); };
  Formulas()->setCurrentRow(0);

  Click("cmdDispAll");

  EXPECT_EQ(written, (std::vector<std::string>{"0%", "33%", "66%", " 2"}));
  EXPECT_EQ(Formulas()->currentRow(), 2);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ReferencePictures reference;
  FormulaRecord records[] = {{0, 0, 2, 2, -99, 99}, {0, 0, 3, 1, -99, 99}, {0, 0, -1, 4, -99, 99}};
  for (int i = 0; i < 3; ++i) reference.plotter.DrawParabola(records[i], i);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()))
      << "selecting the last entry must not toggle its curve";
  reference.Strip().TypesetFormula("y=4x^2");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

TEST_F(MainWindowTest, DisplayAllOfAnEmptyListOnlyDrawsTheGrid) {
  PressGrid(2, 2);
  QApplication::processEvents();
  messages_.PlanAnswers({msg::kYes});
  Click("cmdAllClear");
  PressGrid(0, 0);  // refused on the axis: leaves a box and the strip as they are
  const QImage strip = window_->StripSurface().Image();
  Trigger("mnuGraphDisplay");
  EXPECT_EQ(LabelText("lblNline"), "0");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), strip));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, ClickOnAListEntryTogglesItsCurve) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  const QImage both = window_->GridSurface().Image();
  const QRect firstRow = Formulas()->visualItemRect(Formulas()->item(0));

  QTest::mouseClick(Formulas()->viewport(), Qt::LeftButton, {}, firstRow.center());
  ReferencePictures reference;
  FormulaRecord second{0, 0, 3, 1, -99, 99};
  reference.plotter.DrawParabola(second, 1);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  reference.Strip().TypesetFormula("y=1/2x^2");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));

  QTest::mouseClick(Formulas()->viewport(), Qt::LeftButton, {}, firstRow.center());
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), both));
}

TEST_F(MainWindowTest, LegendFollowsTheLastFifteenOfTwentyFormulas) {
  for (int i = 0; i < 20; ++i) PressGrid(1 + i % 10, i < 10 ? 3 : -3);
  ASSERT_EQ(Formulas()->count(), 20);
  EXPECT_EQ(Formulas()->indexAt(QPoint(2, 2)).row(), 5);

  // Each bar stands level with the middle of its visible row.
  const ImageSurface& legend = window_->LegendSurface();
  const auto* pctColor = Child<QWidget>("pctColor");
  auto barY = [&](int entry) {
    const QRect row = Formulas()->visualItemRect(Formulas()->item(entry));
    const QPoint centre = Formulas()->viewport()->mapTo(window_.get(), row.center());
    return pctColor->mapFrom(window_.get(), centre).y() - kSurfaceFrameWidth;
  };
  const int rowHeight = Formulas()->visualItemRect(Formulas()->item(5)).height();
  for (int k = 0; k < 15; ++k) {
    const int y = barY(5 + k);
    EXPECT_EQ(legend.PixelAt(10, y), ColorForIndex(5 + k)) << "bar " << k;
    EXPECT_EQ(legend.PixelAt(legend.Width() - 1, y), ColorForIndex(5 + k)) << "bar " << k;
    EXPECT_EQ(legend.PixelAt(10, y + rowHeight / 2), (Rgb{255, 255, 255})) << "gap " << k;
  }
  EXPECT_EQ(legend.PixelAt(10, barY(15)), ColorForIndex(0));
  EXPECT_EQ(legend.PixelAt(10, barY(19) + rowHeight), (Rgb{255, 255, 255}));

  // Moving over the list notes its top index; after a scroll the next move redraws.
  QTest::mouseMove(Formulas()->viewport(), QPoint(20, 20));
  EXPECT_EQ(window_->State().LastTopIndex, 5);
  const int firstBar = barY(5);
  Formulas()->verticalScrollBar()->setValue(0);
  EXPECT_EQ(legend.PixelAt(10, firstBar), ColorForIndex(5));
  QTest::mouseMove(Formulas()->viewport(), QPoint(20, 30));
  EXPECT_EQ(legend.PixelAt(10, firstBar), ColorForIndex(0));
  EXPECT_EQ(window_->State().LastTopIndex, 0);
}

TEST_F(MainWindowTest, ModeLabelChangesTheModeButNotTheMark) {
  Click("lblChouten");
  EXPECT_EQ(window_->State().InputMode, Mode::ModeChouten);
  EXPECT_TRUE(Child<QAbstractButton>("optZeniki")->isChecked());
  ReferencePictures reference;
  reference.Strip().ShowPrompt("頂点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

TEST_F(MainWindowTest, CommandsOpenTheirWindows) {
  Click("cmdHelp");
  Trigger("mnuUsage");
  Trigger("mnuAbout");
  Trigger("mnuSave");
  EXPECT_EQ(actions_.calls,
            (std::vector<std::string>{"ShowHelp", "ShowHelp", "ShowAbout", "RunSaveCommand"}));
}

TEST_F(MainWindowTest, LoadRedrawsOnlyAfterASuccessfulLoad) {
  PressGrid(2, 2);
  std::string result = "cancel";
  actions_.onLoad = [&](DialogContext& context) { context.state.LoadResult = result; };
  Click("cmdLoad");
  EXPECT_EQ(LabelText("lblNline"), " 1");
  result = "OK";
  Trigger("mnuRead");
  EXPECT_EQ(LabelText("lblNline"), " 0") << "DisplayAll ran";
}

TEST_F(MainWindowTest, CommandsThatChangeTheListWaitForARunningRedraw) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  // Every command arrives while the redraw lets events through.
  bool fired = false;
  window_->CountLabel().onSetText = [&](const std::string& text) {
    if (text != "0%" || fired) return;
    fired = true;
    messages_.PlanAnswers({msg::kYes});
    Formulas()->setCurrentRow(0);
    window_->DeleteFormula();
    window_->DeleteAllFormulas();
    window_->DisplayAll();
    window_->LoadCommand();
    PressGrid(5, 5);
    Click("optChouten");
  };
  Click("cmdDispAll");
  EXPECT_TRUE(fired);
  EXPECT_EQ(Formulas()->count(), 2);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(actions_.calls.empty());
  EXPECT_EQ(window_->State().InputMode, Mode::ModeZeniki);
  EXPECT_TRUE(Child<QAbstractButton>("optZeniki")->isChecked());
  EXPECT_FALSE(window_->RedrawRunning());
}

TEST_F(MainWindowTest, StartUpState) {
  EXPECT_EQ(window_->windowTitle().toStdString(), "Kaznel　Version 1.50 04/03/01Morivale");
  EXPECT_EQ(window_->objectName(), "frmKaku");
  EXPECT_FALSE(window_->State().Modified);
  EXPECT_FALSE(window_->State().ListClickEnabled);
  EXPECT_FALSE(Child<QTimer>("timFish")->isActive());
  EXPECT_EQ(QApplication::focusWidget(), Child("pctCood"));
  EXPECT_EQ(LabelText("lblNline"), "");
  ReferencePictures reference;
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  reference.Strip().ShowPrompt("通過点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

}  // namespace
}  // namespace kaznel::testing
