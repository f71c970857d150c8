/*
 * Shows the names of the document's materials as a sorted tree. New changes the document first and
 * then inserts the returned material's name into the tree. When the whole scene is replaced, the
 * tree is emptied and filled again from the document's list.
 */
#include "app/panels/material_panel.h"

#include <QPushButton>

#include "app/panels/name_tree.h"
#include "document/quon_doc.h"

MaterialPanel::MaterialPanel(PanelEnv& env, QWidget* parent)
    : TreeListPanel(env, parent, {182, 1052, 1099, 1112, 1116, 1252})
{
    connect(button(NewButton), &QPushButton::clicked, this, &MaterialPanel::newMaterial);
}

void MaterialPanel::newMaterial()
{
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "New Material"));
    SceneMaterial* material = env.doc.addNewMaterial();
    tree()->setCurrentItem(tree()->insertName(material->name));
}

void MaterialPanel::clearForNewDocument()
{
    tree()->clear();
}

void MaterialPanel::sceneReplaced()
{
    tree()->clear();
    for (const auto& material : env.doc.materials)
        tree()->insertName(material->name);
}

TreePanel* makeMaterialPanel(PanelEnv& env, QWidget* parent)
{
    return new MaterialPanel(env, parent);
}
