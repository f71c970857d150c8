// The object panel (dialog 167, tab "Object", role 27): the sorted tree of
// object names that chooses the current object, the buttons New, Copy,
// Delete and "etc.", and the current object's property page (role 31).
// Other parts reach it through app/panels/panel_updates.h.
#pragma once

#include <string>

#include "app/panels/tree_list_panel.h"

class CSpatchObj;
class ObjectPage;
class QTreeWidgetItem;

class ObjectPanel : public TreeListPanel {
    Q_OBJECT
public:
    ObjectPanel(PanelEnv& env, QWidget* parent);

    ObjectPage* page() const { return page_; }

    // The buttons.
    void newObject();
    void copyObject();
    void deleteObject();
    void openEtcMenu();

    // The user chose the item of this object (as a click on it does).
    void selectObject(const CSpatchObj& object);
    // An object added elsewhere (the import): its item is inserted, and
    // selected without a redraw of the editing windows when the tree had no
    // selected item.
    void objectAdded(const CSpatchObj& object);
    // The tree made again from the scene's objects, the current one selected
    // without a redraw (Blend All Objects).
    void rebuildTree();

    // Refills the property page from the current object.
    void redraw() override;
    void clearForNewDocument() override;
    void sceneReplaced() override { rebuildTree(); }

private:
    void itemChosen(QTreeWidgetItem* item);
    void showPageFor(const CSpatchObj* current);
    void objectRenamed(const QString& oldName, const QString& newName);
    // Selects the item; the editing windows redraw only when `redraw`.
    void selectItem(QTreeWidgetItem* item, bool redraw);
    CSpatchObj* objectNamed(const std::string& name) const;

    ObjectPage* page_ = nullptr;
    // Set while the program itself selects: no redraw of the editing windows.
    bool quietSelection_ = false;
    // Set while the tree is emptied or rebuilt: selection changes mean nothing.
    bool rebuilding_ = false;
};
