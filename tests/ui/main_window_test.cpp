/*
 * Exercises the main window end to end through its widgets: the four input modes that build a
 * formula from grid presses, which controls are disabled while a multi-press input waits, double
 * clicks, deleting one or all formulas, the redraw and its progress in the count label, curves
 * toggled from the list, the legend that follows the list's scroll position, loading and saving
 * through the fake window actions, and the menu keys. Pictures are checked by replaying the
 * expected plotter or strip calls on a fresh ReferencePictures and comparing images with
 * SamePicture. Boxes go to the fake message service, whose answers must be planned before the
 * command that asks. Each test starts from SetUp, which writes a one-unit index and opens the
 * window.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "core/number_format.h"
#include "core/palette.h"
#include "dialogs/file_dialogs.h"
#include "ui/qt_list_box.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

// Controls that a waiting input disables and the end of the input enables again; kAlwaysEnabled
// lists those that stay usable throughout. EnabledStates keeps the array order, so the expected
// vectors are built from the same arrays.
const char* const kInputSet[] = {
    "hsbTangen", "hsbShiki",  "imgDispAll",  "imgEnd",    "imgSenClear", "cmdDispAll", "cmdEnd",
    "cmdLoad",   "cmdSave",   "cmdSenClear", "lblZeniki", "lblHanbun",   "lblChouten", "lblChuou",
    "optZeniki", "optHanbun", "optChouten",  "optChuou",  "lstTangen",   "lstShiki"};
const char* const kAlwaysEnabled[] = {"cmdDelete", "cmdAllClear", "imgAllClear",
                                      "cmdHelp",   "imgHelp",     "pctCood"};

class MainWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
  }

  // The formula list's texts from top to bottom.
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

// One mode's run: the option to click, the grid presses in order, the expected list text and
// stored record, and the drawing to compare against.
struct ModeCase {
  const char* name;
  const char* option;
  std::vector<std::pair<int, int>> presses;
  std::string text;
  FormulaRecord stored;
  // The plotter calls that the presses make, replayed on the reference grid.
  std::function<void(Plotter&, FormulaRecord&)> draw;
};

// Worked examples: whole domain, press (2,2) gives a = 2/2² = 1/2; free vertex, vertex (1,1) and
// point (3,3) give a = (3-1)/(3-1)² = 1/2; closed domain keeps its bounds in press order, 4 then
// -3, while the text shows -3≦x≦4.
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
         // The dotted whole curve comes first and its result places the end marker at the bound 4;
         // the solid part is drawn last, over both.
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
         // The vertex marker is drawn at the first press and toggled off again by the second, so
         // the final picture holds no marker.
         p.ToggleVertexMarker(1, 1);
         p.ToggleVertexMarker(1, 1);
         p.DrawParabola(r, 0);
       }},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reopens the window so the mode, formulas and pictures of the previous case do not
    // carry over.
    window_.reset();
    OpenWindow();
    Click(c.option);
    for (const auto& [x, y] : c.presses) PressGrid(x, y);

    EXPECT_EQ(Entries(), std::vector<std::string>{c.text});
    EXPECT_EQ(LabelText("lblNline"), " 1");
    EXPECT_EQ(window_->Formulas().Record(0), c.stored);
    // Step 0 again: the input is complete and the next press starts a new formula.
    EXPECT_EQ(window_->State().InputStep, 0);
    EXPECT_TRUE(window_->State().Modified);
    ReferencePictures reference;
    FormulaRecord drawn = c.stored;
    c.draw(reference.plotter, drawn);
    EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
    reference.Strip().TypesetFormula(c.text);
    EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
    EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{});
    // Cleared so that each case checks only its own boxes.
    messages_.shown.clear();
  }
}

TEST_F(MainWindowTest, PointerMovesShowTheSnappedGridPoint) {
  EXPECT_EQ(LabelText("lblCood"), "(0,0)");
  // 16 pixels per grid unit with the origin at (160,160) and y growing downwards: (209-160)/16
  // gives 3 and (193-160)/16 gives -2; the label pads a one-digit positive number with a space.
  QTest::mouseMove(Child("pctCood"), QPoint(16 * 3 + 160 + 1, 160 + 32 + 1));
  EXPECT_EQ(LabelText("lblCood"), "( 3,-2)");
}

// The closed-domain mode needs three presses, so after the first one the input waits and kInputSet
// must be disabled.
TEST_F(MainWindowTest, ControlsAreDisabledDuringAMultiClickInputOnly) {
  std::vector<std::string> enabled(std::begin(kInputSet), std::end(kInputSet));
  const std::vector<std::string> always(std::begin(kAlwaysEnabled), std::end(kAlwaysEnabled));
  std::vector<std::string> disabled;
  for (const std::string& name : enabled) disabled.push_back(name + "(disabled)");

  Click("optChuou");
  PressGrid(2, 2);
  EXPECT_EQ(EnabledStates(kInputSet), disabled);
  EXPECT_EQ(EnabledStates(kAlwaysEnabled), always);
  // Help is there for a pupil stuck halfway through; the input waits for it.
  actions_.calls.clear();
  Click("cmdHelp");
  EXPECT_EQ(actions_.calls, std::vector<std::string>{"ShowHelp"});
  PressGrid(1, 0);
  EXPECT_EQ(EnabledStates(kInputSet), disabled);

  // The disabled picture button does nothing; the menu item runs the redraw all the same.
  const QImage withMarker = window_->GridSurface().Image();
  Click("imgSenClear");
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), withMarker));
  Trigger("mnuErace");
  // The menu redraw leaves the blank grid of a fresh ReferencePictures, with the waiting input's
  // marker gone, yet the input keeps its step.
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), ReferencePictures().grid.Image()));
  EXPECT_EQ(window_->State().InputStep, 2);

  // The third press completes the input: the controls come back and one formula is listed.
  PressGrid(5, 0);
  EXPECT_EQ(EnabledStates(kInputSet), enabled);
  EXPECT_EQ(Formulas()->count(), 1);
}

TEST_F(MainWindowTest, ADoubleClickOnAPictureButtonIsOneClick) {
  PressGrid(2, 2);
  int redraws = 0;
  // Each redraw writes "0%" to the count label first, so counting those writes counts redraws.
  window_->CountLabel().onSetText = [&](const std::string& text) { redraws += text == "0%"; };
  // The window system delivers a double-click as press, release, double-click, release.
  QWidget* picture = Child("imgDispAll");
  const QPointF at(5, 5);
  QTest::mouseClick(picture, Qt::LeftButton, {}, at.toPoint());
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, picture->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
  QApplication::sendEvent(picture, &doubleClick);
  QTest::mouseRelease(picture, Qt::LeftButton, {}, at.toPoint());
  // The picture button's click handling runs once for the whole press, release, double-click,
  // release sequence.
  EXPECT_EQ(redraws, 1);

  QTest::mouseClick(picture, Qt::LeftButton, {}, at.toPoint());
  EXPECT_EQ(redraws, 2) << "the next single click counts again";
}

// The window system delivers a double-click as press, release, double-click, release.
void DoubleClick(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
  const QPointF position(at);
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, position, widget->mapToGlobal(position),
                          Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &doubleClick);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

TEST_F(MainWindowTest, ADoubleClickOnTheGridIsOnePress) {
  PressGrid(2, 2);
  // Pixel (193,129) lies in the cell of grid point (2,2); the double click adds one formula,
  // giving two entries in all.
  DoubleClick(Child("pctCood"), QPoint(16 * 2 + 161, 160 - 32 + 1));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"y=1/2x^2", "y=1/2x^2"}));

  Click("optChuou");
  PressGrid(1, 1);
  // In the closed-domain mode the first press brought step 1; the double-click may advance it only
  // to 2.
  DoubleClick(Child("pctCood"), QPoint(16 * 3 + 161, 160 - 16 + 1));
  EXPECT_EQ(window_->State().InputStep, 2) << "one step, not two";
  EXPECT_EQ(Formulas()->count(), 2);
}

// A disabled label must take the application palette's disabled WindowText colour, which differs
// from the active one.
TEST_F(MainWindowTest, DisabledModeLabelsShowTheDisabledTextColour) {
  auto* label = Child<QLabel>("lblChuou");
  const QColor enabledText = label->palette().color(QPalette::Active, QPalette::WindowText);
  Click("optChuou");
  PressGrid(2, 2);
  ASSERT_FALSE(label->isEnabled());
  const QColor disabledText = label->palette().color(QPalette::Disabled, QPalette::WindowText);
  EXPECT_NE(disabledText, enabledText);
  EXPECT_EQ(disabledText, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButton) {
  // Both Return and the keypad Enter reach the focused button; the calls are cleared so each key
  // is checked alone.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    actions_.calls.clear();
    QWidget* button = Child("cmdHelp");
    button->setFocus();
    QTest::keyClick(button, key);
    EXPECT_EQ(actions_.calls, std::vector<std::string>{"ShowHelp"}) << key;
  }
  PressGrid(2, 2);
  PressGrid(3, 1);
  Child("cmdDispAll")->setFocus();
  // Row 0 is selected before Return, so a current row of 1 afterwards shows the redraw ran and
  // selected the last entry.
  Formulas()->setCurrentRow(0);
  QTest::keyClick(Child("cmdDispAll"), Qt::Key_Return);
  EXPECT_EQ(Formulas()->currentRow(), 1) << "the redraw ran and selected the last entry";
}

// A load from the menu may fill the list while an input waits; the input can never complete.
TEST_F(MainWindowTest, AListFilledDuringAnInputGivesTheControlsBack) {
  Click("optChouten");
  PressGrid(1, 1);
  ASSERT_FALSE(Child("cmdDispAll")->isEnabled());
  // Exactly kFormulaCapacity formulas fill the list.
  WriteFormulaFile("full.usd",
                   std::vector<Formula>(kFormulaCapacity, Formula{"y=x^2", {0, 0, 1, 1, -99, 99}}));
  // The fake dialog hands the file straight to the logic, as a chosen file would be.
  actions_.onLoad = [this](DialogContext& context) {
    context.logic.LoadFromDialog(dir_.File("full.usd"), "full.usd", [](LoadOutcome) {});
  };
  Trigger("mnuRead");
  ASSERT_EQ(Formulas()->count(), kFormulaCapacity);

  // The vertex was pressed before the list was filled; the second press finds no room, shows the
  // full-list box once and ends the input.
  PressGrid(3, 3);

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "いっぱいです。クリアしてください");
  std::vector<std::string> enabled(std::begin(kInputSet), std::end(kInputSet));
  EXPECT_EQ(EnabledStates(kInputSet), enabled);
  EXPECT_EQ(window_->State().InputStep, 0);
  EXPECT_EQ(Formulas()->count(), kFormulaCapacity);
  ReferencePictures reference;
  reference.Strip().ShowPrompt("頂点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

// One formula, then a free-vertex input waiting at step 1 with row 0 selected: Delete abandons the
// input instead of removing row 0.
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
  reference.Strip().ShowPrompt("頂点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()))
      << "the strip shows the mode's prompt, not the redrawn list's last formula";
}

TEST_F(MainWindowTest, DeleteRemovesTheSelectedFormulaOrAsksForOne) {
  // Three formulas: (2,2) gives 1/2, (3,1) gives 1/9, (-1,4) gives a = 4/(-1)² = 4.
  PressGrid(2, 2);
  PressGrid(3, 1);
  PressGrid(-1, 4);
  Formulas()->clearSelection();
  Click("cmdDelete");
  ASSERT_EQ(messages_.shown.size(), 1u);
  // With no selected row Delete removes nothing and shows a box with icon number 16 and a caption.
  EXPECT_EQ(messages_.shown[0],
            (ShownMessage{"削除する式を指定してください。\r\n（例リストボックスをクリックする）",
                          16, "中止"}));
  EXPECT_EQ(Formulas()->count(), 3);

  // Deleting row 1 moves the third record up to index 1; the redraw then uses index 1, so its
  // colour follows the new position.
  Formulas()->setCurrentRow(1);
  Trigger("mnuDelete");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"y=1/2x^2", "y=4x^2"}));
  const FormulaRecord third{0, 0, -1, 4, -99, 99};
  ASSERT_EQ(window_->Formulas().Count(), 2);
  EXPECT_EQ(window_->Formulas().Record(1), third) << "the record moved up with its text";
  ReferencePictures reference;
  FormulaRecord first{0, 0, 2, 2, -99, 99};
  FormulaRecord second = third;
  reference.plotter.DrawParabola(first, 0);
  reference.plotter.DrawParabola(second, 1);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
}

TEST_F(MainWindowTest, DeletingTheOnlyFormulaLeavesACountOfZeroAndThePrompt) {
  PressGrid(2, 2);
  EXPECT_EQ(LabelText("lblNline"), " 1");
  Formulas()->setCurrentRow(0);
  Click("cmdDelete");
  EXPECT_EQ(Formulas()->count(), 0);
  // An empty list shows "0" with no leading space, unlike " 1".
  EXPECT_EQ(LabelText("lblNline"), "0");
  ReferencePictures reference;
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  reference.Strip().ShowPrompt("通過点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

TEST_F(MainWindowTest, DeleteAllAsksAndClearsOnlyOnYes) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  const QImage grid = window_->GridSurface().Image();
  const QImage legend = window_->LegendSurface().Image();
  // The one question both delete-all commands show, with icon number 36.
  const ShownMessage question{"式とグラフをすべて消してもいいですか", 36, "確認"};

  messages_.PlanAnswers({msg::kNo});
  Click("cmdAllClear");
  EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{question});
  EXPECT_EQ(Formulas()->count(), 2);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), grid));
  EXPECT_TRUE(SamePicture(window_->LegendSurface().Image(), legend));
  EXPECT_EQ(LabelText("lblNline"), " 2");

  EXPECT_TRUE(window_->State().Modified);
  // Modified is set false so that the true after Yes can only come from the clear itself.
  window_->State().Modified = false;  // as after a save
  messages_.PlanAnswers({msg::kYes});
  Click("imgAllClear");
  EXPECT_EQ(messages_.shown, (std::vector<ShownMessage>{question, question}));
  EXPECT_EQ(Formulas()->count(), 0);
  EXPECT_EQ(LabelText("lblNline"), "0");
  EXPECT_EQ(LabelText("lblFileName"), "");
  ReferencePictures reference;
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  reference.Strip().ShowPrompt("通過点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()))
      << "the strip tells the pupil what to click next";
  EXPECT_TRUE(window_->State().Modified) << "deleting the list is a change that can be lost";

  // With nothing left no question is asked, so the count of boxes stays at two.
  Click("cmdAllClear");
  EXPECT_EQ(messages_.shown.size(), 2u) << "an empty list is not asked about";
}

TEST_F(MainWindowTest, DisplayAllShowsProgressThenTheCount) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  PressGrid(-1, 4);
  std::vector<std::string> written;
  window_->CountLabel().onSetText = [&](const std::string& text) { written.push_back(text); };
  Formulas()->setCurrentRow(0);

  Click("cmdDispAll");

  // Progress before each of three formulas is i·100/3 truncated, 0, 33 and 66, and then the count
  // with its padding, " 3".
  EXPECT_EQ(written, (std::vector<std::string>{"0%", "33%", "66%", " 3"}));
  EXPECT_EQ(Formulas()->currentRow(), 2);
  // No override cursor is left once the redraw has finished.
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
  // Kept in the same order: the refused press leaves its strip, and the menu redraw of the empty
  // list must not change it.
  PressGrid(0, 0);  // refused on the axis: leaves a box and the strip as they are
  const QImage strip = window_->StripSurface().Image();
  Trigger("mnuGraphDisplay");
  EXPECT_EQ(LabelText("lblNline"), "0");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), strip));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A click on a row hides that curve, so only the second one is drawn, and the strip shows the
// clicked row's formula; a second click brings the curve back.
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

TEST_F(MainWindowTest, ArrowKeysShowAFormulaAndSpaceTogglesItsCurveAndGreyedRow) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  const QImage both = window_->GridSurface().Image();
  const QColor normal = Formulas()->item(0)->foreground().color();
  // A hidden curve's row takes the list palette's disabled Text colour; the assertion checks that
  // colour differs from the normal one.
  const QColor greyed = Formulas()->palette().color(QPalette::Disabled, QPalette::Text);
  ASSERT_NE(normal, greyed);
  Formulas()->setFocus();

  // Moving with the arrows shows the formula in the strip but toggles no curve.
  QTest::keyClick(Formulas(), Qt::Key_Up);
  EXPECT_EQ(Formulas()->currentRow(), 0);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), both)) << "no curve toggled";
  ReferencePictures reference;
  reference.Strip().TypesetFormula("y=1/2x^2");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));

  // Space toggles the current row's curve and greys its text, and only that row's.
  QTest::keyClick(Formulas(), Qt::Key_Space);
  FormulaRecord second{0, 0, 3, 1, -99, 99};
  reference.plotter.DrawParabola(second, 1);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  EXPECT_EQ(Formulas()->currentRow(), 0);
  EXPECT_EQ(Formulas()->item(0)->foreground().color(), greyed);
  EXPECT_NE(Formulas()->item(1)->foreground().color(), greyed);

  QTest::keyClick(Formulas(), Qt::Key_Down);
  QTest::keyClick(Formulas(), Qt::Key_Up);
  EXPECT_EQ(Formulas()->item(0)->foreground().color(), greyed) << "moving over it shows nothing";
  QTest::keyClick(Formulas(), Qt::Key_Space);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), both));
  EXPECT_NE(Formulas()->item(0)->foreground().color(), greyed);
}

TEST_F(MainWindowTest, LegendFollowsTheLastFifteenOfTwentyFormulas) {
  // Twenty formulas: presses (1..10, 3) and then (1..10, -3).
  for (int i = 0; i < 20; ++i) PressGrid(1 + i % 10, i < 10 ? 3 : -3);
  ASSERT_EQ(Formulas()->count(), 20);
  EXPECT_EQ(Formulas()->indexAt(QPoint(2, 2)).row(), 5);

  // Each bar stands level with the middle of its visible row.
  const ImageSurface& legend = window_->LegendSurface();
  const auto* pctColor = Child<QWidget>("pctColor");
  // The y in legend image coordinates that lines up with the centre of an entry's row in the list.
  auto barY = [&](int entry) {
    const QRect row = Formulas()->visualItemRect(Formulas()->item(entry));
    const QPoint centre = Formulas()->viewport()->mapTo(window_.get(), row.center());
    return pctColor->mapFrom(window_.get(), centre).y() - kSurfaceFrameWidth;
  };
  const int rowHeight = Formulas()->visualItemRect(Formulas()->item(5)).height();
  for (int k = 0; k < 15; ++k) {
    const int y = barY(5 + k);
    // Each visible entry's bar fills the legend's width, from x = 10 to the last column, and half
    // a row below the centre is white, the gap between bars.
    EXPECT_EQ(legend.PixelAt(10, y), ColorForIndex(5 + k)) << "bar " << k;
    EXPECT_EQ(legend.PixelAt(legend.Width() - 1, y), ColorForIndex(5 + k)) << "bar " << k;
    EXPECT_EQ(legend.PixelAt(10, y + rowHeight / 2), (Rgb{255, 255, 255})) << "gap " << k;
  }
  // Entry 15's bar must show ColorForIndex(0), the same pixel the loop checked against
  // ColorForIndex(15).
  EXPECT_EQ(legend.PixelAt(10, barY(15)), ColorForIndex(0));
  EXPECT_EQ(legend.PixelAt(10, barY(19) + rowHeight), (Rgb{255, 255, 255}));

  // Any scrolling redraws the legend at once: the list's own scroll bar, keys, the wheel.
  QTest::mouseMove(Formulas()->viewport(), QPoint(20, 20));
  EXPECT_EQ(window_->State().LastTopIndex, 5);
  const int firstBar = barY(5);
  // The scroll bar moves the list to the top; the pixel that showed entry 5's bar now shows entry
  // 0's.
  Formulas()->verticalScrollBar()->setValue(0);
  EXPECT_EQ(legend.PixelAt(10, firstBar), ColorForIndex(0));
  EXPECT_EQ(window_->State().LastTopIndex, 0);
  Formulas()->setFocus();
  // Home and then End return the view to top row 5, and the legend follows.
  QTest::keyClick(Formulas(), Qt::Key_Home);
  QTest::keyClick(Formulas(), Qt::Key_End);
  EXPECT_EQ(Formulas()->indexAt(QPoint(2, 2)).row(), 5);
  EXPECT_EQ(legend.PixelAt(10, firstBar), ColorForIndex(5));
  const QPoint inside = Formulas()->viewport()->rect().center();
  // One wheel notch upwards scrolls by an amount left to the list; only that the top falls below 5
  // and the legend matches it is checked.
  QWheelEvent wheel(inside, Formulas()->viewport()->mapToGlobal(inside), {}, {0, 120}, Qt::NoButton,
                    {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Formulas()->viewport(), &wheel);
  const int top = Formulas()->indexAt(QPoint(2, 2)).row();
  ASSERT_LT(top, 5);
  EXPECT_EQ(legend.PixelAt(10, firstBar), ColorForIndex(top));
}

// A redraw selects the last entry, which scrolls the list; the legend and the highlight follow.
TEST_F(MainWindowTest, RedrawShowsTheLastEntryAndItsLegendAfterTheListWasScrolledUp) {
  for (int i = 0; i < 20; ++i) PressGrid(1 + i % 10, i < 10 ? 3 : -3);
  ASSERT_EQ(Formulas()->currentRow(), 19);
  // The list is scrolled to the top so that the last selected entry is out of view before the
  // redraw.
  Formulas()->verticalScrollBar()->setValue(0);

  Click("cmdDispAll");

  const QRect last = Formulas()->visualItemRect(Formulas()->item(19));
  EXPECT_TRUE(Formulas()->viewport()->rect().contains(last)) << "the selected entry is in view";
  const int top = Formulas()->indexAt(QPoint(2, 2)).row();
  // The redraw brought entry 19 into view, which puts 5 at the top again.
  EXPECT_EQ(top, 5);
  const QRect row = Formulas()->visualItemRect(Formulas()->item(top));
  const QPoint centre = Formulas()->viewport()->mapTo(window_.get(), row.center());
  const int y = Child("pctColor")->mapFrom(window_.get(), centre).y() - kSurfaceFrameWidth;
  EXPECT_EQ(window_->LegendSurface().PixelAt(10, y), ColorForIndex(top));
  EXPECT_EQ(LabelText("lblNline"), " 20");
}

TEST_F(MainWindowTest, ModeLabelSelectsItsOptionMarkIncluded) {
  // A click on the mode's label must act like its option button.
  Click("lblChouten");
  EXPECT_EQ(window_->State().InputMode, Mode::ModeChouten);
  EXPECT_TRUE(Child<QAbstractButton>("optChouten")->isChecked());
  EXPECT_FALSE(Child<QAbstractButton>("optZeniki")->isChecked());
  ReferencePictures reference;
  reference.Strip().ShowPrompt("頂点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

TEST_F(MainWindowTest, CommandsOpenTheirWindows) {
  Click("cmdHelp");
  Trigger("mnuUsage");
  Trigger("mnuAbout");
  // With an empty list Save opens no dialog and shows one box instead.
  Trigger("mnuSave");
  EXPECT_EQ(actions_.calls, (std::vector<std::string>{"ShowHelp", "ShowHelp", "ShowAbout"}))
      << "an empty list opens no save dialog";
  EXPECT_EQ(messages_.shown,
            (std::vector<ShownMessage>{{"保存する式が、ありません。", 16, "中止"}}));

  PressGrid(2, 2);
  // Once a formula exists Save opens the save dialog and adds no box.
  Click("cmdSave");
  EXPECT_EQ(actions_.calls.back(), "RunSaveDialog");
  EXPECT_EQ(messages_.shown.size(), 1u);
}

TEST_F(MainWindowTest, LoadRedrawsOnlyAfterASuccessfulLoad) {
  PressGrid(2, 2);
  LoadEnd result = LoadEnd::Cancelled;
  // The fake dialog only sets the load result, so the redraw afterwards depends on that value
  // alone.
  actions_.onLoad = [&](DialogContext& context) { context.logic.State().LoadResult = result; };
  std::vector<std::string> written;
  window_->CountLabel().onSetText = [&](const std::string& text) { written.push_back(text); };
  // The list is modified, so each load first asks the save question; No lets it go on.
  messages_.PlanAnswers({msg::kNo});
  Click("cmdLoad");
  EXPECT_TRUE(written.empty());
  result = LoadEnd::Loaded;
  messages_.PlanAnswers({msg::kNo});
  Trigger("mnuRead");
  EXPECT_EQ(written, (std::vector<std::string>{"0%", " 1"})) << "DisplayAll ran";
}

// A load would replace the unsaved formula: the save question comes first, and only No or a
// written list lets the load dialog open.
TEST_F(MainWindowTest, LoadAsksBeforeItReplacesUnsavedFormulas) {
  PressGrid(2, 2);
  // Cancel stops the load before any dialog opens.
  messages_.PlanAnswers({msg::kCancel});
  Click("cmdLoad");
  EXPECT_TRUE(actions_.calls.empty());
  // Yes runs the save dialog first; the fake writes nothing, so the load dialog does not follow.
  messages_.PlanAnswers({msg::kYes});
  Click("cmdLoad");
  EXPECT_EQ(actions_.calls, (std::vector<std::string>{"RunSaveDialog"}))
      << "the save dialog wrote nothing, so no load";
  EXPECT_EQ(messages_.shown, (std::vector<ShownMessage>(2, Shown(messages::SaveQuestion()))));

  // With nothing unsaved the load dialog opens at once, and the box count stays at two.
  window_->State().Modified = false;
  Click("cmdLoad");
  EXPECT_EQ(actions_.calls.back(), "RunLoadDialog") << "nothing unsaved: no question";
  EXPECT_EQ(messages_.shown.size(), 2u);
}

TEST_F(MainWindowTest, CommandsThatChangeTheListAreIgnoredDuringARedraw) {
  PressGrid(2, 2);
  PressGrid(3, 1);
  // Every command arrives in the middle of the redraw, as from a face that lets events in while
  // it draws.
  bool fired = false;
  // The hook runs only at the first "0%", the start of the outer redraw; each call inside it must
  // be ignored, including the nested DisplayAll.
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
  // The mode click during the redraw was ignored, so the default mode and its option are still
  // chosen.
  EXPECT_EQ(window_->State().InputMode, Mode::ModeZeniki);
  EXPECT_TRUE(Child<QAbstractButton>("optZeniki")->isChecked());
  // The flag that blocks the commands is cleared again once the redraw ends.
  EXPECT_FALSE(window_->RedrawRunning());
}

TEST_F(MainWindowTest, StartUpState) {
  EXPECT_EQ(window_->windowTitle().toStdString(), "Kaznel　Version 1.50 04/03/01Morivale");
  EXPECT_EQ(window_->objectName(), "frmKaku");
  EXPECT_FALSE(window_->State().Modified);
  EXPECT_FALSE(window_->State().ListClickEnabled);
  EXPECT_FALSE(Child<QTimer>("timFish")->isActive());
  EXPECT_EQ(QApplication::focusWidget(), Child("pctCood"));
  // Before any redraw the count label is empty, not "0".
  EXPECT_EQ(LabelText("lblNline"), "");
  ReferencePictures reference;
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
  reference.Strip().ShowPrompt("通過点");
  EXPECT_TRUE(SamePicture(window_->StripSurface().Image(), reference.strip.Image()));
}

// A menu key, the widget holding the focus when it is pressed, and the one fake action it must
// reach.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;   // where the focus is when the key goes down
  std::string opened;  // the window or end that the key reaches
};

class MenuKeyTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys work with the focus anywhere in the window, and also while an input waits for its
// next press (the menus stay usable then).
TEST_P(MenuKeyTest, KeyRunsItsMenuCommandDuringAnInput) {
  const KeyCase& key = GetParam();
  PressGrid(2, 2);
  // Modified is set false so that Ctrl+O opens the load dialog without the save question, keeping
  // a single call to compare.
  window_->State().Modified = false;
  Click("optChuou");
  // The closed-domain input now waits at step 1, with the input controls disabled.
  PressGrid(3, 1);
  ASSERT_EQ(window_->State().InputStep, 1);
  actions_.calls.clear();
  Child(key.focus)->setFocus();
  QTest::keyClick(Child(key.focus), key.key, key.modifiers);
  EXPECT_EQ(actions_.calls, std::vector<std::string>{key.opened});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    ::testing::Values(KeyCase{"CtrlS", Qt::Key_S, Qt::ControlModifier, "lstShiki", "RunSaveDialog"},
                      KeyCase{"CtrlO", Qt::Key_O, Qt::ControlModifier, "pctCood", "RunLoadDialog"},
                      KeyCase{"CtrlQ", Qt::Key_Q, Qt::ControlModifier, "lstShiki", "EndProgram"},
                      KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, "pctCood", "ShowHelp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel::testing
