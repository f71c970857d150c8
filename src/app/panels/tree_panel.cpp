// What the tab dialog's panels share.
#include "app/panels/tree_panel.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPanel::PlaceholderPanel(PanelEnv& env, QWidget* parent, const QString& note) : TreePanel(env, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(note, this);
    label->setAlignment(Qt::AlignCenter);
    // A disabled label is drawn in the greyed text colour; the layout keeps the note centred at
    // whatever size the panel gets.
    label->setEnabled(false);
    layout->addWidget(label);
}
