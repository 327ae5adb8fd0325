/*
 * Tests the in-memory list box and the formula list built on it: order, selection, scrolling, and
 * the 45-entry limit that AddFormula keeps. The MemoryListBox tests drive the box directly. The
 * fixture tests wire a FormulaList to a CountingObserver and pass a SharedState and a MemoryLabel
 * to AddFormula, so each side effect can be checked. Every expected top index follows from a
 * 15-row page: the top never exceeds the count minus 15, and a selection outside the page pulls
 * the top to it.
 */
#include "core/formula_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_list_box.h"

namespace kaznel {
namespace {

TEST(MemoryListBoxTest, KeepsInsertionOrderAndDropsSelectionOnRemove) {
  MemoryListBox list;
  for (const char* text : {"c", "a", "b"}) list.Append(text);
  // Removing an item other than the selected one still clears the selection; here row 0 goes while
  // row 2 is selected.
  list.Select(2);
  list.Remove(0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Text(0), "a");
  EXPECT_EQ(list.Text(1), "b");
  EXPECT_EQ(list.SelectedIndex(), -1);
  list.Select(1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedIndex(), -1);
}

TEST(MemoryListBoxTest, SelectRaisesClickBeforeItReturns) {
  MemoryListBox list;
  list.Append("x");
  list.Append("y");
  std::vector<int> seen;
  // The handler reads the index, which proves the selection is already updated when the click
  // fires.
  list.onClick = [&] { seen.push_back(list.SelectedIndex()); };
  list.Select(1);
  seen.push_back(100);
  EXPECT_EQ(seen, (std::vector<int>{1, 100}));
}

TEST(MemoryListBoxTest, TopIndexStaysWithinAPageAndFollowsTheSelection) {
  MemoryListBox list(15);
  for (int i = 0; i < 20; ++i) list.Append(std::to_string(i));
  // With 20 items and a page of 15 the highest top is 20 - 15 = 5, so 18 is clamped to 5 and -3 to
  // 0.
  list.SetTopIndex(18);
  EXPECT_EQ(list.TopIndex(), 5);
  list.SetTopIndex(-3);
  EXPECT_EQ(list.TopIndex(), 0);
  // Row 19 is already visible from top 5, so the top stays; row 2 lies above the page, so the top
  // moves up to 2.
  list.Select(19);
  EXPECT_EQ(list.TopIndex(), 5);
  list.Select(2);
  EXPECT_EQ(list.TopIndex(), 2);
  list.SetTopIndex(5);
  // Four removals leave 16 items, which lowers the highest top from 5 to 16 - 15 = 1.
  for (int i = 0; i < 4; ++i) list.Remove(0);
  EXPECT_EQ(list.TopIndex(), 1);
}

// Counts what the list tells the box that shows it.
struct CountingObserver final : FormulaListObserver {
  void FormulaListChanged(Change change) override { changes.push_back(change); }
  std::vector<Change> changes;
};

struct ListFixture : ::testing::Test {
  // The observer is attached before any entry exists, so every notification is counted.
  ListFixture() { list.SetObserver(&observer); }

  void Fill(int count) {
    for (int i = 0; i < count; ++i) list.Add({"y=x^2", {0, 0, 1, 1, -99, 99}});
    // Clearing leaves only the changes made by the step under test.
    observer.changes.clear();
  }

  SharedState state;
  FormulaList list;
  CountingObserver observer;
  MemoryLabel lblNline;
};

TEST_F(ListFixture, FirstFormulaOnAFreshStart) {
  const FormulaRecord record{0, 0, 2, 1, -99, 99};
  AddFormula(state, list, lblNline, "y=1/4x^2", record);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.At(0), (Formula{"y=1/4x^2", record}));
  EXPECT_EQ(lblNline.Text(), " 1");
  EXPECT_EQ(list.Selected(), 0);
  // The entries are reported before the selection moves to the new row.
  EXPECT_EQ(observer.changes, (std::vector{FormulaListObserver::Change::Entries,
                                           FormulaListObserver::Change::Selection}));
  EXPECT_TRUE(state.ListClickEnabled);
  EXPECT_TRUE(state.Modified);
}

TEST_F(ListFixture, FortyFifthFormula) {
  Fill(44);
  const FormulaRecord record{1, 2, 3, 4, 5, 6};
  AddFormula(state, list, lblNline, "last", record);
  EXPECT_EQ(list.Count(), 45);
  EXPECT_EQ(list.At(44), (Formula{"last", record}));
  EXPECT_EQ(lblNline.Text(), " 45");
  EXPECT_EQ(list.Selected(), 44);
  // 45 rows minus a page of 15 gives the top of 30.
  EXPECT_EQ(list.TopIndex(), 30) << "the selection is scrolled into view";
  EXPECT_TRUE(state.Modified);
}

TEST_F(ListFixture, FullListChangesNothing) {
  Fill(45);
  list.Select(3);
  // Cleared after selecting, so any notification from the refused add would show.
  observer.changes.clear();
  lblNline.SetText("unchanged");
  const std::vector<Formula> before = list.Entries();
  AddFormula(state, list, lblNline, "one too many", {9, 9, 8, 8, 7, 7});
  EXPECT_EQ(list.Entries(), before);
  EXPECT_EQ(lblNline.Text(), "unchanged");
  EXPECT_EQ(list.Selected(), 3);
  EXPECT_TRUE(observer.changes.empty());
  // A refused add leaves both flags as they were.
  EXPECT_FALSE(state.ListClickEnabled);
  EXPECT_FALSE(state.Modified);
}

TEST_F(ListFixture, RemovingKeepsTextsWithTheirRecordsAndTheTopWithinAPage) {
  for (int i = 0; i < 20; ++i) {
    list.Add({"f" + std::to_string(i), {0, 0, 1, static_cast<float>(i + 1), -99, 99}});
  }
  list.SetTopIndex(5);
  list.Select(7);
  // Row 2 goes and f3 moves up with its own record; the selection on row 7 is not kept.
  list.Remove(2);
  EXPECT_EQ(list.Count(), 19);
  EXPECT_EQ(list.At(2), (Formula{"f3", {0, 0, 1, 4, -99, 99}}));
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_EQ(list.TopIndex(), 4) << "19 rows show no more than rows 4 to 18";
  // Fifty entries are cut to the capacity, and the top returns to 0.
  list.Replace(std::vector<Formula>(50, Formula{"g", {}}));
  EXPECT_EQ(list.Count(), kFormulaCapacity);
  EXPECT_EQ(list.TopIndex(), 0);
}

}  // namespace
}  // namespace kaznel
