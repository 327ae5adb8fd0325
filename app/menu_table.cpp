/*
 * Holds the menu bar as constant tables that both faces build from, along with lookup by item
 * name, the shortcut keys and the keys of an open menu. Each Menu's span points into a
 * namespace-scope constexpr array, and the key tables are function-local statics, so every span
 * returned stays valid for the whole run.
 */
#include "app/menu_table.h"

#include <array>

namespace kaznel {
namespace {

using enum MenuItemKind;
using C = MenuCommand;

// Shared by File and Practice. Because its name is empty, FindMenuItem("") returns File's copy of
// it first.
constexpr MenuItem kSeparator{"", "", Separator, C::None};

constexpr std::array kFile = {
    MenuItem{"mnuRead", "読み込み(&R)", Command, C::Load},
    MenuItem{"mnuSave", "保存(&S)", Command, C::Save},
    kSeparator,
    MenuItem{"mnuExportImage", "画像として保存(&I)…", Command, C::ExportImage},
    MenuItem{"mnuPrint", "印刷(&P)…", Command, C::Print},
    MenuItem{"mnuWorksheet", "ワークシート(&W)…", Command, C::Worksheet},
    MenuItem{"mnuSpace", "", Separator, C::None},
    MenuItem{"mnuEnd", "終了(&X)", Command, C::End},
};
// The separator and グラフのコピー after it are both desktop only, so the page's Edit menu ends at 全削除
// with no trailing separator.
constexpr std::array kEdit = {
    MenuItem{"mnuDelete", "削除(&D)", Command, C::Delete},
    MenuItem{"mnuAllDelete", "全削除(&A)", Command, C::AllDelete},
    MenuItem{"", "", Separator, C::None, Faces::Desktop},
    MenuItem{"mnuCopyGraph", "グラフのコピー(&C)", Command, C::CopyGraph, Faces::Desktop},
};
constexpr std::array kDisplay = {
    MenuItem{"mnuGraphDisplay", "グラフ表示(&D)", Command, C::GraphDisplay},
    MenuItem{"mnuErace", "消去(&E)", Command, C::Erase},
    MenuItem{"mnuZoom", "拡大表示(&Z)", Submenu, C::Zoom, Faces::Desktop},
    MenuItem{"mnuDerivation", "導出(&W)", Check, C::Derivation},
};
constexpr std::array kHelp = {
    MenuItem{"mnuUsage", "使い方(&U)", Command, C::Usage},
    MenuItem{"mnuAbout", "バージョン情報(&A)", Command, C::About},
};
constexpr std::array kPractice = {
    MenuItem{"mnuPractice", "練習を始める(&S)", Command, C::Practice},
    MenuItem{"mnuPracticeReading", "式を読む練習を始める(&R)", Command, C::PracticeReading},
    MenuItem{"mnuPracticeShuffle", "問題の順番を混ぜる(&M)", Check, C::PracticeShuffle},
    kSeparator,
    MenuItem{"mnuPracticeEnd", "練習をやめる(&E)", Command, C::PracticeEnd},
};

constexpr std::array kMenus = {
    Menu{"mnuFile", "ﾌｧｲﾙ(&F)", kFile},
    Menu{"mnuEdit", "編集(&E)", kEdit},
    Menu{"mnuDisplay", "表示(&V)", kDisplay},
    Menu{"mnuHelp", "ヘルプ(&H)", kHelp},
    Menu{"mnuPracticeMenu", "練習(&P)", kPractice},
};

}  // namespace

std::span<const Menu> MainMenus() { return kMenus; }

// Searches items only, menu by menu in bar order, and returns the first match. Menu names such as
// mnuFile are never found.
const MenuItem* FindMenuItem(const std::string& name) {
  for (const Menu& menu : kMenus) {
    for (const MenuItem& item : menu.items) {
      if (name == item.name) return &item;
    }
  }
  return nullptr;
}

std::span<const MenuShortcut> MenuShortcuts() {
  // An item not listed here has no key; mnuCopyGraph's key is desktop only, as its item is.
  static constexpr std::array kKeys = {
      MenuShortcut{"mnuRead", "Ctrl+O"},
      MenuShortcut{"mnuSave", "Ctrl+S"},
      MenuShortcut{"mnuEnd", "Ctrl+Q"},
      MenuShortcut{"mnuUsage", "F1"},
      MenuShortcut{"mnuCopyGraph", "Ctrl+C", Faces::Desktop},
      // The page leaves Ctrl+P to the browser, which prints the page with its own style sheet.
      MenuShortcut{"mnuPrint", "Ctrl+P", Faces::Desktop},
  };
  return kKeys;
}

std::span<const MenuKey> MenuNavigationKeys() {
  using enum MenuKeyAction;
  // " " is what KeyboardEvent.key gives for the space bar, so Enter and Space both run the item.
  static constexpr std::array kKeys = {
      MenuKey{"ArrowDown", NextItem},  MenuKey{"ArrowUp", PreviousItem},
      MenuKey{"Home", FirstItem},      MenuKey{"End", LastItem},
      MenuKey{"ArrowRight", NextMenu}, MenuKey{"ArrowLeft", PreviousMenu},
      MenuKey{"Enter", Run},           MenuKey{" ", Run},
      MenuKey{"Escape", Close},
  };
  return kKeys;
}

}  // namespace kaznel
