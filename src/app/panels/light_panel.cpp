/*
 * Keeps the document's lights, the tree of their names and the page of the current light in step.
 * Tree items and lights are matched by name, so a rename has to reach both. New, Copy, a click in
 * the tree and, as long as lights remain, Delete lead to itemChosen(), which makes the light
 * current in the document and shows its page. Where the tree changes without a choice being meant,
 * its signals are blocked or clearing_ is set.
 */
#include "app/panels/light_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

#include "app/panels/change_name_dialog.h"
#include "app/panels/light_icons.h"
#include "app/panels/light_page.h"
#include "app/panels/name_tree.h"
#include "app/panels/page_area_layout.h"
#include "app/ui/core_text.h"
#include "app/ui/ui_services.h"
#include "app/widget_window.h"
#include "document/light_list.h"
#include "document/object_edits.h"
#include "document/quon_doc.h"
#include "widgets/scroll_indicator.h"

LightPanel::LightPanel(PanelEnv& env, QWidget* parent)
    : TreeListPanel(env, parent, {180, 1052, 1099, 1112, 1116, 1252})
{
    page_ = new LightPage(env.doc, this);
    setPage(page_);
    env.registrations.addWindow(page_, kRoleLightPage);
    layoutPageArea();

    connect(button(NewButton), &QPushButton::clicked, this, &LightPanel::newLight);
    connect(button(CopyButton), &QPushButton::clicked, this, &LightPanel::copyLight);
    connect(button(DeleteButton), &QPushButton::clicked, this, &LightPanel::deleteLight);
    // "etc." (1252) does nothing.
    connect(tree(), &QTreeWidget::itemSelectionChanged, this,
            [this] { itemChosen(tree()->selectedItems().value(0)); });
    connect(page_, &LightPage::kindChanged, this, &LightPanel::kindChanged);
    connect(page_, &LightPage::changeNameRequested, this, &LightPanel::changeName);
}

void LightPanel::resizeEvent(QResizeEvent* event)
{
    TreeListPanel::resizeEvent(event);
    layoutPageArea();
}

void LightPanel::layoutPageArea()
{
    const PageAreaLayout area = pageAreaLayout(width(), height());
    const auto place = [](QWidget* w, const PanelBox& b) { w->setGeometry(b.x, b.y, b.width, b.height); };
    place(page_, area.page);
    place(indicator(), area.indicator);
}

QTreeWidgetItem* LightPanel::insertItem(const SceneLight& light)
{
    QTreeWidgetItem* item = tree()->insertName(light.name);
    item->setIcon(0, lightKindIcon(light.kind));
    return item;
}

void LightPanel::selectItem(QTreeWidgetItem* item)
{
    // Qt reports a selection only when it changes, so an item already selected has to be passed on
    // directly.
    if (item->isSelected())
        itemChosen(item);  // chosen again: the same steps as a change
    else
        tree()->setCurrentItem(item);
}

void LightPanel::itemChosen(QTreeWidgetItem* item)
{
    if (clearing_)
        return;
    if (!item) {
        // A click that only cleared the highlight: the current light stays chosen.
        const SceneLight* current = env.doc.currentLight();
        if (QTreeWidgetItem* own = current ? tree()->findName(current->name) : nullptr) {
            // Unblocked, this would come back into itemChosen() and run a Select Light step for a
            // light that is already current.
            const QSignalBlocker quiet(tree());
            tree()->setCurrentItem(own);
        }
        return;
    }
    SceneLight* current = nullptr;
    {
        EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Select Light"));
        current = selectLightsNamed(env.doc, NameTree::nameOf(item));
    }
    showPageFor(current);
}

void LightPanel::showPageFor(const SceneLight* current)
{
    // Loaded before it is shown, so the page does not appear with another light's values.
    if (current)
        page_->load();
    showPage(current != nullptr);
}

static void reportError(PanelEnv& env, QWidget* parent, const char* text)
{
    if (UiServices* ui = env.ui())
        ui->message(parent, coreText(text), coreText(kLightErrorCaption), MessageButtons::Ok, MessageIcon::Error);
}

void LightPanel::newLight()
{
    // Open until the method ends, so the Select Light step that selectItem() sets off runs inside
    // this one.
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "New Light"));
    selectItem(insertItem(addNewLight(env.doc)));
    env.doc.redrawViewports();
}

void LightPanel::copyLight()
{
    const SceneLight* current = env.doc.currentLight();
    // Checked before the step is opened, so a refused copy leaves no Copy Light step.
    if (!current) {
        reportError(env, this, kNoCurrentLightForCopyText);
        return;
    }
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Copy Light"));
    selectItem(insertItem(addLightCopy(env.doc, *current)));
    env.doc.redrawViewports();
}

void LightPanel::deleteLight()
{
    const SceneLight* current = env.doc.currentLight();
    if (!current) {
        reportError(env, this, kNoCurrentLightForDeleteText);
        return;
    }
    UiServices* ui = env.ui();
    const QString question = QString::fromStdString(deleteQuestion(current->name));
    // Without UI services nobody can answer, which counts as a No and keeps the light.
    if (!ui || ui->message(this, question, coreText(kDeleteCheckCaption), MessageButtons::YesNo,
                           MessageIcon::Question) != MessageAnswer::Yes)
        return;
    EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Delete Light"));
    // Found before the light is deleted, since the name is read through current, which is not used
    // after that.
    QTreeWidgetItem* item = tree()->findName(current->name);
    ::deleteLight(env.doc, *current);
    int at = -1;
    {
        // The neighbouring item is chosen below, as a click on it would.
        const QSignalBlocker quiet(tree());
        at = item ? tree()->removeItem(item) : -1;
    }
    env.doc.redrawViewports();
    const int count = tree()->topLevelItemCount();
    // Also keeps std::clamp valid below, whose upper bound would be -1 with no items.
    if (count == 0) {
        showPage(false);
        return;
    }
    // With three items left, an at of 1 stays 1, 3 becomes 2, the last item, and -1, for no item
    // found, becomes 0.
    selectItem(tree()->topLevelItem(std::clamp(at, 0, count - 1)));
}

void LightPanel::changeName()
{
    SceneLight* light = env.doc.currentLight();
    if (!light)
        return;
    ChangeNameDialog dialog(
        light->name, [this](const std::string& name) { return isNameAcceptable(env.doc, name); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copied, since renameLight() changes light->name while the tree still lists the item under
    // the old one.
    const std::string oldName = light->name;
    {
        EditStep step(env.doc, QT_TRANSLATE_NOOP("Command", "Change Name"));
        if (!renameLight(env.doc, *light, dialog.name()))
            return;
    }
    if (QTreeWidgetItem* item = tree()->findName(oldName))
        tree()->renameItem(item, light->name);
    page_->nameEdit()->setText(QString::fromStdString(light->name));
}

void LightPanel::kindChanged()
{
    const SceneLight* light = env.doc.currentLight();
    if (QTreeWidgetItem* item = light ? tree()->findName(light->name) : nullptr)
        item->setIcon(0, lightKindIcon(light->kind));
}

void LightPanel::redraw()
{
    showPageFor(env.doc.currentLight());
}

void LightPanel::clearForNewDocument()
{
    // Emptying the tree may report a lost selection, which itemChosen() would otherwise answer by
    // looking for the current light's item.
    clearing_ = true;
    tree()->clear();
    clearing_ = false;
    showPage(false);
}

void LightPanel::sceneReplaced()
{
    clearing_ = true;
    tree()->clear();
    for (const auto& light : env.doc.lights)
        insertItem(*light);
    clearing_ = false;
    const SceneLight* current = env.doc.currentLight();
    QTreeWidgetItem* item = current ? tree()->findName(current->name) : nullptr;
    if (item) {
        // The document already has this light as current, so choosing its item must not run a
        // Select Light step.
        const QSignalBlocker quiet(tree());
        tree()->setCurrentItem(item);
    }
    // A current light that has no item in the tree counts as none, and the page is hidden.
    showPageFor(item ? current : nullptr);
}

TreePanel* makeLightPanel(PanelEnv& env, QWidget* parent)
{
    return new LightPanel(env, parent);
}
