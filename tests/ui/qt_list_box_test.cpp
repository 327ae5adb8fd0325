/*
 * Tests QtListBox on a real QListWidget that is shown on the screen and driven with QTest mouse
 * clicks and keys. The fixture declares the widget before the box built on it, so the widget
 * exists when the box is constructed. It counts onClick notifications and records the selection
 * seen inside them. The tests fix which changes raise onClick, onKeySelect or onSelectionCleared,
 * and how TopIndex is limited.
 */
#include "ui/qt_list_box.h"

#include <gtest/gtest.h>
#include <QTest>

namespace kaznel {
namespace {

// A list of `count` entries, 15 rows high, shown, counting click notifications.
class QtListBoxTest : public ::testing::Test {
 protected:
  void Fill(int count) {
    for (int i = 0; i < count; ++i) box_.Append("entry " + std::to_string(i));
    // The height fits exactly 15 rows plus the frame on both sides, so in a list of 20 the last
    // full page starts at row 5 (20 - 15).
    widget_.resize(120, 15 * widget_.sizeHintForRow(0) + 2 * widget_.frameWidth());
    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
  }
  void ClickRow(int row) {
    QTest::mouseClick(widget_.viewport(), Qt::LeftButton, {},
                      widget_.visualItemRect(widget_.item(row)).center());
  }

  QListWidget widget_;
  QtListBox box_{widget_};
  int clicks_ = 0;
  // -2 differs from -1, the index for no selection, so a callback that never ran shows as -2.
  int selectedDuringClick_ = -2;
};

TEST_F(QtListBoxTest, SelectRaisesTheClickBeforeItReturns) {
  Fill(3);
  box_.onClick = [this] {
    ++clicks_;
    // The selection is read inside the callback to show that it is already updated when onClick
    // runs.
    selectedDuringClick_ = box_.SelectedIndex();
  };
  box_.Select(2);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(selectedDuringClick_, 2);
  box_.Select(2);
  EXPECT_EQ(clicks_, 2) << "selecting the selected entry again is a click too";
}

TEST_F(QtListBoxTest, UserClicksAndKeysRaiseOneClickEachWithTheNewSelection) {
  Fill(3);
  box_.Select(0);
  box_.onClick = [this] {
    ++clicks_;
    selectedDuringClick_ = box_.SelectedIndex();
  };
  ClickRow(1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(selectedDuringClick_, 1);
  // A click on the row that is already selected changes nothing, yet still counts as a click.
  ClickRow(1);
  EXPECT_EQ(clicks_, 2) << "a click on the selected entry";
  QTest::keyClick(&widget_, Qt::Key_Down);
  EXPECT_EQ(clicks_, 3);
  EXPECT_EQ(selectedDuringClick_, 2);
  // Row 2 stays the current row but is no longer selected; clicking it selects it again without
  // moving the current row.
  widget_.clearSelection();
  ClickRow(2);
  EXPECT_EQ(clicks_, 4) << "selecting the current but unselected row";
}

// With the key callbacks set: each key goes to onKey first, and one it takes goes no further;
// a selection the list itself moved by a key is no click, and the mouse still clicks.
TEST_F(QtListBoxTest, KeysGoFirstToTheirCallbackAndSelectApartFromClicks) {
  Fill(3);
  int keySelections = 0;
  std::vector<int> keys;
  box_.onClick = [this] { ++clicks_; };
  box_.onKeySelect = [&] { ++keySelections; };
  box_.onKey = [&](const QKeyEvent& key) {
    keys.push_back(key.key());
    // Returning true takes the key: Space stops here, and Down goes on to the list and moves the
    // selection.
    return key.key() == Qt::Key_Space;
  };
  ClickRow(0);
  widget_.setFocus();
  QTest::keyClick(&widget_, Qt::Key_Down);
  QTest::keyClick(&widget_, Qt::Key_Space);
  EXPECT_EQ(box_.SelectedIndex(), 1) << "Down went on to the list, Space did not";
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Down, Qt::Key_Space}));
  // The mouse click on row 0 is the only click; Down moved the selection, and that counts as a key
  // selection, not a click.
  EXPECT_EQ((std::vector<int>{clicks_, keySelections}), (std::vector<int>{1, 1}));
  ClickRow(2);
  EXPECT_EQ(clicks_, 2) << "a click after a key is a click again";
  EXPECT_EQ(keySelections, 1);
}

TEST_F(QtListBoxTest, EveryEntryShowsItsWholeTextAsTooltip) {
  box_.Append("変域が x≧a, x≦a のときの、とても長い単元の題名");
  EXPECT_EQ(widget_.item(0)->toolTip().toStdString(),
            "変域が x≧a, x≦a のときの、とても長い単元の題名");
}

TEST_F(QtListBoxTest, RemoveAndClearDropTheSelectionSilently) {
  Fill(3);
  box_.onClick = [this] { ++clicks_; };
  box_.Select(1);
  box_.Remove(1);
  EXPECT_EQ(box_.SelectedIndex(), -1);
  EXPECT_EQ(box_.Count(), 2);
  EXPECT_EQ(box_.Text(1), "entry 2");
  box_.Clear();
  EXPECT_EQ(box_.Count(), 0);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(QtListBoxTest, OnlyTheUserClearingTheSelectionIsReported) {
  Fill(3);
  int cleared = 0;
  box_.onSelectionCleared = [&cleared] { ++cleared; };
  box_.Select(1);
  // ShowSelection(-1) clears the selection from the program, so it is not reported.
  box_.ShowSelection(-1);
  box_.Select(2);
  box_.Remove(2);
  box_.Clear();
  EXPECT_EQ(cleared, 0) << "the program's own changes";

  Fill(3);
  ClickRow(1);
  // Control-clicking the selected row deselects it, and only this clearing by the user raises
  // onSelectionCleared.
  QTest::mouseClick(widget_.viewport(), Qt::LeftButton, Qt::ControlModifier,
                    widget_.visualItemRect(widget_.item(1)).center());
  EXPECT_EQ(box_.SelectedIndex(), -1);
  EXPECT_EQ(cleared, 1);
}

TEST_F(QtListBoxTest, TopIndexStopsAtTheLastFullPage) {
  Fill(20);
  EXPECT_EQ(box_.TopIndex(), 0);
  box_.SetTopIndex(5);
  EXPECT_EQ(box_.TopIndex(), 5);
  // indexAt near the viewport's top-left corner gives the row drawn at the top.
  EXPECT_EQ(widget_.indexAt(QPoint(2, 2)).row(), 5);
  box_.SetTopIndex(12);
  // 12 is past the last full page of 20 entries, so the top stays at 5.
  EXPECT_EQ(box_.TopIndex(), 5);
  box_.Append("entry 20");
  box_.SetTopIndex(6);
  // With 21 entries the last full page starts at row 6, so 6 is now allowed.
  EXPECT_EQ(box_.TopIndex(), 6) << "an entry appended just before counts";
}

}  // namespace
}  // namespace kaznel
