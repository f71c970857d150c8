// One QAction per command id, shared by the menus, the toolbar sets and
// the accelerator keys. Their enabled and checked states are asked of the
// router before a menu opens and on the next idle turn after user input.
#pragma once

#include <QObject>
#include <QTimer>

#include <unordered_map>

class CommandRouter;
class QAction;
class QMenu;
class QWidget;

class CommandActions : public QObject {
    Q_OBJECT
public:
    // `shortcutOwner` carries every action so that the accelerators work
    // whether or not the menu bar is shown.
    CommandActions(CommandRouter& router, QWidget* shortcutOwner);
    ~CommandActions() override;

    QAction* action(int id) const;
    // Runs every update rule now.
    void refresh();
    // Runs them once the event loop is idle again.
    void scheduleRefresh();
    // Refreshes before `menu` (and its submenus, when they are added later) opens.
    void watchMenu(QMenu* menu);
    // Runs a command as a click on its item would.
    bool trigger(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandRouter& router_;
    std::unordered_map<int, QAction*> actions_;
    QTimer idleTimer_;
};
