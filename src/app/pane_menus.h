// The submenus of the editing windows' pop-up menu (menu 141), by index:
// the frame builds them, the panes' menu buttons and the panels open them.
#pragma once

enum PaneMenuIndex {
    PaneMenuView = 0,
    PaneMenuCamera = 1,
    PaneMenuShow = 2,
    PaneMenuLight = 3,
    PaneMenuObjectEtc = 4,
    PaneMenuCount = 5
};
