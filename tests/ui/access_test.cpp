// The window without a mouse and without sight: keys on the grid, the keyboard cursor, the
// focus ring, the Tab order and what Qt's accessibility tells a screen reader, in process.
#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "app/control_names.h"
#include "render_qt/surface_widget.h"
#include "ui/window_fixture.h"
#include "widgets/focus_ring.h"

namespace kaznel::testing {
namespace {

// Each test starts with a window that lists one unit and is active, because the keys are sent to
// QApplication::focusWidget(), which needs an active window.
class AccessTest : public WindowFixture {
 protected:
  void SetUp() override {
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // "r", "l", "u", "d": an arrow key; upper case: with Shift; "h": Home; "e": Enter; " ":
  // Space. Sent to whichever control has the focus, as a user's keys are.
  void Type(const std::string& keys) {
    for (const char key : keys) {
      const Qt::KeyboardModifiers shift =
          key >= 'A' && key <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier;
      Qt::Key code = Qt::Key_Space;
      // OR-ing with 0x20 folds ASCII upper case onto lower case, so 'R' and 'r' reach the same
      // case, while ' ' is already 0x20 and stays a space.
      switch (key | 0x20) {
        case 'r':
          code = Qt::Key_Right;
          break;
        case 'l':
          code = Qt::Key_Left;
          break;
        case 'u':
          code = Qt::Key_Up;
          break;
        case 'd':
          code = Qt::Key_Down;
          break;
        case 'h':
          code = Qt::Key_Home;
          break;
        case 'e':
          code = Qt::Key_Return;
          break;
        case ' ':
          code = Qt::Key_Space;
          break;
        // FAIL() returns only from Type: the test is marked failed, and the keys after the unknown
        // one are never sent.
        default:
          FAIL() << "no key " << key;
      }
      // The focus is looked up again for each key, so a key that moves the focus sends the later
      // keys to the new control.
      QTest::keyClick(QApplication::focusWidget(), code, shift);
    }
  }

  QAccessibleInterface* Accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(Child(name));
  }
  // Reads one accessible text of a named control through the interface that Qt's accessibility
  // gives a screen reader.
  std::string Text(const char* name, QAccessible::Text text) {
    return Accessible(name)->text(text).toStdString();
  }
};

struct KeyRow {
  const char* name;
  const char* option;
  std::string keys;
  std::string formula;
  // Compared with the grid's accessible description after the last key has been sent.
  std::string heard;  // the grid's announcement after the last key
};

class KeysInEveryMode : public AccessTest, public ::testing::WithParamInterface<KeyRow> {};

// Chooses the mode by clicking its option and focuses the grid, then types the row's keys. It
// expects exactly one list entry, holding the formula, the same text as the formula label's
// accessible name, and no message shown.
TEST_P(KeysInEveryMode, EnterAFormulaWithoutTheMouse) {
  const KeyRow& row = GetParam();
  Click(row.option);
  Child("pctCood")->setFocus();
  Type(row.keys);
  ASSERT_EQ(Formulas()->count(), 1);
  EXPECT_EQ(Formulas()->item(0)->text().toStdString(), row.formula);
  EXPECT_EQ(Text("pctShiki", QAccessible::Name), row.formula);
  EXPECT_EQ(Text("pctCood", QAccessible::Description), row.heard);
  EXPECT_TRUE(messages_.shown.empty());
}

// In the first row, two Right keys and Shift+Up reach (2, 5), as the announcement says, and Enter
// takes that point. The lambda names each case after its row, as in …/Zeniki.
INSTANTIATE_TEST_SUITE_P(
    Modes, KeysInEveryMode,
    ::testing::Values(
        KeyRow{"Zeniki", "optZeniki", "rrUe", "y=5/4x^2",
               "(2, 5)、通過点 (2, 5)、y イコール 4分の5 x の2乗、通過点を指定してください。"},
        KeyRow{"Chuou", "optChuou", "rruueLeRRe", "y=1/2x^2 (-3≦x≦7)",
               "(7, 2)、変域の端 x イコール 7、y イコール 2分の1 x の2乗、x は マイナス3 以上 7 "
               "以下、通過点を指定してください。"},
        KeyRow{"Hanbun", "optHanbun", "rruu ele", "y=1/2x^2 (x≦2)",
               "(1, 2)、y イコール 2分の1 x の2乗、x は 2 以下、通過点を指定してください。"},
        KeyRow{"Chouten", "optChouten", "rdderU ", "y=5(x-1)^2-2",
               "(2, 3)、通過点 (2, 3)、y イコール 5 かっこ x マイナス 1 かっこ の2乗 マイナス "
               "2、頂点を指定してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Home brings the cursor back to (0, 0) after any moves. Then Shift+Left and Down reach (-5, -1),
// so a Shift step is 5 and a plain step is 1.
TEST_F(AccessTest, TheGridHasTheFocusAndTheCursorFollowsTheKeys) {
  EXPECT_EQ(QApplication::focusWidget(), Child("pctCood"));
  Type("RruH");
  EXPECT_EQ(LabelText("lblCood"), "( 0, 0)");
  Type("Ld");
  EXPECT_EQ(LabelText("lblCood"), "(-5,-1)");
  const auto* cursor = Child<CursorOverlay>("pctCoodCursor");
  EXPECT_TRUE(cursor->Shown());
  // Grid point (-5, -1) lies at design pixel (80, 176) of the drawing area.
  EXPECT_EQ(cursor->Centre(), QPointF(80.5, 176.5));
  EXPECT_EQ(Text("pctCood", QAccessible::Description),
            "(マイナス5, マイナス1)、通過点を指定してください。");
}

TEST_F(AccessTest, TheCursorNeverChangesTheGridsPixels) {
  // A vertex marker is drawn by toggling pixels: the cursor over it must leave it whole.
  Click("optChouten");
  QWidget* grid = Child("pctCood");
  grid->setFocus();
  Type("rue");
  // The pointer is placed in the grid before the snapshots, so the later move to (31, 31) is a
  // real change of position.
  QTest::mouseMove(grid, QPoint(30, 30));
  // drawn holds the surface's own pixels, and bare holds what the widget shows with the cursor
  // off. The keys may change only the second.
  const QImage drawn = window_->GridSurface().Image().copy();
  const QImage bare = grid->grab().toImage();
  Type("rrUllLh");
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), drawn));
  EXPECT_FALSE(SamePicture(grid->grab().toImage(), bare));
  // The pointer takes over: the cursor goes without a trace.
  QTest::mouseMove(grid, QPoint(31, 31));
  EXPECT_FALSE(Child<CursorOverlay>("pctCoodCursor")->Shown());
  EXPECT_TRUE(SamePicture(grid->grab().toImage(), bare));
}

TEST_F(AccessTest, TabVisitsTheStopsInOrderWithARingAroundEach) {
  const auto* ring = Child<FocusRing>("focusRing");
  std::vector<std::string> visited;
  // Presses Tab once for each name in the full list and records the focused control before each
  // press. The ring must target that control and enclose it.
  for (std::size_t i = 0; i < TabOrderNames().size(); ++i) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    visited.push_back(focused->objectName().toStdString());
    EXPECT_EQ(ring->Target(), focused);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->geometry().contains(focused->geometry())) << visited.back();
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  // An exclusive group of options is one stop: the checked option stands for it.
  std::vector<std::string> expected;
  for (const char* name : TabOrderNames()) {
    const std::string stop = name;
    // Only optZeniki stands for its group here, so this expects it to be the checked option when
    // the window opens.
    if (stop.starts_with("opt") && stop != "optZeniki") continue;
    expected.push_back(stop);
  }
  // The full list has more names than real stops, so the extra Tabs wrap round to the start, and
  // the entries they add are cut off before comparing.
  visited.resize(expected.size());
  EXPECT_EQ(visited, expected);
}

TEST_F(AccessTest, EveryControlHasItsName) {
  for (const ControlName& control : ControlNames()) {
    EXPECT_EQ(Text(control.control, QAccessible::Name), control.name) << control.control;
  }
  // The grid is a canvas, and the formula label is static text whose name, before any formula
  // exists, is its prompt.
  EXPECT_EQ(Accessible("pctCood")->role(), QAccessible::Canvas);
  EXPECT_EQ(Accessible("pctShiki")->role(), QAccessible::StaticText);
  EXPECT_EQ(Text("pctShiki", QAccessible::Name), "通過点を指定してください。");
  for (const char* button : {"cmdDispAll", "cmdSenClear", "cmdDelete", "cmdSave", "cmdLoad"}) {
    EXPECT_FALSE(Text(button, QAccessible::Name).empty()) << button;
  }
}

TEST_F(AccessTest, AListEntryIsReadAndSaysWhenItsCurveIsHidden) {
  Child("pctCood")->setFocus();
  Type("rrUe");
  Click("cmdDispAll");
  QAccessibleInterface* list = Accessible("lstShiki");
  // Processes events before each read so that the accessible list matches the widget. It returns
  // "no entry" when no child starts with "y ", which makes a failed comparison readable.
  auto entry = [&] {
    QApplication::processEvents();
    for (int i = 0; i < list->childCount(); ++i) {
      const QString name = list->child(i)->text(QAccessible::Name);
      if (name.startsWith(QStringLiteral("y "))) return name.toStdString();
    }
    return std::string("no entry");
  };
  EXPECT_EQ(entry(), "y イコール 4分の5 x の2乗");
  // Clicking the first entry hides its curve, and its accessible name gains that suffix.
  QTest::mouseClick(Formulas()->viewport(), Qt::LeftButton, {},
                    Formulas()->visualItemRect(Formulas()->item(0)).center());
  EXPECT_EQ(entry(), "y イコール 4分の5 x の2乗、非表示");
  EXPECT_EQ(Text("pctShiki", QAccessible::Description), "y イコール 4分の5 x の2乗");
}

}  // namespace
}  // namespace kaznel::testing
