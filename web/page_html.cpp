// The page's menu bar and controls, written at build time from the tables the desktop builds
// its window from, so that the page holds none of their texts itself.
#include "web/page_html.h"

#include <cstdio>
#include <string_view>

#include "app/control_names.h"
#include "app/control_table.h"
#include "app/menu_table.h"
#include "core/formula_list.h"

namespace kaznel::web {
namespace {

// Each of the four characters becomes its entity and every other byte passes through unchanged.
// Single quotes are left alone because Attribute always wraps values in double quotes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A caption with its mnemonic letter underlined, as the desktop shows it.
std::string MarkedCaption(const char* caption) {
  // Only the first '&' counts. With no '&', or with '&' as the last character, the caption is
  // escaped without any underline. "&File" gives "<u>F</u>ile", and "A&&B" gives "A<u>&amp;</u>B".
  const std::string_view text = caption;
  const std::size_t at = text.find('&');
  if (at == std::string_view::npos || at + 1 >= text.size()) return Escaped(text);
  return Escaped(text.substr(0, at)) + "<u>" + Escaped(text.substr(at + 1, 1)) + "</u>" +
         Escaped(text.substr(at + 2));
}

// "Ctrl+O" as ARIA writes a key: "Control+O".
std::string AriaKeys(std::string_view keys) {
  // Only a leading "Ctrl+" is rewritten. Any other key text, such as "F5" or "Shift+Ctrl+S", is
  // returned as it stands.
  constexpr std::string_view kCtrl = "Ctrl+";
  if (keys.starts_with(kCtrl)) return "Control+" + std::string(keys.substr(kCtrl.size()));
  return std::string(keys);
}

// Returns the keys of the first shortcut for this item that is marked for both faces. TablesData
// lists the page's shortcuts with the same filter. An empty string means the item has no page
// shortcut, and MenuBarHtml then writes neither aria-keyshortcuts nor the key span.
std::string PageKeysOf(const char* item) {
  for (const MenuShortcut& shortcut : MenuShortcuts()) {
    if (shortcut.faces == Faces::Both && std::string_view(shortcut.item) == item) {
      return shortcut.keys;
    }
  }
  return {};
}

// The first entry naming this control wins. Returns nullptr when there is none, and ControlHtml
// then leaves out aria-label or writes an empty alt.
const char* ScreenNameOf(const char* control) {
  for (const ControlName& name : ControlNames()) {
    if (std::string_view(name.control) == control) return name.name;
  }
  return nullptr;
}

// The leading space lets the result be appended straight after a tag name or another attribute.
// Only the value is escaped, not the name.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + Escaped(value) + "\"";
}

// Eight bytes hold '#', six hex digits and the terminator.
std::string Hex(Rgb rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

// Each class carries a leading space so it can be appended to "label". LooksCss skips that space
// with +1. Plain adds no class.
const char* LookClass(ControlLook look) {
  switch (look) {
    case ControlLook::Plain:
      return "";
    case ControlLook::LightGreen:
      return " green";
    case ControlLook::LightCyan:
      return " cyan";
    case ControlLook::Dark:
      return " dark";
  }
  return "";
}

// option is shared by every call from ControlsHtml. Radio buttons get the values 0, 1, 2 … in
// table order, and only the one numbered 0 is checked.
std::string ControlHtml(const Control& control, int& option) {
  const std::string id = Attribute("id", control.name);
  const char* screenName = ScreenNameOf(control.name);
  const std::string label = screenName != nullptr ? Attribute("aria-label", screenName) : "";
  const std::string caption = Escaped(control.caption);
  // A centred, dark label gets "label centred dark", and a plain one that is not centred gets just
  // "label".
  const std::string labelClass =
      std::string("label") + (control.centred ? " centred" : "") + LookClass(control.look);
  switch (control.kind) {
    case ControlKind::Button:
      return "<button" + id + ">" + caption + "</button>";
    case ControlKind::Label:
      // A label whose labels field names another control becomes a real <label for=…>. The Option
      // case below looks up the same field to find its aria-labelledby.
      if (control.labels != nullptr) {
        return "<label" + id + Attribute("class", labelClass) + Attribute("for", control.labels) +
               ">" + caption + "</label>";
      }
      return "<div" + id + Attribute("class", labelClass) + ">" + caption + "</div>";
    case ControlKind::Readout:
      return "<output" + id + Attribute("class", labelClass) + ">" + caption + "</output>";
    case ControlKind::Option: {
      std::string labelledBy;
      // Scans the whole table for a label pointing at this option. If several do, the last one
      // found sets aria-labelledby.
      for (const Control& other : MainControls()) {
        if (other.labels != nullptr && std::string_view(other.labels) == control.name) {
          labelledBy = Attribute("aria-labelledby", other.name);
        }
      }
      const std::string value = std::to_string(option);
      return "<input type=\"radio\" name=\"mode\"" + id + Attribute("value", value) +
             (option++ == 0 ? " checked" : "") + labelledBy + ">";
    }
    case ControlKind::Picture:
      // For pictures the caption holds the image's file name under images/.
      return "<img" + id + Attribute("src", std::string("images/") + control.caption) +
             Attribute("alt", screenName != nullptr ? screenName : "") + " draggable=\"false\">";
    case ControlKind::PictureButton:
      return "<img" + id + " class=\"picture\"" +
             Attribute("src", std::string("images/") + control.caption) +
             Attribute("alt", screenName != nullptr ? screenName : "") + " role=\"button\">";
    case ControlKind::List:
      // tabindex 0 puts the list box in the Tab order even though a div is not focusable by
      // itself.
      return "<div" + id + " class=\"list\" role=\"listbox\"" + label + " tabindex=\"0\"></div>";
    case ControlKind::ScrollBar: {
      const ScrollRange& r = control.range;
      // The scroll range's bounds, small step and starting value carry over one for one to the
      // range input.
      return "<input" + id + " type=\"range\"" + Attribute("min", std::to_string(r.minimum)) +
             Attribute("max", std::to_string(r.maximum)) +
             Attribute("step", std::to_string(r.smallStep)) +
             Attribute("value", std::to_string(r.value)) + label + ">";
    }
  }
  // Reached only for a kind the switch does not name, giving an empty string.
  return {};
}

// These names are the values written into menuKeys by TablesData.
const char* ActionName(MenuKeyAction action) {
  switch (action) {
    case MenuKeyAction::NextItem:
      return "next";
    case MenuKeyAction::PreviousItem:
      return "previous";
    case MenuKeyAction::FirstItem:
      return "first";
    case MenuKeyAction::LastItem:
      return "last";
    case MenuKeyAction::NextMenu:
      return "nextMenu";
    case MenuKeyAction::PreviousMenu:
      return "previousMenu";
    case MenuKeyAction::Run:
      return "run";
    case MenuKeyAction::Close:
      return "close";
  }
  return "";
}

}  // namespace

std::string MenuBarHtml() {
  // Each menu is a title button plus a role="menu" container labelled by that button. The title's
  // aria-keyshortcuts is Alt with the caption's mnemonic.
  std::string html = "<nav id=\"menus\" role=\"menubar\" aria-label=\"メニュー\">\n";
  for (const Menu& menu : MainMenus()) {
    html += "  <div class=\"menu\">\n    <button" + Attribute("id", menu.name) +
            " role=\"menuitem\" aria-haspopup=\"menu\" aria-expanded=\"false\"" +
            Attribute("aria-keyshortcuts", std::string("Alt+") + Mnemonic(menu.caption)) + ">" +
            MarkedCaption(menu.caption) + "</button>\n    <div role=\"menu\"" +
            Attribute("aria-labelledby", menu.name) + ">\n";
    for (const MenuItem& item : menu.items) {
      // Items not shown on both faces never reach the page.
      if (item.faces != Faces::Both) continue;
      switch (item.kind) {
        case MenuItemKind::Separator:
          // A separator gets an id only when its name is non-empty.
          html += std::string("      <hr") +
                  (*item.name != '\0' ? Attribute("id", item.name) : "") + ">\n";
          break;
        case MenuItemKind::Submenu:
          break;  // only the desktop's zoom levels, which are the browser's on the page
        case MenuItemKind::Command:
        case MenuItemKind::Check: {
          const std::string keys = PageKeysOf(item.name);
          html +=
              "      <button" + Attribute("id", item.name) +
              (item.kind == MenuItemKind::Check
                   ? " role=\"menuitemcheckbox\" aria-checked=\"false\""
                   : " role=\"menuitem\"") +
              " tabindex=\"-1\"" +
              (keys.empty() ? "" : Attribute("aria-keyshortcuts", AriaKeys(keys))) + ">" +
              MarkedCaption(item.caption) +
              (keys.empty() ? "" : "<span class=\"key\" aria-hidden=\"true\">" + keys + "</span>") +
              "</button>\n";
          break;
        }
      }
    }
    html += "    </div>\n  </div>\n";
  }
  return html + "</nav>";
}

std::string ControlsHtml() {
  std::string html;
  // Starts at 0 on every call, so the first Option in the table is the checked one each time.
  int option = 0;
  for (const Control& control : MainControls()) html += "  " + ControlHtml(control, option) + "\n";
  return html;
}

std::string LooksCss() {
  std::string css =
      "/* The labels' looks and the focus ring, from the program's control table. */\n";
  for (const ControlLook look :
       {ControlLook::LightGreen, ControlLook::LightCyan, ControlLook::Dark}) {
    // " green" + 1 gives "green", so the rule written is ".green { background: …; color: …; }".
    // Plain is left out because it has no class.
    css += std::string(".") + (LookClass(look) + 1) + " { background: " + Hex(LookGround(look)) +
           "; color: " + Hex(LookText(look)) + "; }\n";
  }
  // The ring's width is scaled by --s like every other length on the page.
  return css + ":focus-visible { outline: calc(" + std::to_string(controls::kFocusRingWidth) +
         "px * var(--s)) solid " + Hex(controls::kFocusRingColour) + "; outline-offset: 1px; }\n";
}

std::string TablesData() {
  std::string data =
      "  // The keys of an open menu, and the page's menu keys (Ctrl: on both faces).\n  menuKeys: "
      "{";
  // Each key is written as 'key': 'action',. The trailing comma before the closing brace is
  // allowed in a JavaScript object literal.
  for (const MenuKey& key : MenuNavigationKeys()) {
    data += std::string(" '") + key.key + "': '" + ActionName(key.action) + "',";
  }
  data += " },\n  shortcuts: {";
  for (const MenuShortcut& shortcut : MenuShortcuts()) {
    if (shortcut.faces != Faces::Both) continue;
    data += std::string(" '") + shortcut.keys + "': '" + shortcut.item + "',";
  }
  // 160 bytes hold the cursor's text. snprintf cuts off anything longer instead of overrunning.
  char cursor[160];
  std::snprintf(cursor, sizeof cursor, "{ colour: '%s', halfSide: %g, penWidth: %g }",
                Hex(controls::kCursorColour).c_str(), controls::kCursorHalfSide,
                controls::kCursorPenWidth);
  // The text ends with ",\n" and no closing brace because FrameData appends it inside its object
  // literal and closes the literal itself.
  return data +
         " },\n  // The formula list's rows, a unit's row in design pixels, the fish's step.\n" +
         "  visibleRows: " + std::to_string(FormulaList::kVisibleRows) +
         ",\n  unitRow: " + std::to_string(controls::kUnitRowPixels) +
         ",\n  fishInterval: " + std::to_string(controls::kFishIntervalMs) +
         ",\n  // The grid's keyboard cursor in design pixels.\n  gridCursor: " + cursor + ",\n";
}

}  // namespace kaznel::web
