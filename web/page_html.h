#pragma once

#include <string>

namespace kaznel::web {

// The page's menu bar from the menu table: titles and items with their ids, captions (the
// mnemonic letter underlined), roles, check states and keys (aria-keyshortcuts).
std::string MenuBarHtml();

// The main window's controls from the control table (captions, looks, ranges, pictures and
// names for screen readers), in the table's order; main.js orders them for the Tab key.
std::string ControlsHtml();

// The looks of the labels and the focus ring as CSS, from the same table.
std::string LooksCss();

// The menu keys, the page's shortcuts and the window's numbers that the page's script needs,
// as the members of an object literal.
std::string TablesData();

}  // namespace kaznel::web
