// CMenuButton: a flat text button of a pane header ("View↓", "Show↓",
// "Light↓") that opens one submenu of a menu resource for its editing
// window. It makes that window the active one before the menu opens.
#pragma once

#include "app/panes/pane_sources.h"

#include <QWidget>

class CMenuButton : public QWidget {
    Q_OBJECT
public:
    CMenuButton(const QString& text, int submenuIndex, int windowIndex, QWidget* parent = nullptr);

    int menuId = 128;
    int submenuIndex = 0;
    int windowIndex = 0;

    QString text() const { return label; }
    bool isHot() const { return hot; }
    void setMenuProvider(PaneMenuProvider provider) { menus = std::move(provider); }
    // What a release of the left button does.
    void openMenu();

signals:
    // Sent before the menu opens: the document's activeWindow becomes windowIndex.
    void activeWindowRequested(int windowIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window's blocking by a modal dialog: no leave event comes while it lasts.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHot(bool on);

    QString label;
    bool hot = false;
    QObject* watchedWindow = nullptr;
    PaneMenuProvider menus;
};
