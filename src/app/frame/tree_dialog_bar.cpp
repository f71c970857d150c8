/*
 * Puts four panels behind one row of tabs and shows one panel at a time. The tab control has only
 * empty pages; the panels are children of the dialog and lie over it, so the dialog itself must
 * switch and place them. A tab change, by click or through selectTab, reaches showPanelOf by the
 * currentChanged signal, and each resize places all four panels again.
 */
#include "app/frame/tree_dialog_bar.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>

#include "app/commands/command_entry.h"
#include "app/frame_window.h"
#include "app/panels/panel_layout.h"
#include "app/widget_window.h"
#include "widgets/control_id.h"

namespace {

// The panels' host reads the commands' context at each call: the frame and
// the conversations with the user are put in after the panels are made.
class ContextPanelHost : public PanelHost {
public:
    // Keeps a reference, so the context must outlive this host and the panels that use it.
    explicit ContextPanelHost(CommandContext& context) : context_(context) {}
    UiServices* ui() const override { return context_.ui; }
    QMenu* paneMenu(int index) const override
    {
        // Until the frame is in the context there is no menu, and callers get null.
        return context_.frame ? context_.frame->paneMenu(index) : nullptr;
    }

private:
    CommandContext& context_;
};

struct TabEntry {
    const char* text;
    int role;
    TreePanel* (*make)(PanelEnv&, QWidget*);
};

// In tab order.
const TabEntry kTabs[TreeTabDialog::kTabCount] = {
    {QT_TRANSLATE_NOOP("Panel", "Object"), kRoleObjectPanel, makeObjectPanel},
    {QT_TRANSLATE_NOOP("Panel", "Light"), kRoleLightPanel, makeLightPanel},
    {QT_TRANSLATE_NOOP("Panel", "Material"), kRoleMaterialPanel, makeMaterialPanel},
    {QT_TRANSLATE_NOOP("Panel", "etc."), kRoleEtcPanel, makeSettingsPanel},
};

// The settings panel is made first, then the other three in tab order.
const int kCreationOrder[TreeTabDialog::kTabCount] = {TreeTabDialog::SettingsTab, TreeTabDialog::ObjectTab,
                                                      TreeTabDialog::LightTab, TreeTabDialog::MaterialTab};

}  // namespace

// env_ refers to *host_, so the host must be made first. Members are initialised in the order of
// their declaration, so host_ has to stay above env_ in the class.
TreeTabDialog::TreeTabDialog(CQuonDoc& doc, WidgetRegistrations& registrations, CommandContext& context,
                             QWidget* parent)
    : QWidget(parent), host_(std::make_unique<ContextPanelHost>(context)),
      env_(std::make_unique<PanelEnv>(PanelEnv{doc, registrations, *host_}))
{
    setControlId(this, 166);
    setMinimumWidth(240);
    // The tab control draws the tabs and the frame; the panels lie over it.
    tabControl_ = new QTabWidget(this);
    setControlId(tabControl_, 1014);
    for (const TabEntry& tab : kTabs)
        tabControl_->addTab(new QWidget(tabControl_), QCoreApplication::translate("Panel", tab.text));

    // The loop runs in creation order but files each panel under its tab number: the first pass
    // has tab 3, calls makeSettingsPanel and fills panels_[3].
    for (int tab : kCreationOrder) {
        TreePanel* panel = kTabs[tab].make(*env_, this);
        panel->setVisible(tab == ObjectTab);
        panels_[size_t(tab)] = panel;
    }
    // A second loop, so that the windows are registered in tab order although they were made in
    // another.
    for (int tab = 0; tab < kTabCount; ++tab)
        registrations.addWindow(panels_[size_t(tab)], kTabs[tab].role);

    tabControl_->setCurrentIndex(ObjectTab);
    // Connected after all panels exist, since showPanelOf uses every entry of panels_. The loop
    // above has already set which one is visible at the start.
    connect(tabControl_, &QTabWidget::currentChanged, this, &TreeTabDialog::showPanelOf);
    layoutPanels();
}

// The panels are child widgets, deleted by the QWidget base after env_ and host_ are gone, so
// their destructors must not use either.
TreeTabDialog::~TreeTabDialog() = default;

int TreeTabDialog::currentTab() const
{
    return tabControl_->currentIndex();
}

void TreeTabDialog::selectTab(int tab)
{
    // A number out of range is ignored. Choosing the current tab again sends no signal and changes
    // nothing.
    if (tab >= 0 && tab < kTabCount)
        tabControl_->setCurrentIndex(tab);
}

TreePanel* TreeTabDialog::panel(int tab) const
{
    return tab >= 0 && tab < kTabCount ? panels_[size_t(tab)] : nullptr;
}

void TreeTabDialog::showPanelOf(int tab)
{
    for (int i = 0; i < kTabCount; ++i)
        panels_[size_t(i)]->setVisible(i == tab);
}

void TreeTabDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanels();
}

void TreeTabDialog::layoutPanels()
{
    tabControl_->setGeometry(0, 0, width(), height());
    // The height of the first tab stands for the whole row when the box for the panels is worked
    // out.
    const PanelBox box = tabPanelBox(width(), height(), tabControl_->tabBar()->tabRect(0).height());
    for (TreePanel* panel : panels_) {
        panel->setGeometry(box.x, box.y, box.width, box.height);
        // Keeps the panel above its sibling, the tab control, which covers the whole dialog.
        panel->raise();
    }
}
