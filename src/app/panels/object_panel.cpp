/*
 * Keeps the tree of object names, the document's current object and the property page in step. A
 * selection in the tree runs through itemChosen, which makes the object current, refreshes the
 * page and, unless told to be quiet, redraws the editing windows. New, Copy and Delete change the
 * document first, then the tree, and, where an item is left, select one through selectItem, so
 * they take the same path as a click. Two flags steer itemChosen: one suppresses the redraw, the
 * other makes it ignore selection changes while the tree is emptied or refilled.
 */
#include "app/panels/object_panel.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

#include "app/pane_menus.h"
#include "app/panels/name_tree.h"
#include "app/panels/object_page.h"
#include "app/ui/ui_services.h"
#include "app/widget_window.h"
#include "document/object_edits.h"
#include "document/quon_doc.h"
#include "view/object_redraws.h"

ObjectPanel::ObjectPanel(PanelEnv& env, QWidget* parent)
    : TreeListPanel(env, parent, {167, 1066, 1067, 1068, 1069, 1070})
{
    page_ = new ObjectPage(env.doc, this);
    setPage(page_);
    env.registrations.addWindow(page_, kRoleObjectPage);

    connect(button(NewButton), &QPushButton::clicked, this, &ObjectPanel::newObject);
    connect(button(CopyButton), &QPushButton::clicked, this, &ObjectPanel::copyObject);
    connect(button(DeleteButton), &QPushButton::clicked, this, &ObjectPanel::deleteObject);
    connect(button(EtcButton), &QPushButton::clicked, this, &ObjectPanel::openEtcMenu);
    // The selection, not the keyboard's current item: a tree that takes the
    // focus makes an item current without choosing it.
    connect(tree(), &QTreeWidget::itemSelectionChanged, this,
            [this] { itemChosen(tree()->selectedItems().value(0)); });
    connect(page_, &ObjectPage::renamed, this, &ObjectPanel::objectRenamed);
}

// Items are matched by name, so the link from tree to object is this linear search; with equal
// names the first object would win.
CSpatchObj* ObjectPanel::objectNamed(const std::string& name) const
{
    for (const auto& o : env.doc.objects)
        if (o->name == name)
            return o.get();
    return nullptr;
}

void ObjectPanel::selectItem(QTreeWidgetItem* item, bool redraw)
{
    // itemChosen reads the flag while setCurrentItem is still running, because the selection
    // signal arrives as a direct call; it is reset below so that later clicks redraw again.
    quietSelection_ = !redraw;
    if (item->isSelected())
        itemChosen(item);  // chosen again: the same steps as a change
    else
        tree()->setCurrentItem(item);
    quietSelection_ = false;
}

// A null item, or a name with no object, changes nothing in the document and puts the highlight
// back on the current object.
void ObjectPanel::itemChosen(QTreeWidgetItem* item)
{
    if (rebuilding_)
        return;
    CSpatchObj* object = item ? objectNamed(NameTree::nameOf(item)) : nullptr;
    if (!object) {
        // A click that only cleared the highlight: the current object stays chosen.
        const CSpatchObj* current = env.doc.currentObject();
        if (QTreeWidgetItem* own = current ? tree()->findName(current->name) : nullptr) {
            // Blocked so that setting the highlight does not call itemChosen again.
            const QSignalBlocker quiet(tree());
            tree()->setCurrentItem(own);
        }
        return;
    }
    {
        // Not a step of its own: what the next step starts from.
        EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Select Object"));
        makeObjectCurrent(env.doc, object);
    }
    showPageFor(env.doc.currentObject());
    if (!quietSelection_)
        redrawAfterCurrentChange(env.doc);
}

void ObjectPanel::showPageFor(const CSpatchObj* current)
{
    if (current)
        page_->fill();
    showPage(current != nullptr);
}

void ObjectPanel::selectObject(const CSpatchObj& object)
{
    if (QTreeWidgetItem* item = tree()->findName(object.name))
        selectItem(item, true);
}

void ObjectPanel::newObject()
{
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "New Object"));
    CSpatchObj* object = env.doc.addNewObject();
    selectItem(tree()->insertName(object->name), true);
}

static void reportNoCurrentObject(PanelEnv& env, QWidget* parent)
{
    if (UiServices* ui = env.ui())
        ui->message(parent, QCoreApplication::translate("Message", "unselect object"),
                    QCoreApplication::translate("Message", "error"), MessageButtons::Ok, MessageIcon::Error);
}

void ObjectPanel::copyObject()
{
    CSpatchObj* current = env.doc.currentObject();
    if (!current) {
        reportNoCurrentObject(env, this);
        return;
    }
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Copy Object"));
    CSpatchObj* copy = env.doc.addObjectCopy(*current);
    selectItem(tree()->insertName(copy->name), true);
    env.doc.redrawViewports();
}

void ObjectPanel::deleteObject()
{
    CSpatchObj* current = env.doc.currentObject();
    if (!current) {
        reportNoCurrentObject(env, this);
        return;
    }
    UiServices* ui = env.ui();
    const QString question =
        QCoreApplication::translate("Message", "delete %1?").arg(QString::fromStdString(current->name));
    // Without a UiServices there is nobody to ask, and that counts as No.
    if (!ui || ui->message(this, question, QCoreApplication::translate("Message", "check"), MessageButtons::YesNo,
                           MessageIcon::Question) != MessageAnswer::Yes)
        return;
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Delete Object"));
    // Looked up while the object is still in the scene, as its name is the key to the item.
    QTreeWidgetItem* item = tree()->findName(current->name);
    const bool hadVertices = ::deleteObject(env.doc, current);
    int at = -1;
    {
        // The tree would move its selection on by itself; the next object
        // is chosen below, as a click on it would.
        const QSignalBlocker quiet(tree());
        at = item ? tree()->removeItem(item) : -1;
    }
    if (hadVertices)
        env.doc.redrawViewports();
    const int count = tree()->topLevelItemCount();
    if (count == 0) {
        showPage(false);
        return;
    }
    // at is now the position of the item that followed the deleted one. With three items, deleting
    // position 0 selects the new item 0; deleting position 2 leaves two, so min(2, 1) selects item
    // 1. A missing item gives -1, raised to 0.
    selectItem(tree()->topLevelItem(std::min(std::max(at, 0), count - 1)), true);
}

void ObjectPanel::openEtcMenu()
{
    QMenu* menu = env.paneMenu(PaneMenuObjectEtc);
    if (!menu)
        return;
    QPushButton* etc = button(EtcButton);
    // The menu's top-right corner at the button's bottom-right corner.
    const QPoint corner = etc->mapToGlobal(QPoint(etc->width(), etc->height()));
    // popup takes the top-left corner, so the menu's width is subtracted from the button's right
    // edge.
    menu->popup(corner - QPoint(menu->sizeHint().width(), 0));
}

void ObjectPanel::objectRenamed(const QString& oldName, const QString& newName)
{
    if (QTreeWidgetItem* item = tree()->findName(oldName.toStdString()))
        tree()->renameItem(item, newName.toStdString());
}

void ObjectPanel::objectAdded(const CSpatchObj& object)
{
    QTreeWidgetItem* item = tree()->insertName(object.name);
    // An existing selection is left alone, so adding many objects in a row selects at most the
    // first.
    if (tree()->selectedItems().isEmpty())
        selectItem(item, false);
}

void ObjectPanel::rebuildTree()
{
    rebuilding_ = true;
    tree()->clear();
    for (const auto& o : env.doc.objects)
        tree()->insertName(o->name);
    // The flag has to be off before the selection below, because itemChosen must run to fill and
    // show the page.
    rebuilding_ = false;
    const CSpatchObj* current = env.doc.currentObject();
    if (QTreeWidgetItem* item = current ? tree()->findName(current->name) : nullptr)
        selectItem(item, false);
    else
        showPageFor(nullptr);
}

void ObjectPanel::redraw()
{
    showPageFor(env.doc.currentObject());
}

void ObjectPanel::clearForNewDocument()
{
    rebuilding_ = true;
    tree()->clear();
    rebuilding_ = false;
    // Hidden directly, since the ignored selection change does not reach the page.
    showPage(false);
}

TreePanel* makeObjectPanel(PanelEnv& env, QWidget* parent)
{
    return new ObjectPanel(env, parent);
}
