/*
 * Builds the tree of setting groups and one hidden page per settings entry, and ties the two
 * together by untranslated caption. A selection change in the tree runs itemChosen(), which hides
 * the pages that don't match, loads and shows the one that does, and records it in shown_.
 * redraw() and shownPage() rely on that index. Programmatic selection goes through the tree as
 * well, so it takes the same path as a click.
 */
#include "app/panels/settings_panel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QResizeEvent>
#include <QTreeWidget>

#include "app/panels/color_setting_page.h"
#include "app/panels/etc_setting_page.h"
#include "app/panels/megapov_setting_page.h"
#include "app/panels/mouse_setting_page.h"
#include "app/panels/page_area_layout.h"
#include "app/panels/path_setting_page.h"
#include "app/widget_window.h"
#include "widgets/control_id.h"
#include "widgets/scroll_indicator.h"

namespace {

int roleOf(SettingsPageKind page)
{
    switch (page) {
    case SettingsPageKind::Color: return kRoleColorPage;
    case SettingsPageKind::Mouse: return kRoleMousePage;
    case SettingsPageKind::Etc: return kRoleEtcSettingsPage;
    case SettingsPageKind::Path: return kRolePathPage;
    case SettingsPageKind::MegaPov: return kRoleMegaPovPage;
    }
    return 0;
}

}  // namespace

SettingsPanel::SettingsPanel(PanelEnv& env, QWidget* parent) : TreePanel(env, parent)
{
    setControlId(this, 168);
    tree_ = new QTreeWidget(this);
    setControlId(tree_, 1052);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    frame_ = new QFrame(this);
    setControlId(frame_, 1797);
    // One line around the page area: the page sits one pixel inside it.
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(1);
    frame_->setForegroundRole(QPalette::Mid);
    indicator_ = new CScrollIndicator(this);
    indicator_->hide();

    // pages_ keeps the order of the entries, which shown_ indexes. Each kind used by an entry
    // needs a case below, because the page is used right after the switch.
    for (const SettingsPageEntry& entry : settingsPageEntries()) {
        SettingsPage* page = nullptr;
        switch (entry.page) {
        case SettingsPageKind::Color: page = new ColorSettingPage(entry, env.doc, this); break;
        case SettingsPageKind::Mouse: page = new MouseSettingPage(entry, env.doc, this); break;
        case SettingsPageKind::Etc: page = new EtcSettingPage(entry, env.doc, this); break;
        case SettingsPageKind::Path:
            // The page gets a function rather than a pointer, since env.ui() may still be null
            // while the panels are being built. env is captured by reference and must outlive the
            // page.
            page = new PathSettingPage(
                entry, env.doc, [&env] { return env.ui(); }, this);
            break;
        case SettingsPageKind::MegaPov: page = new MegaPovSettingPage(entry, env.doc, this); break;
        }
        page->hide();
        pages_.push_back(page);
        env.registrations.addWindow(page, roleOf(entry.page));
    }

    // An item shows its text translated and keeps the untranslated one,
    // which names its page.
    const auto addItem = [](QTreeWidgetItem* item, const char* text) {
        item->setText(0, QCoreApplication::translate("Panel", text));
        item->setData(0, Qt::UserRole, QString::fromLatin1(text));
        return item;
    };
    for (const SettingsTreeRoot& root : settingsTree()) {
        QTreeWidgetItem* item = addItem(new QTreeWidgetItem(tree_), root.text);
        for (const char* child : root.children)
            addItem(new QTreeWidgetItem(item), child);
        item->setExpanded(true);
    }
    // With nothing selected, value(0) yields null, which itemChosen() takes as "no page".
    connect(tree_, &QTreeWidget::itemSelectionChanged, this,
            [this] { itemChosen(tree_->selectedItems().value(0)); });
    layoutChildren();
}

SettingsPage* SettingsPanel::shownPage() const
{
    // shown_ counts from 1, so 2 means pages_[1].
    return shown_ > 0 ? pages_[size_t(shown_ - 1)] : nullptr;
}

bool SettingsPanel::selectItem(const QString& text)
{
    QTreeWidgetItem* chosen = nullptr;
    // Compares the stored untranslated text, so callers pass the same string in every language.
    // The first match wins.
    for (QTreeWidgetItem* item : tree_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (!chosen && item->data(0, Qt::UserRole).toString() == text)
            chosen = item;
    if (!chosen)
        return false;
    // Emits itemSelectionChanged, so the page is already shown on return. If the item was selected
    // before, there is no signal and the page is not loaded again.
    tree_->setCurrentItem(chosen);
    return true;
}

void SettingsPanel::itemChosen(QTreeWidgetItem* item)
{
    // Lets go of the previous page first; an item without a page then leaves the indicator hidden
    // and shown_ at 0.
    indicator_->hide();
    indicator_->follow(nullptr);
    shown_ = 0;
    const std::string text = item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
    for (size_t i = 0; i < pages_.size(); ++i) {
        SettingsPage* page = pages_[i];
        if (text != page->entry().caption) {
            page->hide();
            continue;
        }
        shown_ = int(i) + 1;
        indicator_->follow(page);
        indicator_->show();
        // Loading comes before showing, so the page never appears with values from an earlier
        // visit. The loop runs on to hide the remaining pages.
        page->load();
        page->show();
    }
}

void SettingsPanel::redraw()
{
    // Hidden pages are left alone: itemChosen() loads them when they are next chosen.
    if (SettingsPage* page = shownPage())
        page->load();
}

void SettingsPanel::clearForNewDocument()
{
    tree_->setCurrentItem(tree_->topLevelItem(0));
}

void SettingsPanel::resizeEvent(QResizeEvent* event)
{
    TreePanel::resizeEvent(event);
    layoutChildren();
}

void SettingsPanel::layoutChildren()
{
    const auto place = [](QWidget* w, const PanelBox& b) { w->setGeometry(b.x, b.y, b.width, b.height); };
    place(tree_, settingsTreeBox(width(), height()));
    const PageAreaLayout area = pageAreaLayout(width(), height());
    place(frame_, area.frame);
    place(indicator_, area.indicator);
    // Hidden pages are placed too, so itemChosen() can show one without a new layout.
    for (SettingsPage* page : pages_)
        place(page, area.page);
}

TreePanel* makeSettingsPanel(PanelEnv& env, QWidget* parent)
{
    return new SettingsPanel(env, parent);
}
