// The document's view of the application's windows: each registers with a
// role number, and commands find the windows they must refresh by role.
// Qt-free; the desktop program's widgets implement DocWindow. The editing
// windows also implement ViewportWindow (view/viewport_window.h), which
// CQuonDoc::viewport reaches from the registry.
#pragma once

#include <string>

// Fixed role numbers of the window registry.
enum WindowRole {
    kRoleEditingView = 0,
    kRolePaneGrid = 2,
    kRolePaneA = 3,         // 3-6: panes A-D
    kRolePaneBodyA = 7,     // 7-10: pane bodies A-D
    kRoleViewportA = 11,    // 11-14: editing windows A-D
    kRolePaneHeaderA = 15,  // 15-18: pane headers A-D
    kRoleToolbar = 19,
    kRoleStatusBar = 20,
    kRoleTreeDialogBar = 21,
    kRoleToolSelectorBar = 22,
    kRoleMouseStatusBar = 23,
    kRoleToolbarSetSelector = 24,
    kRoleMouseStatusDialog = 25,
    kRoleTabDialog = 26,
    kRoleObjectPanel = 27,
    kRoleLightPanel = 28,
    kRoleMaterialPanel = 29,
    kRoleEtcPanel = 30,
    kRoleObjectPage = 31,
    kRoleLightPage = 32,
    kRoleColorPage = 33,
    kRoleMousePage = 34,
    kRoleEtcSettingsPage = 36,
    kRolePathPage = 37,
    kRoleMegaPovPage = 38,
};

constexpr int viewportRole(int windowIndex)
{
    return kRoleViewportA + windowIndex;
}

class DocWindow {
public:
    virtual ~DocWindow() = default;
    // Erase and repaint the whole window (or refresh a panel from the scene).
    virtual void redraw() = 0;
    // File > New: the object, light, material and fourth tree panels empty
    // their trees and hide their pages. Other windows keep everything.
    virtual void clearForNewDocument() {}
    // Undo, Redo or Open put other objects, lights or materials in place:
    // the panels show the scene again, with its current items chosen.
    virtual void sceneReplaced() {}
    // The status bar shows a line of text (document/status_text.h).
    virtual void showStatusText(const std::string&) {}
};
