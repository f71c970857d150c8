// The settings panel (dialog 168, tab "etc.").
#include "app/panels/tree_panel.h"

#include "widgets/control_id.h"

TreePanel* makeSettingsPanel(PanelEnv& env, QWidget* parent)
{
    auto* panel = new PlaceholderPanel(env, parent, QStringLiteral("(settings panel not built yet)"));
    setControlId(panel, 168);
    return panel;
}
