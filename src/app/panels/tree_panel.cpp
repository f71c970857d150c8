// What the tab dialog's panels share.
#include "app/panels/tree_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/commands/command_entry.h"
#include "app/frame/main_frame.h"

// The pointer is read from context on each call, so a panel built before the services exist finds
// them later; a caller has to test for null.
UiServices* PanelEnv::ui() const
{
    return context.ui;
}

QMenu* PanelEnv::paneMenu(int index) const
{
    return context.frame ? context.frame->paneMenu(index) : nullptr;
}

PlaceholderPanel::PlaceholderPanel(PanelEnv& env, QWidget* parent, const QString& note) : TreePanel(env, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(note, this);
    label->setAlignment(Qt::AlignCenter);
    // A disabled label draws its text greyed.
    label->setEnabled(false);
    layout->addWidget(label);
}
