// The panels of the Dialog Window's tab dialog and what they are given.
//
// Adding a panel: derive it from TreePanel and write its make function
// (declared below) in the panel's own file; the tab dialog calls the four
// make functions in its creation order, places each panel under the tabs on
// every resize, shows the one of the selected tab and registers it with its
// role (27-30). A panel registers its own property pages (roles 31-38)
// through `env.registrations`. redraw() refreshes a panel from the scene,
// clearForNewDocument() empties it for File > New.
#pragma once

#include <QWidget>

#include "document/doc_window.h"

class CQuonDoc;
class QMenu;
class UiServices;
class WidgetRegistrations;

// What the owner of the panels lends them beyond the scene; it answers
// anew each time, as the program puts these together after the panels.
class PanelHost {
public:
    virtual ~PanelHost() = default;
    // Null until the program has its conversations with the user set up.
    virtual UiServices* ui() const = 0;
    // Null until the frame has built its menus.
    virtual QMenu* paneMenu(int index) const = 0;
};

// What a panel may reach: the scene, the registry, the message boxes and
// the frame's pop-up menus (menu 141 by PaneMenuIndex).
struct PanelEnv {
    CQuonDoc& doc;
    WidgetRegistrations& registrations;
    PanelHost& host;

    UiServices* ui() const { return host.ui(); }
    QMenu* paneMenu(int index) const { return host.paneMenu(index); }
};

class TreePanel : public QWidget, public DocWindow {
    Q_OBJECT
public:
    TreePanel(PanelEnv& env, QWidget* parent) : QWidget(parent), env(env) {}

    // Refreshes the panel and its visible page from the scene.
    void redraw() override { update(); }
    void clearForNewDocument() override {}

protected:
    PanelEnv& env;
};

// One per tab, in tab order: "Object", "Light", "Material", "etc.".
TreePanel* makeObjectPanel(PanelEnv& env, QWidget* parent);
TreePanel* makeLightPanel(PanelEnv& env, QWidget* parent);
TreePanel* makeMaterialPanel(PanelEnv& env, QWidget* parent);
TreePanel* makeSettingsPanel(PanelEnv& env, QWidget* parent);

// A panel that shows only a note; stands in for a panel not built yet.
class PlaceholderPanel : public TreePanel {
    Q_OBJECT
public:
    PlaceholderPanel(PanelEnv& env, QWidget* parent, const QString& note);
};
