/*
 * Builds and lays out the tree, the button row and the page area for panels that derive from it
 * and supply the control ids. The page arrives later through setPage(), and showPage() keeps it
 * and its indicator in step. Key presses on the tree pass through eventFilter(), which turns
 * Delete into a click on the button, so both take one path.
 */
#include "app/panels/tree_list_panel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "app/panels/name_tree.h"
#include "app/panels/panel_layout.h"
#include "widgets/control_id.h"
#include "widgets/quon_scroll.h"
#include "widgets/scroll_indicator.h"

TreeListPanel::TreeListPanel(PanelEnv& env, QWidget* parent, const Ids& ids) : TreePanel(env, parent)
{
    setControlId(this, ids.panel);
    tree_ = new NameTree(this);
    setControlId(tree_, ids.tree);
    tree_->installEventFilter(this);
    // The order must match the Button enum, because the loop index becomes the index into
    // buttons_. The macro only marks the texts for translation; the lookup happens in the loop.
    const struct {
        const char* text;
        int id;
    } buttons[4] = {{QT_TRANSLATE_NOOP("Panel", "New"), ids.newButton},
                    {QT_TRANSLATE_NOOP("Panel", "Copy"), ids.copyButton},
                    {QT_TRANSLATE_NOOP("Panel", "Delete"), ids.deleteButton},
                    {QT_TRANSLATE_NOOP("Panel", "etc."), ids.etcButton}};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QCoreApplication::translate("Panel", buttons[i].text), this);
        setControlId(button, buttons[i].id);
        // A click takes the focus, so a value typed into the page is
        // committed to its item before the button acts.
        button->setFocusPolicy(Qt::StrongFocus);
        buttons_[size_t(i)] = button;
    }
    indicator_ = new CScrollIndicator(this);
    indicator_->hide();
    layoutChildren();
}

void TreeListPanel::setPage(CQuonScroll* page)
{
    page_ = page;
    indicator_->follow(page);
    // A new page starts hidden until showPage(true). The layout after it is needed because
    // layoutChildren() skips the page while page_ is null.
    showPage(false);
    layoutChildren();
}

void TreeListPanel::showPage(bool shown)
{
    if (page_)
        page_->setVisible(shown);
    indicator_->setVisible(shown && page_);
}

void TreeListPanel::resizeEvent(QResizeEvent* event)
{
    TreePanel::resizeEvent(event);
    layoutChildren();
}

bool TreeListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so that Del on the numeric pad counts as plain Delete;
        // Shift+Delete and the like still go to the tree.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
            // On an empty list or with nothing chosen the key does nothing:
            // the button's "unselect ..." message is for a click.
            if (!tree_->selectedItems().isEmpty())
                buttons_[DeleteButton]->click();
            // Also reached with nothing chosen, so the tree itself never handles a plain Delete
            // press.
            return true;
        }
    }
    return TreePanel::eventFilter(watched, event);
}

void TreeListPanel::layoutChildren()
{
    const TreePanelLayout layout = treePanelLayout(width(), height());
    const auto place = [](QWidget* w, const PanelBox& b) { w->setGeometry(b.x, b.y, b.width, b.height); };
    place(tree_, layout.tree);
    for (int i = 0; i < 4; ++i)
        place(buttons_[size_t(i)], layout.buttons[size_t(i)]);
    if (page_)
        place(page_, layout.page);
    place(indicator_, layout.indicator);
}
