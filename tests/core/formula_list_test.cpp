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
  list.onClick = [&] { seen.push_back(list.SelectedIndex()); };
  list.Select(1);
  seen.push_back(100);
  EXPECT_EQ(seen, (std::vector<int>{1, 100}));
}

TEST(MemoryListBoxTest, TopIndexStaysWithinAPageAndFollowsTheSelection) {
  MemoryListBox list(15);
  for (int i = 0; i < 20; ++i) list.Append(std::to_string(i));
  list.SetTopIndex(18);
  EXPECT_EQ(list.TopIndex(), 5);
  list.SetTopIndex(-3);
  EXPECT_EQ(list.TopIndex(), 0);
  list.Select(19);
  EXPECT_EQ(list.TopIndex(), 5);
  list.Select(2);
  EXPECT_EQ(list.TopIndex(), 2);
  list.SetTopIndex(5);
  for (int i = 0; i < 4; ++i) list.Remove(0);
  EXPECT_EQ(list.TopIndex(), 1);
}

struct ListFixture : ::testing::Test {
  ListFixture() {
    // The list's click behaviour: it redraws the formula only while the flag allows it.
    list.onClick = [this] {
      ++clicks;
      if (state.ListClickEnabled) ++clickBehaviours;
    };
  }

  void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      list.Append("y=x^2");
      state.FormulaStore[static_cast<std::size_t>(i)] = {0, 0, 1, 1, -99, 99};
    }
  }

  SharedState state;
  MemoryListBox list;
  MemoryLabel lblNline;
  int clicks = 0;
  int clickBehaviours = 0;
};

TEST_F(ListFixture, FirstFormulaOnAFreshStart) {
  const FormulaRecord record{0, 0, 2, 1, -99, 99};
  AddFormula(state, list, lblNline, "y=1/4x^2", record);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Text(0), "y=1/4x^2");
  EXPECT_EQ(state.FormulaStore[0], record);
  EXPECT_EQ(lblNline.Text(), " 1");
  EXPECT_EQ(list.SelectedIndex(), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickBehaviours, 0);
  EXPECT_TRUE(state.ListClickEnabled);
  EXPECT_TRUE(state.Modified);
}

TEST_F(ListFixture, FortyFifthFormula) {
  Fill(44);
  const FormulaRecord record{1, 2, 3, 4, 5, 6};
  AddFormula(state, list, lblNline, "last", record);
  EXPECT_EQ(list.Count(), 45);
  EXPECT_EQ(list.Text(44), "last");
  EXPECT_EQ(state.FormulaStore[44], record);
  EXPECT_EQ(lblNline.Text(), " 45");
  EXPECT_EQ(list.SelectedIndex(), 44);
  EXPECT_EQ(clickBehaviours, 0);
  EXPECT_TRUE(state.Modified);
}

TEST_F(ListFixture, FullListChangesNothing) {
  Fill(45);
  list.Select(3);
  clicks = 0;
  lblNline.SetText("unchanged");
  const SharedState before = state;
  AddFormula(state, list, lblNline, "one too many", {9, 9, 8, 8, 7, 7});
  EXPECT_EQ(list.Count(), 45);
  EXPECT_EQ(list.Text(44), "y=x^2");
  EXPECT_EQ(state.FormulaStore, before.FormulaStore);
  EXPECT_EQ(lblNline.Text(), "unchanged");
  EXPECT_EQ(list.SelectedIndex(), 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(state.ListClickEnabled);
  EXPECT_FALSE(state.Modified);
}

}  // namespace
}  // namespace kaznel
