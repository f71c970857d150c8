// CMainFrame: the main window with its menu bar, toolbar, status bar and
// the three dialog bars (Tool Window strip, Dialog Window, Status Window).
#pragma once

#include <QByteArray>

#include <array>
#include <memory>

#include "app/frame/menu_layout.h"
#include "app/frame_window.h"
#include "app/view/edit_window_factory.h"

class CommandActions;
class CommandRouter;
class CQuonDoc;
class CQuonView;
class CTabStrip;
class MouseStatusDialog;
class QDockWidget;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolBar;
class WidgetRegistrations;

class CMainFrame : public FrameWindow {
    Q_OBJECT
public:
    // Builds the frame in its order: view, status bar, tree dialog bar,
    // mouse status bar, tool selector bar, toolbar; then the menu bar.
    CMainFrame(CQuonDoc& doc, CommandRouter& router, const EditWindowHooks& hooks = {}, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CQuonView* view() const { return view_; }
    CommandActions& actions() const { return *actions_; }
    // The pop-up menus of the editing windows (menu 141), by PaneMenuIndex.
    QMenu* paneMenu(int index) const override;
    MouseStatusDialog* mouseStatus() const { return mouseStatus_; }
    CTabStrip* toolSetTabs() const { return tabStrip_; }
    QToolBar* toolbar() const { return toolbar_; }
    QDockWidget* treeDialogBar() const { return treeBar_; }

    // Window menu
    bool toolWindowVisible() const override;
    void toggleToolWindow() override;
    bool dialogWindowVisible() const override;
    void toggleDialogWindow() override;
    bool statusWindowVisible() const override;
    void toggleStatusWindow() override;
    bool statusBarVisible() const override;
    void toggleStatusBar() override;
    bool menuBarPresent() const override;
    void toggleMenuBar() override;
    bool fullScreenMode() const { return fullScreen_ != 0; }
    void toggleFullScreen() override;
    // Layout > Dialog Window: 0 left, 1 right.
    int treeBarSide() const override { return treeBarSide_; }
    void dockTreeBar(int side) override;

    // Loads a toolbar set (128, 131, 184 or 196); false for an unknown id.
    bool loadToolbarSet(int setId);
    int toolbarSet() const { return toolbarSet_; }

    // The active editing window's image to the clipboard.
    void saveClipboard() override;
    void showAboutBox() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }
    // Dropped sPatch files are imported as File > Import does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Unsaved changes are asked about first; Cancel keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    // A key of Edit > Undo or Redo.
    bool isHistoryKey(const QKeyEvent& key) const;
    void createStatusBar();
    void createTreeDialogBar();
    void createMouseStatusBar();
    void createToolSelectorBar();
    void createToolbar();
    void createMenus();
    void leaveFullScreen();

    CQuonDoc& doc_;
    CommandRouter& router_;
    std::unique_ptr<WidgetRegistrations> registrations_;
    CommandActions* actions_ = nullptr;
    CQuonView* view_ = nullptr;
    QToolBar* toolSelectorBar_ = nullptr;
    CTabStrip* tabStrip_ = nullptr;
    QDockWidget* treeBar_ = nullptr;
    int treeBarSide_ = 1;
    QToolBar* mouseStatusBar_ = nullptr;
    MouseStatusDialog* mouseStatus_ = nullptr;
    int fullScreen_ = 0;
    // Size, place and maximised state of the frame before full screen,
    // given back when full screen ends by the command.
    QByteArray geometryBeforeFullScreen_;
    // 1 only while the frame itself changes its style, menu or size.
    int layoutBusy_ = 0;
    QToolBar* toolbar_ = nullptr;
    int toolbarSet_ = 0;
    std::array<QMenu*, PaneMenuCount> paneMenus_{};
};
