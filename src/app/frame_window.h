// The main window as the floors below the frame see it: the parent of their
// dialogs, the switches of the Window and Layout menus, and the editing
// windows' pop-up menus. CMainFrame implements it and puts itself into the
// commands' context, so that commands and panels never include the frame.
#pragma once

#include <QMainWindow>

#include "app/pane_menus.h"

class QMenu;

class FrameWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    // Window menu
    virtual bool toolWindowVisible() const = 0;
    virtual void toggleToolWindow() = 0;
    virtual bool dialogWindowVisible() const = 0;
    virtual void toggleDialogWindow() = 0;
    virtual bool statusWindowVisible() const = 0;
    virtual void toggleStatusWindow() = 0;
    virtual bool statusBarVisible() const = 0;
    virtual void toggleStatusBar() = 0;
    virtual bool menuBarPresent() const = 0;
    virtual void toggleMenuBar() = 0;
    virtual void toggleFullScreen() = 0;
    // Layout > Dialog Window: 0 left, 1 right.
    virtual int treeBarSide() const = 0;
    virtual void dockTreeBar(int side) = 0;

    // The active editing window's image to the clipboard.
    virtual void saveClipboard() = 0;
    virtual void showAboutBox() = 0;
    // A submenu of menu 141 by PaneMenuIndex; null for an unknown index.
    virtual QMenu* paneMenu(int index) const = 0;
};
