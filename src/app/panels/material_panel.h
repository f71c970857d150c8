// The Material panel (dialog 182, tab "Material", role 29): the scene's
// material names. New adds a material; Copy, Delete and "etc." do nothing,
// and the page area stays empty (a material has nothing but its name).
#pragma once

#include "app/panels/tree_list_panel.h"

class MaterialPanel : public TreeListPanel {
    Q_OBJECT
public:
    MaterialPanel(PanelEnv& env, QWidget* parent);

    // New: a material with the first free name, its item inserted and selected.
    void newMaterial();
    void clearForNewDocument() override;
    void sceneReplaced() override;
};
