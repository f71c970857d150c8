// The Light panel (dialog 180, tab "Light", role 28): the sorted tree of
// light names with an icon per light kind, the buttons New, Copy, Delete
// and "etc." (which does nothing), and the Light page (role 32) of the
// current light in the page area below.
#pragma once

#include <string>

#include "app/panels/tree_list_panel.h"

class LightPage;
class QTreeWidgetItem;
class SceneLight;

class LightPanel : public TreeListPanel {
    Q_OBJECT
public:
    LightPanel(PanelEnv& env, QWidget* parent);

    LightPage* page() const { return page_; }

    // The buttons.
    void newLight();
    void copyLight();
    void deleteLight();
    // "abc" of the page: the Change Name dialog.
    void changeName();

    // Loads the page from the current light.
    void redraw() override;
    void clearForNewDocument() override;
    // The tree made again from the scene's lights, the current one chosen.
    void sceneReplaced() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void itemChosen(QTreeWidgetItem* item);
    void selectItem(QTreeWidgetItem* item);
    QTreeWidgetItem* insertItem(const SceneLight& light);
    void showPageFor(const SceneLight* current);
    void kindChanged();
    void layoutPageArea();

    LightPage* page_ = nullptr;
    // Set while the tree is emptied: selection changes mean nothing.
    bool clearing_ = false;
};
