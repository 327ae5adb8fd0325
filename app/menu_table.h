#pragma once

#include <span>
#include <string>

#include "app/captions.h"

namespace kaznel {

// What a menu item runs. A face maps each to its own call; the items that name a button run
// the same procedure as that button's Click, whether or not the button is enabled.
enum class MenuCommand {
  None,  // a separator, or a submenu that holds the items itself
  Load,
  Save,
  ExportImage,
  Print,
  Worksheet,
  End,
  Delete,
  AllDelete,
  CopyGraph,
  GraphDisplay,
  Erase,
  Zoom,
  Derivation,
  Usage,
  About,
  Practice,
  PracticeReading,
  PracticeShuffle,
  PracticeEnd,
};

// Which faces show an item or take a key. The browser keeps some of its own: the clipboard
// and zoom belong to it, and Ctrl+P prints the page as it stands.
enum class Faces { Both, Desktop };

enum class MenuItemKind {
  Command,
  Check,  // an on/off item that shows a check mark while on
  Separator,
  Submenu,  // filled by the face (the desktop's zoom levels)
};

struct MenuItem {
  const char* name;     // the control's name: the desktop's objectName, the page's element id
  const char* caption;  // the mnemonic letter follows "&"; empty for a separator
  MenuItemKind kind;
  MenuCommand command;
  Faces faces = Faces::Both;
};

struct Menu {
  const char* name;
  const char* caption;
  std::span<const MenuItem> items;
};

// The menu bar, menus and items in their order on both faces. New commands follow a menu's
// own items; 終了 stays last in ﾌｧｲﾙ.
std::span<const Menu> MainMenus();

// The item of that name, or nullptr.
const MenuItem* FindMenuItem(const std::string& name);

// A menu item's key, written as Qt's portable key text ("Ctrl+O", "F1"), the one a
// classroom's written instructions name on every desktop.
struct MenuShortcut {
  const char* item;
  const char* keys;
  Faces faces = Faces::Both;
};
std::span<const MenuShortcut> MenuShortcuts();

// The keys of an open menu bar, as the WAI-ARIA menubar pattern has them; Alt and a menu's
// mnemonic open that menu from anywhere in the window, F1 opens help.
enum class MenuKeyAction {
  NextItem,
  PreviousItem,
  FirstItem,
  LastItem,
  NextMenu,  // the next menu, opened at its first item
  PreviousMenu,
  Run,    // runs the item; the focus goes back to the control that had it
  Close,  // closes the menu; the focus goes back to the control that had it
};
struct MenuKey {
  const char* key;  // a key's name as a browser's KeyboardEvent.key gives it
  MenuKeyAction action;
};
std::span<const MenuKey> MenuNavigationKeys();

}  // namespace kaznel
