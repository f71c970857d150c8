/*
 * Passes scene changes on to the object panel, which is looked up by its role on each call, so no
 * pointer is kept that could outlive the panel.
 */
#include "app/panels/panel_updates.h"

#include "app/panels/object_panel.h"
#include "app/widget_window.h"

static ObjectPanel* objectPanel(const CQuonDoc& doc)
{
    return findWidgetAs<ObjectPanel>(doc, kRoleObjectPanel);
}

void panelObjectAdded(CQuonDoc& doc, const CSpatchObj& object)
{
    if (ObjectPanel* panel = objectPanel(doc))
        panel->objectAdded(object);
}

void panelObjectsReplaced(CQuonDoc& doc)
{
    if (ObjectPanel* panel = objectPanel(doc))
        panel->rebuildTree();
}

void panelObjectFlagsChanged(CQuonDoc& doc)
{
    if (ObjectPanel* panel = objectPanel(doc))
        panel->redraw();
}
