/*
 * Drives the main window through its unit list: reading index.ind from the program directory and
 * the XDG data folders, loading a unit's formula file by click or by Enter, widening the lists
 * with their scroll bars, and the fish picture with its timer. Each window test writes its files
 * through the WindowFixture helpers before calling OpenWindow, because the index is read while the
 * window opens and a missing index is already reported by then. Boxes the window shows are
 * collected by the fake message service and compared whole, text, icon number and caption
 * together. The FishTest cases call the fish movement and random functions directly, with no
 * window.
 */
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "core/palette.h"
#include "files/formula_file.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

class LessonUnitTest : public WindowFixture {
 protected:
  // Clicks the centre of the row's rectangle in the viewport, so the list's own click handling
  // runs, as for a pupil's click, rather than a programmatic row change.
  void ClickUnit(int row) {
    QListWidget* units = Child<QListWidget>("lstTangen");
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualItemRect(units->item(row)).center());
  }
};

// The index has 22 entries: rows 0 to 19 are kept in file order, 20 and 21 are dropped, and one
// box gives the number left out, here 22 - 20 = 2.
TEST_F(LessonUnitTest, IndexFillsAtMostTwentyUnitsAndSaysHowManyAreLeftOut) {
  std::string index;
  // Each index line is a quoted unit name, a comma, the file stem and CRLF, for example "Unit
  // 3",u3.
  for (int i = 0; i < 22; ++i)
    index += "\"Unit " + std::to_string(i) + "\",u" + std::to_string(i) + "\r\n";
  WriteFile("index.ind", index);
  OpenWindow();
  EXPECT_EQ(Child<QListWidget>("lstTangen")->count(), 20);
  EXPECT_EQ(Child<QListWidget>("lstTangen")->item(19)->text(), "Unit 19");
  EXPECT_EQ(window_->UnitFiles().size(), 20u);
  EXPECT_EQ(window_->UnitFiles()[19], "u19");
  // The box holds the full index path, so the expected text is built the same way and must match
  // it exactly.
  const std::string path = AddBackslash(ProgramDirectory()) + "index.ind";
  const std::vector<ShownMessage> expected{
      {"ファイル" + path +
           "の単元のうち2個は、一覧に入りません。\r\n一覧に入る単元は20個までです。",
       0, ""}};
  EXPECT_EQ(messages_.shown, expected);
}

// Keys select a unit without loading it, whether the key table moves the selection (the
// arrows) or the list itself does (Page Down); Enter loads the selected one.
TEST_F(LessonUnitTest, KeysSelectAUnitAndEnterLoadsIt) {
  WriteFile("index.ind", "\"First\",first\r\n\"Second\",second\r\n\"Third\",third\r\n");
  // Only the third unit has a file, so a load is seen only if the third row is the one that ends
  // up loaded.
  WriteFormulaFile("third.dat", {Formula{"y=x^2", {0, 0, 1, 1, -99, 99}}});
  OpenWindow();
  auto* units = Child<QListWidget>("lstTangen");
  units->setFocus();
  QTest::keyClick(units, Qt::Key_Down);
  // Whatever Down left selected, Page Down in a three-row list moves to the last row, 2.
  QTest::keyClick(units, Qt::Key_PageDown);
  EXPECT_EQ(units->currentRow(), 2);
  // The selection reaches the logic even when the list itself moved it, not the key table.
  EXPECT_EQ(window_->Logic().SelectedUnit(), 2);
  EXPECT_EQ(window_->Formulas().Count(), 0) << "nothing loaded";
  QTest::keyClick(units, Qt::Key_Return);
  EXPECT_EQ(window_->Formulas().Count(), 1);
}

// No index.ind is written: the box names its full path, the list stays empty and the window still
// opens.
TEST_F(LessonUnitTest, MissingIndexIsReportedAndTheProgramContinues) {
  OpenWindow();
  const std::string path = AddBackslash(ProgramDirectory()) + "index.ind";
  const std::vector<ShownMessage> expected{{"ファイル" + path + "がありません", 0, ""}};
  EXPECT_EQ(messages_.shown, expected);
  EXPECT_EQ(Child<QListWidget>("lstTangen")->count(), 0);
}

// Empty CRLF lines between and after entries are skipped silently and the units keep their order.
TEST_F(LessonUnitTest, BlankLinesInTheIndexOpenWithoutABox) {
  WriteFile("index.ind", "\"First\",first\r\n\r\n\"Second\",second\r\n\r\n");
  OpenWindow();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(window_->UnitFiles(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(LessonUnitTest, ABrokenIndexLineIsNamedAndTheUnitsBeforeItKept) {
  // The second line lacks the closing quote after Second; reading stops there, so the well-formed
  // Third line is lost as well and the box gives the 1-based line number 2.
  WriteFile("index.ind", "\"First\",first\r\n\"Second,second\r\n\"Third\",third\r\n");
  OpenWindow();
  const std::string path = AddBackslash(ProgramDirectory()) + "index.ind";
  const std::vector<ShownMessage> expected{
      {"ファイル" + path + "の2行目が正しくありません", 0, ""}};
  EXPECT_EQ(messages_.shown, expected);
  EXPECT_EQ(window_->UnitFiles(), (std::vector<std::string>{"first"}));
}

// A school's units under XDG_DATA_DIRS and the user's own under XDG_DATA_HOME follow the
// shipped ones; a broken index is named and hides nothing else.
TEST_F(LessonUnitTest, UnitsOfTheDataFoldersFollowTheShippedOnes) {
  WriteFile("index.ind", "\"Shipped\",shipped\r\n");
  std::filesystem::create_directories(dir_.File("data-dirs/kaznel"));
  std::filesystem::create_directories(dir_.File("school/kaznel"));
  std::filesystem::create_directories(dir_.File("data-home/kaznel"));
  WriteFile("data-dirs/kaznel/index.ind", "\"Broken,broken\r\n");
  WriteFile("school/kaznel/index.ind", "\"School\",vertex\r\n");
  WriteFile("data-home/kaznel/index.ind", "\"Own\",own\r\n");
  const FormulaRecord school{0, 0, 2, 2, -99, 99};
  // vertex.dat exists both in the school folder and in the program directory with different
  // formulas, so the loaded text shows which folder the file was taken from.
  WriteFormulaFile("school/kaznel/vertex.dat", {{"y=1/2x^2", school}});
  WriteFormulaFile("vertex.dat", {{"y=x^2", FormulaRecord{0, 0, 1, 1, -99, 99}}});
  // Three entries separated by colons; the last is a relative name, and the expected list holds no
  // units beyond the three written.
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(dir_.File("data-dirs") + ":" +
                                                     dir_.File("school") + ":relative"));
  OpenWindow();

  QListWidget* units = Child<QListWidget>("lstTangen");
  // Shipped first, then School, then Own: exactly three rows.
  ASSERT_EQ(units->count(), 3);
  EXPECT_EQ(units->item(1)->text(), "School");
  EXPECT_EQ(units->item(2)->text(), "Own");
  const std::vector<ShownMessage> expected{
      {"ファイル" + dir_.File("data-dirs/kaznel/index.ind") + "の1行目が正しくありません", 0, ""}};
  EXPECT_EQ(messages_.shown, expected);

  ClickUnit(1);
  ASSERT_EQ(Formulas()->count(), 1);
  EXPECT_EQ(Formulas()->item(0)->text().toStdString(), "y=1/2x^2")
      << "the school's file, not the shipped one of the same name";
  EXPECT_EQ(LabelText("lblFileName"), "vertex.dat");
}

// The bounded record stores its domain bounds reversed, 4 then -2; after the load has drawn it,
// DomainLow reads -2.
TEST_F(LessonUnitTest, UnitClickAsksThenReplacesTheListAndDrawsIt) {
  WriteFile("index.ind", "\"First\",first\r\n\"Second\",second\r\n");
  const FormulaRecord wide{0, 0, 2, 2, -99, 99};
  const FormulaRecord bounded{1, 1, 3, 3, 4, -2};
  WriteFormulaFile("second.dat", {{"y=1/2x^2", wide}, {"y=1/2(x-1)^2+1 (-2≦x≦4)", bounded}});
  OpenWindow();
  // A press at (3,1) in the default mode adds y=1/9x^2 (1 = a·3², a = 1/9), so the list holds an
  // unsaved formula and the load must ask first.
  PressGrid(3, 1);

  // The planned No answers the save question; without it the load would not replace the list.
  messages_.PlanAnswers({msg::kNo});
  ClickUnit(1);

  EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{Shown(messages::SaveQuestion())})
      << "the pupil's own formula would be lost";
  QListWidget* formulas = Formulas();
  ASSERT_EQ(formulas->count(), 2);
  EXPECT_EQ(formulas->item(1)->text().toStdString(), "y=1/2(x-1)^2+1 (-2≦x≦4)");
  EXPECT_EQ(LabelText("lblFileName"), "second.dat");
  EXPECT_EQ(LabelText("lblNline"), " 2");
  ReferencePictures reference;
  reference.DrawAll({wide, bounded});
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  EXPECT_EQ(window_->Formulas().Record(1).DomainLow, -2) << "drawing put the bounds in order";
  EXPECT_FALSE(window_->State().Modified) << "the list is what the unit holds";
}

// The redraw selects the last entry, which scrolls the list to rows 5..19 after the legend
// was drawn; the legend must follow.
TEST_F(LessonUnitTest, LegendMatchesTheRowsOfATwentyFormulaUnit) {
  WriteFile("index.ind", "\"Twenty\",twenty\r\n");
  std::vector<Formula> formulas;
  // Twenty formulas y=1x^2 to y=20x^2, whose fourth record field runs 1 to 20.
  for (int i = 0; i < 20; ++i) {
    formulas.push_back({"y=" + std::to_string(i + 1) + "x^2",
                        FormulaRecord{0, 0, 1, static_cast<float>(i + 1), -99, 99}});
  }
  WriteFormulaFile("twenty.dat", formulas);
  OpenWindow();
  ClickUnit(0);

  QListWidget* list = Child<QListWidget>("lstShiki");
  ASSERT_EQ(list->count(), 20);
  // The row at viewport point (2,2) is the top visible row; with 15 rows in view and 20 entries
  // the top is 20 - 15 = 5.
  const int top = list->indexAt(QPoint(2, 2)).row();
  EXPECT_EQ(top, 5);
  const ImageSurface& legend = window_->LegendSurface();
  // For each visible row the centre is mapped from the list's viewport into the window and then
  // into pctColor, less the frame width, which gives the legend image's y; the bar there must have
  // the colour of that entry's index.
  for (int k = 0; k < 15; ++k) {
    const QRect row = list->visualItemRect(list->item(top + k));
    const QPoint centre = list->viewport()->mapTo(window_.get(), row.center());
    const int y = Child("pctColor")->mapFrom(window_.get(), centre).y() - kSurfaceFrameWidth;
    EXPECT_EQ(legend.PixelAt(10, y), ColorForIndex(top + k)) << "bar " << k;
  }
  EXPECT_EQ(LabelText("lblNline"), " 20");
}

// The index names file stems; the window adds .dat, so "found" opens found.dat and "lost" looks
// for lost.dat.
TEST_F(LessonUnitTest, MissingUnitFileKeepsTheListAndTheFileName) {
  WriteFile("index.ind", "\"Found\",found\r\n\"Lost\",lost\r\n");
  WriteFormulaFile("found.dat", {{"y=1/2x^2", {0, 0, 2, 2, -99, 99}}});
  OpenWindow();
  ClickUnit(0);
  PressGrid(3, 1);
  const QImage graph = window_->GridSurface().Image();

  messages_.PlanAnswers({msg::kNo});
  ClickUnit(1);

  // The save question comes first and the missing-file box second; after that the list, the file
  // name, the graph and the modified flag are all as before the click.
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0], Shown(messages::SaveQuestion()));
  EXPECT_EQ(messages_.shown[1],
            Shown(messages::MissingFile(AddBackslash(ProgramDirectory()) + "lost.dat")));
  ASSERT_EQ(Formulas()->count(), 2);
  EXPECT_EQ(Formulas()->item(1)->text().toStdString(), "y=1/9x^2");
  EXPECT_EQ(LabelText("lblFileName"), "found.dat");
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), graph));
  EXPECT_TRUE(window_->State().Modified) << "the pupil's formula is still unsaved";
}

// At the scroll bar's maximum the formula list doubles its designed width, 129 to 258, and back at
// 0 it returns to its designed geometry; the unit list goes from 137 wide to 188 in the same way.
TEST_F(LessonUnitTest, ScrollBarsWidenTheirLists) {
  WriteFile("index.ind", "\"Unit\",unit\r\n");
  OpenWindow();
  QScrollBar* bar = Child<QScrollBar>("hsbShiki");
  const QRect designed = Formulas()->geometry();
  EXPECT_EQ(designed, QRect(176, 64, 129, 266));
  bar->setValue(bar->maximum());
  EXPECT_EQ(Formulas()->geometry(), QRect(176, 64, 258, 266));
  bar->setValue(0);
  EXPECT_EQ(Formulas()->geometry(), designed);

  QScrollBar* unitBar = Child<QScrollBar>("hsbTangen");
  QWidget* units = Child("lstTangen");
  EXPECT_EQ(units->width(), 137);
  unitBar->setValue(unitBar->maximum());
  EXPECT_EQ(units->geometry(), QRect(8, 24, 188, 146));
}

// Single clicks toggle the fish timer; after a double-click, further clicks no longer change it,
// and the picture stays enabled.
TEST_F(LessonUnitTest, FishClickStartsAndStopsItsTimerDoubleClickStopsItReacting) {
  WriteFile("index.ind", "\"Unit\",unit\r\n");
  OpenWindow();
  QTimer* timer = Child<QTimer>("timFish");
  QWidget* fish = Child("imgFish");
  QTest::mouseClick(fish, Qt::LeftButton);
  EXPECT_TRUE(timer->isActive());
  QTest::mouseClick(fish, Qt::LeftButton);
  EXPECT_FALSE(timer->isActive());
  QTest::mouseDClick(fish, Qt::LeftButton);
  // The timer state the double-click leaves is taken as found; only that a later click leaves it
  // unchanged is checked.
  const bool running = timer->isActive();
  QTest::mouseClick(fish, Qt::LeftButton);
  EXPECT_EQ(timer->isActive(), running) << "the fish no longer reacts";
  EXPECT_TRUE(fish->isEnabled()) << "a disabled picture would turn grey";
}

// Traced rows: each tick moves left by 100 on the Left tag and right by 100 on the Right tag; the
// first tick with no tag turns left, 72 → -28; a left of -949 turns right and moves to -849, while
// -948 still swims on to -1048.
TEST(FishTest, MovesAndTurnsAtTheLegend) {
  struct Row {
    const char* name;
    int left;
    FishTag tag;
    FishMove expected;
  };
  const Row rows[] = {
      {"first tick from the start turns left", 72, FishTag::None, {true, false, -28}},
      {"swims on left", 52, FishTag::Left, {false, false, -48}},
      {"far left turns right", -949, FishTag::Left, {false, true, -849}},
      {"exactly at the far limit swims on", -948, FishTag::Left, {false, false, -1048}},
      {"swims on right", 0, FishTag::Right, {false, false, 100}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FishMove move = NextFishMove(row.left, row.tag, 152);
    EXPECT_EQ(move.turnLeft, row.expected.turnLeft);
    EXPECT_EQ(move.turnRight, row.expected.turnRight);
    EXPECT_EQ(move.left, row.expected.left);
  }
}

// Two default-constructed generators give the same 1000 values, each in [0, 1), and FishKindFor
// maps every value into 0 to 6, with 0.0 giving 0 and 0.9999999 giving 6.
TEST(FishTest, RandomSequenceRepeatsAndStaysInRange) {
  FishRandom first;
  FishRandom second;
  for (int i = 0; i < 1000; ++i) {
    const double r = first.Next();
    ASSERT_EQ(r, second.Next());
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    ASSERT_LE(FishKindFor(r), 6);
  }
  EXPECT_EQ(FishKindFor(0.0), 0);
  EXPECT_EQ(FishKindFor(0.9999999), 6);
}

}  // namespace
}  // namespace kaznel::testing
