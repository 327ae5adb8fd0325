// The menu and control tables that both faces are built from.
#include "app/menu_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/window_layout.h"

namespace kaznel {
namespace {

using ::testing::ElementsAre;

// Collects each item's name in table order, separators included, so ElementsAre can check both the
// order and the blank separator name.
std::vector<std::string> ItemNames(const Menu& menu) {
  std::vector<std::string> names;
  for (const MenuItem& item : menu.items) names.push_back(item.name);
  return names;
}

// Menu names and item names share one set, so a name used once for a menu and once for an item
// also fails. Only a separator may have an empty name, and it skips both checks.
TEST(MenuTableTest, NamesAreUniqueAcrossTheMenuBar) {
  std::set<std::string> seen;
  for (const Menu& menu : MainMenus()) {
    EXPECT_TRUE(seen.insert(menu.name).second) << menu.name;
    for (const MenuItem& item : menu.items) {
      if (item.kind == MenuItemKind::Separator && std::string(item.name).empty()) continue;
      EXPECT_FALSE(std::string(item.name).empty()) << item.caption;
      EXPECT_TRUE(seen.insert(item.name).second) << item.name;
    }
  }
}

// The window's own items keep their order; the newer commands come after them, and 終了 is
// last, as in every program's File menu.
TEST(MenuTableTest, FileMenuEndsWithEnd) {
  // Index 0 is taken to be the File menu; the STREQ on its name catches a reordered menu bar.
  const Menu& file = MainMenus()[0];
  EXPECT_STREQ(file.name, "mnuFile");
  EXPECT_THAT(ItemNames(file), ElementsAre("mnuRead", "mnuSave", "", "mnuExportImage", "mnuPrint",
                                           "mnuWorksheet", "mnuSpace", "mnuEnd"));
  EXPECT_STREQ(file.items.back().caption, "終了(&X)");
  // The item just before 終了 must be a separator; the empty name in the list above does not by
  // itself prove its kind.
  EXPECT_EQ(file.items[file.items.size() - 2].kind, MenuItemKind::Separator);
}

TEST(MenuTableTest, MenuBarInOrderWithDistinctLetters) {
  std::vector<std::string> captions;
  std::set<char> letters;
  for (const Menu& menu : MainMenus()) {
    captions.push_back(menu.caption);
    // Each top-level letter must be new in the set, so no two menus on the bar share a key.
    EXPECT_TRUE(letters.insert(Mnemonic(menu.caption)).second) << menu.caption;
  }
  EXPECT_THAT(captions, ElementsAre("ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)", "練習(&P)"));
}

// Parameterised on a whole Menu, so each top-level menu runs as its own test named after
// menu.name.
class MenuLettersTest : public ::testing::TestWithParam<Menu> {};

// A letter reaches one item of an open menu, on either face; every item has a letter.
TEST_P(MenuLettersTest, EveryItemHasItsOwnLetter) {
  std::set<char> letters;
  for (const MenuItem& item : GetParam().items) {
    if (item.kind == MenuItemKind::Separator) continue;
    const char letter = Mnemonic(item.caption);
    // Separators are skipped; every other item needs a letter, and '\0' means its caption has
    // none.
    EXPECT_NE(letter, '\0') << item.name;
    EXPECT_TRUE(letters.insert(letter).second) << item.name << " repeats " << letter;
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuLettersTest, ::testing::ValuesIn(MainMenus()),
                         [](const auto& info) { return std::string(info.param.name); });

// Collects check items over all menus in table order, so a new check item or a reordering fails
// the ElementsAre.
TEST(MenuTableTest, OnlyTheTwoSettingsAreCheckItems) {
  std::vector<std::string> checks;
  for (const Menu& menu : MainMenus()) {
    for (const MenuItem& item : menu.items) {
      if (item.kind == MenuItemKind::Check) checks.push_back(item.name);
    }
  }
  EXPECT_THAT(checks, ElementsAre("mnuDerivation", "mnuPracticeShuffle"));
}

// Every command has one item, so a face that maps the commands leaves none unreachable.
TEST(MenuTableTest, EachCommandRunsFromOneItem) {
  std::multiset<MenuCommand> commands;
  for (const Menu& menu : MainMenus()) {
    for (const MenuItem& item : menu.items) {
      // An item has no command exactly when it is a separator.
      EXPECT_EQ(item.command == MenuCommand::None, item.kind == MenuItemKind::Separator)
          << item.name;
      if (item.command != MenuCommand::None) commands.insert(item.command);
    }
  }
  // Every integer from Load to PracticeEnd is taken as a command, and each must be found once in
  // the multiset, neither missing nor on two items.
  for (int c = static_cast<int>(MenuCommand::Load); c <= static_cast<int>(MenuCommand::PracticeEnd);
       ++c) {
    EXPECT_EQ(commands.count(static_cast<MenuCommand>(c)), 1u) << "command " << c;
  }
}

TEST(MenuTableTest, ShortcutsNameItemsOfTheirFacesOnce) {
  std::set<std::string> keys;
  for (const MenuShortcut& shortcut : MenuShortcuts()) {
    // ASSERT ends the test at the first shortcut whose item is missing, since item is dereferenced
    // below.
    const MenuItem* item = FindMenuItem(shortcut.item);
    ASSERT_NE(item, nullptr) << shortcut.item;
    EXPECT_TRUE(keys.insert(shortcut.keys).second) << shortcut.keys;
    // A key of both faces must have its item on both.
    if (shortcut.faces == Faces::Both) {
      EXPECT_EQ(item->faces, Faces::Both) << shortcut.item;
    }
  }
  EXPECT_EQ(FindMenuItem("mnuNothing"), nullptr);
}

// PlainCaption drops only the ampersand and keeps the letter and its parentheses. Mnemonic
// upper-cases the letter, so &w gives 'W', and it gives '\0' when there is no ampersand or only a
// trailing one.
TEST(MenuTableTest, CaptionsLoseOnlyTheirMark) {
  EXPECT_EQ(PlainCaption("ﾌｧｲﾙ(&F)"), "ﾌｧｲﾙ(F)");
  EXPECT_EQ(PlainCaption("画像として保存(&I)…"), "画像として保存(I)…");
  EXPECT_EQ(Mnemonic("導出(&w)"), 'W');
  EXPECT_EQ(Mnemonic("-"), '\0');
  EXPECT_EQ(Mnemonic("end&"), '\0');
}

// The control table and the layout table describe the same window.
TEST(ControlTableTest, EveryControlHasAPlaceAndOneRow) {
  // A control's name may come from either MainWindowPlaces or TeachingPlaces.
  std::set<std::string> placed;
  for (const NamedPlace& place : MainWindowPlaces()) placed.insert(place.name);
  for (const NamedPlace& place : TeachingPlaces()) placed.insert(place.name);
  std::set<std::string> seen;
  for (const Control& control : MainControls()) {
    EXPECT_TRUE(placed.contains(control.name)) << control.name;
    EXPECT_TRUE(seen.insert(control.name).second) << control.name;
    // labels names another control, which must exist and be of kind Option.
    if (control.labels != nullptr) {
      const Control* option = FindControl(control.labels);
      ASSERT_NE(option, nullptr) << control.name;
      EXPECT_EQ(option->kind, ControlKind::Option);
    }
    // A scroll bar's range must be non-empty and must hold its starting value.
    if (control.kind == ControlKind::ScrollBar) {
      const ScrollRange& r = control.range;
      EXPECT_LT(r.minimum, r.maximum) << control.name;
      EXPECT_GE(r.value, r.minimum) << control.name;
      EXPECT_LE(r.value, r.maximum) << control.name;
    }
  }
  EXPECT_EQ(FindControl("pctNothing"), nullptr);
}

}  // namespace
}  // namespace kaznel
