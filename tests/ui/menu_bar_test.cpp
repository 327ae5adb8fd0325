// The window's menu bar: built from the menu table, and worked by keys as menu bars are.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/menu_table.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

class MenuBarTest : public WindowFixture {
 protected:
  void SetUp() override { OpenWindow(); }

  QString ShortcutOf(const char* item) {
    for (const MenuShortcut& shortcut : MenuShortcuts()) {
      if (std::string(shortcut.item) == item) return QString::fromLatin1(shortcut.keys);
    }
    return {};
  }

  // Presses `key` where the keyboard's focus is now (an open menu has it while it shows).
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    QTest::keyClick(target, key, modifiers);
  }
};

TEST_F(MenuBarTest, BuiltFromTheTableInItsOrder) {
  const QList<QAction*> titles = window_->menuBar()->actions();
  ASSERT_EQ(titles.size(), static_cast<int>(MainMenus().size()));
  for (int m = 0; m < titles.size(); ++m) {
    const Menu& menu = MainMenus()[m];
    SCOPED_TRACE(menu.name);
    QMenu* shown = titles[m]->menu();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), menu.name);
    EXPECT_EQ(titles[m]->text(), QString::fromUtf8(menu.caption));
    const QList<QAction*> actions = shown->actions();
    ASSERT_EQ(actions.size(), static_cast<int>(menu.items.size()));
    for (int i = 0; i < actions.size(); ++i) {
      const MenuItem& item = menu.items[i];
      QAction* action = actions[i];
      EXPECT_EQ(action->isSeparator(), item.kind == MenuItemKind::Separator) << i;
      EXPECT_EQ(action->menu() != nullptr, item.kind == MenuItemKind::Submenu) << i;
      EXPECT_EQ(action->isCheckable(), item.kind == MenuItemKind::Check) << i;
      const QString name =
          action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
      EXPECT_EQ(name, item.name) << i;
      if (!action->isSeparator()) {
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
      }
      EXPECT_EQ(action->shortcut(), QKeySequence(ShortcutOf(item.name))) << item.name;
    }
  }
}

// The marks follow the choices, whichever way the last run left them.
TEST_F(MenuBarTest, CheckItemsShowTheirState) {
  auto* derivation = Child<QAction>("mnuDerivation");
  const bool shown = derivation->isChecked();
  EXPECT_EQ(window_->Logic().DerivationShown(), shown);
  derivation->trigger();
  EXPECT_EQ(derivation->isChecked(), !shown);
  EXPECT_EQ(window_->Logic().DerivationShown(), !shown);
  derivation->trigger();
  auto* shuffle = Child<QAction>("mnuPracticeShuffle");
  const bool shuffled = shuffle->isChecked();
  shuffle->trigger();
  EXPECT_EQ(shuffle->isChecked(), !shuffled);
  shuffle->trigger();
}

struct MenuKeysCase {
  const char* name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  std::vector<std::string> opened;  // the windows the keys reach
};

class MenuKeysTest : public MenuBarTest, public ::testing::WithParamInterface<MenuKeysCase> {};

// Alt and a menu's letter opens it, the arrows move, Enter runs, Escape closes; afterwards no
// menu shows and the keyboard is back where it was.
TEST_P(MenuKeysTest, KeysWorkTheMenusAndGiveTheFocusBack) {
  QWidget* list = Child("lstShiki");
  list->setFocus();
  for (const auto& [key, modifiers] : GetParam().keys) Press(key, modifiers);
  QApplication::processEvents();
  EXPECT_EQ(actions_.calls, GetParam().opened);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // The window's own focus: the offscreen platform leaves no window active once a popup has
  // closed, so the application's focus widget says nothing here.
  EXPECT_EQ(window_->focusWidget(), list);
}

constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeysTest,
    ::testing::Values(
        MenuKeysCase{
            "AltFEnterReads", {{Qt::Key_F, kAlt}, {Qt::Key_Return, kNone}}, {"RunLoadDialog"}},
        MenuKeysCase{"AltHDownEnterShowsTheVersion",
                     {{Qt::Key_H, kAlt}, {Qt::Key_Down, kNone}, {Qt::Key_Return, kNone}},
                     {"ShowAbout"}},
        MenuKeysCase{"RightMovesToTheNextMenu",
                     {{Qt::Key_V, kAlt}, {Qt::Key_Right, kNone}, {Qt::Key_Return, kNone}},
                     {"ShowHelp"}},
        MenuKeysCase{"EscapeClosesAndRunsNothing",
                     {{Qt::Key_F, kAlt}, {Qt::Key_Down, kNone}, {Qt::Key_Escape, kNone}},
                     {}},
        MenuKeysCase{"F1OpensHelp", {{Qt::Key_F1, kNone}}, {"ShowHelp"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel::testing
