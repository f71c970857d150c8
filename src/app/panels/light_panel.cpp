// The Light panel (dialog 180, tab "Light").
#include "app/panels/tree_panel.h"

#include "widgets/control_id.h"

TreePanel* makeLightPanel(PanelEnv& env, QWidget* parent)
{
    auto* panel = new PlaceholderPanel(env, parent, QStringLiteral("(light panel not built yet)"));
    setControlId(panel, 180);
    return panel;
}
