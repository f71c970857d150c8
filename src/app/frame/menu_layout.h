// The menus as data: the main menu (menu 128) and the pop-up menus of the
// editing windows (menu 141), built from the shared command actions.
#pragma once

#include <vector>

#include "app/pane_menus.h"

class CommandActions;
class QMenu;
class QMenuBar;
class QWidget;

// One line of a menu description. A line with a title opens a submenu
// that holds the deeper lines after it; id kSeparator draws a separator.
struct MenuLine {
    int depth;
    const char* title;
    int id;
};
constexpr int kSeparator = -1;

const std::vector<MenuLine>& mainMenuLayout();

// Submenus of menu 141, by PaneMenuIndex.
const std::vector<MenuLine>& paneMenuLayout(int index);
const char* paneMenuName(int index);

// Fills `bar` or `menu` from a description.
void buildMenuBar(QMenuBar* bar, const std::vector<MenuLine>& lines, CommandActions& actions);
void buildMenu(QMenu* menu, const std::vector<MenuLine>& lines, CommandActions& actions);
